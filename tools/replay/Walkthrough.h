#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "tools/replay/Flag.h"
#include "tools/replay/Moves.h"

class ObjectLayer;

/// An order in which the whole game can be played, by touches alone, and what each step waits for. It is
/// the one list of the game's steps and locks: the tests take theirs from it.
namespace walkthrough {

/// The pad that a step ends by solving.
struct Lock {
    /// The pad's scene file.
    const char* scene;
    /// Makes the pad, for the play scene's stack. Null for the phone's pads, which lie over its view and
    /// which the step's moves press.
    std::function<ObjectLayer*()> create = nullptr;
    /// Its answer from its start state, as `Moves::press` takes it.
    std::string presses = "";
    /// What the pad waits for besides its answer. Without any one of them it stays silent.
    std::vector<Flag> waitsFor = {};
};

struct Step {
    using Move = std::function<void(Moves&)>;

    const char* name;
    /// What the step achieves, and what its hint asks for.
    Flag goal;
    /// Up to the lock's pad, if it has one.
    std::vector<Move> moves;
    /// What else it, the way to it or its clue waits for, besides what its lock waits for: goals of earlier
    /// steps of its phase.
    std::vector<Flag> needs = {};
    std::optional<Lock> lock = std::nullopt;

    /// From the classroom and back to it: by way of the ending and the title, if the step ends a phase.
    /// Throws `Player::Error` if a step that it waits for has not been taken, or if the goal is not reached.
    void play(Moves& game) const;
    /// The names of the steps that it or its lock waits for and that the running game has not taken, in
    /// quotes one after the other: empty when it can be taken now.
    std::string untakenBefore() const;
};

/// The main game and then the bonus phase. A lock's step expects its pad to be untouched.
std::span<const Step> steps();
std::span<const Step> mainGame();
std::span<const Step> bonusPhase();
/// Throws `Player::Error` if no step has that name.
const Step& step(std::string_view name);

/// Plays a new game, just launched, through the title, the tutorial and that many steps.
void playFirst(Moves& game, size_t count);

}  // namespace walkthrough
