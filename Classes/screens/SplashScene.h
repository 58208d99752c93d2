#pragma once

#include "framework/Scene.h"

/// Shows the game's emblem for three seconds, and goes on to the title.
class SplashScene final : public Vesk::Scene {
public:
    static SplashScene* create() { return engine::create<SplashScene>(); }
    bool init();
};
