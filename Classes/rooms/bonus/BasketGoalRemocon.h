#pragma once

#include "framework/ObjectLayer.h"

/// The hoop, with the second remote stuck in it.
class BasketGoalRemocon final : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "BasketGoalRemocon.csb";

    static BasketGoalRemocon* create() { return engine::create<BasketGoalRemocon>(); }
    bool init();

private:
    /// Knocks the remote down, and goes back.
    void close();
};
