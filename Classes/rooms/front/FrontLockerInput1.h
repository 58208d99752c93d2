/*
 * Sets up a two-button pad with a six-press answer for the left door's main lock.
 */
#pragma once

#include "framework/InputPad.h"

/// Two boxing gloves, in the order of the kangaroos' bout.
class FrontLockerInput1 final : public SequencePad {
public:
    static constexpr auto LAYER_NAME = "FrontLockerInput1.csb";
    static constexpr auto CONDITION = ConditionType::FRONT_LOCKER_1_SOLVED;
    static inline const Presses CORRECT_ARRAY{1, 2, 2, 1, 2, 2};
    // The same order again, not a reversed one.
    static inline const Presses CORRECT_ARRAY_REVERSE = CORRECT_ARRAY;

    static FrontLockerInput1* create() { return engine::create<FrontLockerInput1>(); }
    bool init() { return initButtons<FrontLockerInput1>(2); }

private:
    // Ready only once the glove has been used.
    bool isReady() const override { return isUsed(ItemType::GLOVE); }
};
