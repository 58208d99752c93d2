#pragma once

#include "framework/Scene.h"

/// Tells a scene where every touch begins, moves and ends, and lets the touch pass on.
class Interface : public engine::Layer {
public:
    static Interface* create() { return engine::create<Interface>(); }
    bool init();
    void setScene(Vesk::Scene* scene) { targetScene = scene; }

private:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

    Weak<Vesk::Scene> targetScene;
};
