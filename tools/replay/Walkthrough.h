#pragma once

#include <span>

#include "tools/replay/Flag.h"
#include "tools/replay/Moves.h"

/// An order in which the whole game can be played, by touches alone.
namespace walkthrough {

struct Step {
    using Move = std::function<void(Moves&)>;

    const char* name;
    /// What the step achieves, and what its hint asks for.
    Flag goal;
    std::vector<Move> moves;

    /// From the classroom and back to it: by way of the ending and the title, if the step ends a phase.
    /// Throws `Player::Error` if the goal is not reached.
    void play(Moves& game) const;
};

/// The main game and then the bonus phase. A lock's step expects its pad to be untouched.
std::span<const Step> steps();
std::span<const Step> mainGame();
std::span<const Step> bonusPhase();

/// Plays a new game, just launched, through the title, the tutorial and that many steps.
void playFirst(Moves& game, size_t count);

}  // namespace walkthrough
