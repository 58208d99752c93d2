#pragma once

#include "Common/Prelude.h"
#include "engine/Engine.h"
#include "engine/input/Touches.h"
#include "engine/platform/Simulated.h"
#include "engine/resources/Files.h"
#include "engine/scene/Stage.h"
#include "platform/DesktopActivity.h"
#include "tests/support/SandboxTest.h"

/// An engine with an empty scene on stage, which finds resources in the test's folder.
class EngineTest : public SandboxTest {
protected:
    EngineTest() {
        engine::stage().setCanvas({640, 1136}, "");
        engine::stage().show(scene);
    }

    void frames(int count) {
        for (; count > 0; --count) {
            device.time += 1.0 / 60;
            engine::stage().advance(1.f / 60);
        }
    }
    void tap(Vec2 point) {
        engine::touches().begin(0, point);
        engine::touches().end(0, point);
    }
    template <class T = Node, class... Arguments>
    T* add(Node* parent, Arguments... arguments) {
        T* node = engine::make<T>(arguments...);
        parent->addChild(node);
        return node;
    }

    engine::SimulatedDevice device;
    engine::SimulatedSound sound;
    DesktopActivity host;
    engine::Engine running{{folder, pathOf("save"), device, host, sound}};
    engine::Scene* scene = engine::make<engine::Scene>();
};
