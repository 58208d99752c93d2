#pragma once

#include "framework/InputPad.h"

/// A star and a ball, as the classroom's lamps flash them.
class SetSquareViewInput3 final : public SequencePad {
public:
    static constexpr auto LAYER_NAME = "SetSquareViewInput3.csb";
    static constexpr auto CONDITION = ConditionType::CABINET_3_SOLVED;
    static inline const Presses CORRECT_ARRAY{1, 2, 1, 2, 1, 2};
    static inline const Presses CORRECT_ARRAY_REVERSE = CORRECT_ARRAY;

    static SetSquareViewInput3* create() { return engine::create<SetSquareViewInput3>(); }
    bool init() { return initButtons<SetSquareViewInput3>(2); }
};
