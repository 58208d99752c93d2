#pragma once

#include <optional>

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
    EngineTest() { showScene(); }

    /// Starts the engine again on what the save folder holds now, as the next run of the game would: the
    /// running one reads its folder only once.
    void restart() {
        running.reset();
        running.emplace(setup());
        scene = engine::make<engine::Scene>();
        showScene();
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

private:
    engine::Engine::Setup setup() { return {folder, pathOf("save"), device, host, sound}; }
    void showScene() {
        engine::stage().setCanvas({640, 1136}, "");
        engine::stage().show(scene);
    }

    std::optional<engine::Engine> running{std::in_place, setup()};

protected:
    engine::Scene* scene = engine::make<engine::Scene>();
};
