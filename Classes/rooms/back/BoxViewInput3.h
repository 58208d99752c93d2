/*
 * Gives a four-dial pad its range of 1 to 3, its answer and the condition tied to solving it.
 */
#pragma once

#include "framework/InputPad.h"

/// Four stickers, as on the two chairs.
class BoxViewInput3 final : public DialPad {
public:
    static constexpr auto LAYER_NAME = "BoxViewInput3.csb";
    static constexpr auto CONDITION = ConditionType::SHELF_3_SOLVED;
    static inline const Scale DEFAULT_SCALE{1, 1, 1, 1};
    static inline const Scale CORRECT_SCALE{3, 3, 3, 3};
    // Static, so it outlasts any one pad layer.
    static inline Scale currentScale = DEFAULT_SCALE;

    static BoxViewInput3* create() { return engine::create<BoxViewInput3>(); }
    bool init() { return initDials<BoxViewInput3>({.lowest = 1, .highest = 3}); }
};
