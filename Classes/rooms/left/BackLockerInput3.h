/*
 * A pad of three dials for the locker's second door in the bonus phase, starting at 0, 0, 0 and
 * solved at 0, 3, 2.
 */
#pragma once

#include "framework/InputPad.h"

/// Three stamped erasers, as on the calligraphy desk.
class BackLockerInput3 final : public DialPad {
public:
    static constexpr auto LAYER_NAME = "BackLockerInput3.csb";
    static constexpr auto CONDITION = ConditionType::BONUS_BACK_LOCKER_2_SOLVED;
    static inline const Scale DEFAULT_SCALE{0, 0, 0};
    static inline const Scale CORRECT_SCALE{0, 3, 2};
    static inline Scale currentScale = DEFAULT_SCALE;

    static BackLockerInput3* create() { return engine::create<BackLockerInput3>(); }
    // Counts from 0, not from 1 as the main game's pad does, so each dial still has four states.
    bool init() { return initDials<BackLockerInput3>({.lowest = 0, .highest = 3}); }

private:
    bool isReady() const override { return isUsed(ItemType::WRITING_BRUSH); }
};
