#pragma once

#include "framework/ActionOverlay.h"

/// The reward for the paddle game: in the ring room, the shutter goes up on the kangaroos and the dumbbell.
class GameAction2 final : public ActionOverlay {
public:
    static constexpr auto LAYER_NAME = "GameAction2.csb";

    static GameAction2* create() { return engine::create<GameAction2>(); }
    bool init();

private:
    /// Once the shutter is up, the kangaroos push the dumbbell out of their stall onto the mat.
    void rollOutDumbbell();
};
