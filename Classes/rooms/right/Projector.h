#pragma once

#include "framework/ObjectLayer.h"

/// The lowered screen, and what the projector throws on it.
class Projector final : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "Projector.csb";

    static Projector* create() { return engine::create<Projector>(); }
    bool init();
};
