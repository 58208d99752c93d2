/*
 * Gives a five-dial pad its range of 1 to 3, its answer and the condition tied to solving it.
 */
#pragma once

#include "framework/InputPad.h"

/// Five cloths, as they hang in the tall locker.
class BoxViewInput1 final : public DialPad {
public:
    static constexpr auto LAYER_NAME = "BoxViewInput1.csb";
    static constexpr auto CONDITION = ConditionType::SHELF_1_SOLVED;
    // Every dial starts on the middle value, so each one is a single step from its answer.
    static inline const Scale DEFAULT_SCALE{2, 2, 2, 2, 2};
    static inline const Scale CORRECT_SCALE{3, 3, 1, 1, 3};
    static inline Scale currentScale = DEFAULT_SCALE;

    static BoxViewInput1* create() { return engine::create<BoxViewInput1>(); }
    bool init() { return initDials<BoxViewInput1>({.lowest = 1, .highest = 3}); }

private:
    // Tied to the tall locker, where the cloths that give the answer hang.
    bool isReady() const override { return isComplete(ConditionType::TALL_LOCKER_UNLOCKED); }
};
