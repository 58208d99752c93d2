#pragma once

#include "framework/ObjectLayer.h"

/// The hoop, from below.
class BasketGoal final : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "BasketGoal.csb";

    static BasketGoal* create() { return engine::create<BasketGoal>(); }
    bool init();

private:
    /// Throws the ball, and goes back to the door to watch it.
    void close();
};
