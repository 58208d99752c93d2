#pragma once

#include "framework/ObjectLayer.h"

/// The dumbbell behind the shutter.
class Dumbbell final : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "Dumbbell.csb";

    static Dumbbell* create() { return engine::create<Dumbbell>(); }
    bool init();
};
