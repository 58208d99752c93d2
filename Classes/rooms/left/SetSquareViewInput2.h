/*
 * A pad of five dials for the cabinet's middle compartment, starting with all at 1 and solved at
 * 2, 4, 4, 2, 2.
 */
#pragma once

#include "framework/InputPad.h"

/// Five notes, as on the page that the organist has turned to.
class SetSquareViewInput2 final : public DialPad {
public:
    static constexpr auto LAYER_NAME = "SetSquareViewInput2.csb";
    static constexpr auto CONDITION = ConditionType::CABINET_2_SOLVED;
    static inline const Scale DEFAULT_SCALE{1, 1, 1, 1, 1};
    static inline const Scale CORRECT_SCALE{2, 4, 4, 2, 2};
    static inline Scale currentScale = DEFAULT_SCALE;

    static SetSquareViewInput2* create() { return engine::create<SetSquareViewInput2>(); }
    // SetSquareView::showFaces() repeats these sizes as 5 and 4, so the two have to change
    // together.
    bool init() { return initDials<SetSquareViewInput2>({.lowest = 1, .highest = 4}); }

private:
    bool isReady() const override { return isComplete(ConditionType::BOY_AT_ORGAN); }
};
