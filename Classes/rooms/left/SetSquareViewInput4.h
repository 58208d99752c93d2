#pragma once

#include "framework/InputPad.h"

/// The star and the ball again, in the order of the notes on the rooftop.
class SetSquareViewInput4 final : public SequencePad {
public:
    static constexpr auto LAYER_NAME = "SetSquareViewInput3.csb";
    static constexpr auto CONDITION = ConditionType::BONUS_CABINET_3_SOLVED;
    static inline const Presses CORRECT_ARRAY{2, 1, 2, 1, 2, 1};
    static inline const Presses CORRECT_ARRAY_REVERSE = CORRECT_ARRAY;

    static SetSquareViewInput4* create() { return engine::create<SetSquareViewInput4>(); }
    bool init() { return initButtons<SetSquareViewInput4>(2); }

private:
    bool isReady() const override { return isComplete(ConditionType::BOY_ON_ROOF); }
};
