/*
 * Sets up nine dials with values 0 to 3 for the right door's bonus lock.
 */
#pragma once

#include "framework/InputPad.h"

/// Nine tiles, as on the front of the cube.
class FrontLockerInput3 final : public DialPad {
public:
    static constexpr auto LAYER_NAME = "FrontLockerInput3.csb";
    static constexpr auto CONDITION = ConditionType::BONUS_FRONT_LOCKER_2_SOLVED;
    static inline const Scale DEFAULT_SCALE{0, 0, 0, 0, 0, 0, 0, 0, 0};
    // Read in threes: 3 3 3, 1 1 1, 3 1 1. No answer is 0, so every tile has to be turned.
    static inline const Scale CORRECT_SCALE{3, 3, 3, 1, 1, 1, 3, 1, 1};
    static inline Scale currentScale = DEFAULT_SCALE;

    static FrontLockerInput3* create() { return engine::create<FrontLockerInput3>(); }
    bool init() { return initDials<FrontLockerInput3>({.lowest = 0, .highest = 3}); }
};
