/*
 * Sets up a two-button pad with a six-press answer, and makes a button blink when pressed.
 */
#pragma once

#include "framework/InputPad.h"

/// A triangle and a square, as the lamps on the blackboard's tray flash them.
class ChalkDrawerInput final : public SequencePad {
public:
    static constexpr auto LAYER_NAME = "ChalkDrawerInput.csb";
    static constexpr auto CONDITION = ConditionType::CHALK_DRAWER_SOLVED;
    static inline const Presses CORRECT_ARRAY{2, 2, 1, 2, 1, 2};
    // A copy of the same order, not turned round; CORRECT_ARRAY has to be declared first so that
    // it is filled before this is.
    static inline const Presses CORRECT_ARRAY_REVERSE = CORRECT_ARRAY;

    static ChalkDrawerInput* create() { return engine::create<ChalkDrawerInput>(); }
    bool init() { return initButtons<ChalkDrawerInput>(2); }

private:
    void press(int index) override {
        SequencePad::press(index);
        Widget* pressed = button(index);
        // Hidden for a tenth of a second as a sign of the press.
        pressed->setVisible(false);
        pressed->run(after(0.1, [pressed] { pressed->setVisible(true); }));
    }
};
