#pragma once

#include "framework/InputPad.h"

/// The way out: the digits that the screen hid by the desk and by the lever.
class ScreenInput final : public DigitPad {
public:
    static constexpr auto LAYER_NAME = "ScreenInput.csb";
    static constexpr auto CONDITION = ConditionType::EXIT_SOLVED;
    static inline const Digits DEFAULT_PASSWORDS{1, 1, 1, 1, 1, 1, 1, 1};
    static inline const Digits CORRECT_PASSWORDS{9, 7, 3, 8, 2, 9, 5, 7};
    static inline Digits currentPasswords = DEFAULT_PASSWORDS;

    static ScreenInput* create() { return engine::create<ScreenInput>(); }
    bool init() { return initDigits<ScreenInput>({.lowest = 1, .highest = 9}); }

private:
    float blockSeconds() const override { return 3; }
};
