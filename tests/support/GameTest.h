#pragma once

#include "tests/support/Flags.h"
#include "tests/support/SandboxTest.h"
#include "tools/replay/Moves.h"

/// Plays the real game by touches. Targets are `Player`'s; each test needs a process of its own, which
/// ctest gives it.
class GameTest : public SandboxTest, protected Moves {
protected:
    /// Starts the game, at the title, on whatever is in the folder.
    void launch(uint32_t seed = 1) { player.emplace(folder, seed, nullptr, savesInBackground); }
    /// Starts a game that has those flags and has seen the tutorial, and stands before the front wall.
    void start(const Flags& flags = {}, uint32_t seed = 1);

    /// Replay commands, one a line; returns what they print.
    std::string play(const std::string& script);

    engine::Node& node(const std::string& target) const { return player->node(target); }
    /// Whether the node and all its parents are visible, and none of them is transparent.
    bool canSee(const std::string& target) const;
    /// Where the node and its children are painted on the canvas, as the openings among them let them show.
    static engine::Rect paintedArea(const engine::Node& node);
    /// The texts of the node's children one after the other, such as the digits of a lock face.
    std::string digitsOn(const std::string& target) const;
    /// Whether the effect has been played since the last time that this was asked.
    bool heard(const std::string& file);
    /// The flags that have reached the disk since `start` or the last call.
    Flags newFlags();

    /// As the game that ships saves, rather than at once.
    bool savesInBackground = false;

private:
    Flags knownFlags;
};
