/*
 * A pad of six dials, each with the states 0, 1 and 2, that starts with all at 0 and is solved at
 * 0, 0, 1, 1, 0, 0.
 */
#pragma once

#include "framework/InputPad.h"

/// Six faces, winking as the portrait does.
class BackLockerInput1 final : public DialPad {
public:
    static constexpr auto LAYER_NAME = "BackLockerInput1.csb";
    static constexpr auto CONDITION = ConditionType::BACK_LOCKER_1_SOLVED;
    static constexpr float LEFT_WINK = 0;
    // Has to come before currentScale, which starts as a copy of it.
    static inline const Scale DEFAULT_SCALE{0, 0, 0, 0, 0, 0};
    static inline const Scale CORRECT_SCALE{0, 0, 1, 1, 0, 0};
    static inline Scale currentScale = DEFAULT_SCALE;

    static BackLockerInput1* create() { return engine::create<BackLockerInput1>(); }
    bool init() { return initDials<BackLockerInput1>({.lowest = 0, .highest = 2}); }
};
