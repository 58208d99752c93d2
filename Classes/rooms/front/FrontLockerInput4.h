/*
 * Sets up a two-button pad with a six-press answer for the left door's bonus lock.
 */
#pragma once

#include "framework/InputPad.h"

/// Two boxers, in the order of the bout on television.
class FrontLockerInput4 final : public SequencePad {
public:
    static constexpr auto LAYER_NAME = "FrontLockerInput4.csb";
    static constexpr auto CONDITION = ConditionType::BONUS_FRONT_LOCKER_1_SOLVED;
    // Entries are button numbers, 1 or 2, as the pad has two buttons.
    static inline const Presses CORRECT_ARRAY{2, 1, 1, 2, 1, 2};
    static inline const Presses CORRECT_ARRAY_REVERSE = CORRECT_ARRAY;

    static FrontLockerInput4* create() { return engine::create<FrontLockerInput4>(); }
    bool init() { return initButtons<FrontLockerInput4>(2); }

private:
    // Ready only once the second remote has been used.
    bool isReady() const override { return isUsed(ItemType::SECOND_REMOTE); }
};
