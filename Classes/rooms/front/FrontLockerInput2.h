/*
 * Sets up a nine-digit pad, 0 to 9 each, for the right door's main lock, and spends the paper on
 * closing.
 */
#pragma once

#include "framework/InputPad.h"

/// Three rows of digits: from the paper plane, the set square and the blackboard.
class FrontLockerInput2 final : public DigitPad {
public:
    static constexpr auto LAYER_NAME = "FrontLockerInput2.csb";
    static constexpr auto CONDITION = ConditionType::FRONT_LOCKER_2_SOLVED;
    static inline const Digits DEFAULT_PASSWORDS{0, 0, 0, 0, 0, 0, 0, 0, 0};
    // In rows of three this reads 7 5 5, then 0 9 8, then 1 4 6.
    static inline const Digits CORRECT_PASSWORDS{7, 5, 5, 0, 9, 8, 1, 4, 6};
    static inline Digits currentPasswords = DEFAULT_PASSWORDS;

    static FrontLockerInput2* create() { return engine::create<FrontLockerInput2>(); }
    bool init() { return initDigits<FrontLockerInput2>({.lowest = 0, .highest = 9}); }

private:
    // All three must hold: the paper in hand, the clean eraser used and the teacher's writing
    // done.
    bool isReady() const override {
        return isGot(ItemType::PAPER) && isUsed(ItemType::CLEAN_ERASER) &&
               isComplete(ConditionType::TEACHER_HAS_WRITTEN);
    }

    void close() override {
        DigitPad::close();
        useUp(ItemType::PAPER);
    }
};
