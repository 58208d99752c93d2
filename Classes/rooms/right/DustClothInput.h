/*
 * A pad of five digits, each from 1 to 5, solved at 3, 3, 1, 4, 5.
 */
#pragma once

#include "framework/InputPad.h"

/// How many of each cleaning tool the poster shows.
class DustClothInput final : public DigitPad {
public:
    static constexpr auto LAYER_NAME = "DustClothInput.csb";
    static constexpr auto CONDITION = ConditionType::TALL_LOCKER_SOLVED;
    static inline const Digits DEFAULT_PASSWORDS{1, 1, 1, 1, 1};
    // All digits start at 1, so the third is right from the start and the other four need
    // changing.
    static inline const Digits CORRECT_PASSWORDS{3, 3, 1, 4, 5};
    static inline Digits currentPasswords = DEFAULT_PASSWORDS;

    static DustClothInput* create() { return engine::create<DustClothInput>(); }
    bool init() { return initDigits<DustClothInput>({.lowest = 1, .highest = 5}); }
};
