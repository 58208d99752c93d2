/*
 * A pad of three dials, each from 1 to 4, for the locker's second door in the main game.
 */
#pragma once

#include "framework/InputPad.h"

/// Three brush signs, as on the finished sheet.
class BackLockerInput2 final : public DialPad {
public:
    static constexpr auto LAYER_NAME = "BackLockerInput2.csb";
    static constexpr auto CONDITION = ConditionType::BACK_LOCKER_2_SOLVED;
    static inline const Scale DEFAULT_SCALE{1, 1, 1};
    // From the start at 1, 1, 1 the last dial already stands at its answer, so only the first two
    // need turning.
    static inline const Scale CORRECT_SCALE{2, 4, 1};
    static inline Scale currentScale = DEFAULT_SCALE;

    static BackLockerInput2* create() { return engine::create<BackLockerInput2>(); }
    bool init() { return initDials<BackLockerInput2>({.lowest = 1, .highest = 4}); }

private:
    bool isReady() const override { return isUsed(ItemType::WRITING_BRUSH); }
};
