/*
 * Sets the shared digit pad up for one four-digit lock, whose solved flag PcView reads through its
 * own lock.
 */
#pragma once

#include "framework/InputPad.h"

/// The digits under the chair's four feet.
class PcRightInput final : public DigitPad {
public:
    static constexpr auto LAYER_NAME = "PcRightInput.csb";
    static constexpr auto CONDITION = ConditionType::PC_DRAWER_SOLVED;
    static inline const Digits DEFAULT_PASSWORDS{0, 0, 0, 0};
    static inline const Digits CORRECT_PASSWORDS{7, 3, 8, 6};
    // Static, so the entered digits outlive the pad, and the drawer's face can be drawn from the
    // type alone.
    static inline Digits currentPasswords = DEFAULT_PASSWORDS;

    static PcRightInput* create() { return engine::create<PcRightInput>(); }
    bool init() { return initDigits<PcRightInput>({.lowest = 1, .highest = 9}); }
};
