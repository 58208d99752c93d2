#pragma once

#include "framework/ActionOverlay.h"

/// The reward for the trampoline game: the window's blind goes up.
class BlindAction final : public ActionOverlay {
public:
    static constexpr auto LAYER_NAME = "Blind.csb";

    static BlindAction* create() { return engine::create<BlindAction>(); }
    bool init();
};
