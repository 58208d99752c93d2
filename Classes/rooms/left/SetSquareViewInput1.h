/*
 * A pad of three digits for the cabinet's top compartment, each from 0 to 9, that starts at 0, 0,
 * 0 and is solved at 7, 0, 5.
 */
#pragma once

#include "framework/InputPad.h"

/// The time that the clock's two lost hands tell.
class SetSquareViewInput1 final : public DigitPad {
public:
    static constexpr auto LAYER_NAME = "SetSquareViewInput1.csb";
    static constexpr auto CONDITION = ConditionType::CABINET_1_SOLVED;
    static inline const Digits DEFAULT_PASSWORDS{0, 0, 0};
    static inline const Digits CORRECT_PASSWORDS{7, 0, 5};
    static inline Digits currentPasswords = DEFAULT_PASSWORDS;

    static SetSquareViewInput1* create() { return engine::create<SetSquareViewInput1>(); }
    bool init() { return initDigits<SetSquareViewInput1>({.lowest = 0, .highest = 9}); }

private:
    // Both items must have been used, in either order; one alone is not enough.
    bool isReady() const override { return isUsed(ItemType::SCREWDRIVER) && isUsed(ItemType::KEY); }
};
