#pragma once

#include "framework/InputPad.h"

/// Five footprints, in the order of the pages of the teacher's notebook.
class DustClothInput2 final : public SequencePad {
public:
    static constexpr auto LAYER_NAME = "DustClothInput2.csb";
    static constexpr auto CONDITION = ConditionType::BONUS_TALL_LOCKER_SOLVED;
    static inline const Presses CORRECT_ARRAY{3, 3, 5, 5, 1};
    static inline const Presses CORRECT_ARRAY_REVERSE{5, 3, 1, 5, 2};

    static DustClothInput2* create() { return engine::create<DustClothInput2>(); }
    bool init() { return initButtons<DustClothInput2>(5); }
};
