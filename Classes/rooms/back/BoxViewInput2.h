/*
 * Gives a five-dial pad its range of 1 to 4, its answer and the condition tied to solving it.
 */
#pragma once

#include "framework/InputPad.h"

/// Five potatoes, sprouting as on the teacher's tray.
class BoxViewInput2 final : public DialPad {
public:
    static constexpr auto LAYER_NAME = "BoxViewInput2.csb";
    static constexpr auto CONDITION = ConditionType::SHELF_2_SOLVED;
    static inline const Scale DEFAULT_SCALE{1, 1, 1, 1, 1};
    // The second and third dials already stand right at the start.
    static inline const Scale CORRECT_SCALE{4, 1, 1, 4, 2};
    static inline Scale currentScale = DEFAULT_SCALE;

    static BoxViewInput2* create() { return engine::create<BoxViewInput2>(); }
    bool init() { return initDials<BoxViewInput2>({.lowest = 1, .highest = 4}); }
};
