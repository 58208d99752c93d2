#pragma once

#include <optional>

#include "tests/support/Flags.h"
#include "tests/support/SandboxTest.h"
#include "tools/replay/Player.h"

/// Plays the real game by touches. Targets are `Player`'s; each test needs a process of its own, which
/// ctest gives it.
class GameTest : public SandboxTest {
protected:
    enum class Wall { FRONT, RIGHT, BACK, LEFT };

    /// Starts the game, at the title, on whatever is in the folder.
    void launch(uint32_t seed = 1) { player.emplace(folder, seed); }
    /// From the title, as it appears, into the play scene.
    void enterClassroom();
    /// Starts a game that has those flags and has seen the tutorial, and stands before the front wall.
    void start(const Flags& flags = {}, uint32_t seed = 1);

    void wait(float seconds) { player->wait(seconds); }
    void tap(const std::string& target) { player->tap(target); }
    /// Taps a child of the top view's page; in the classroom, of the wall in sight.
    void tapOn(const std::string& name);
    /// Replay commands, one a line; returns what they print.
    std::string play(const std::string& script);
    /// Runs frames until no block layer is up any more.
    void waitForInput();

    /// From the classroom: turns right until that wall shows, then taps each name in turn.
    void visit(Wall wall, std::initializer_list<const char*> path = {});
    void turnLeft();
    void turnRight();
    void back() { tap("GameScene:footer/back"); }
    void backToClassroom();

    /// Taps the item's slot, unless it is selected already.
    void select(ItemType item);
    /// Selects the item and opens its close-up.
    void inspect(ItemType item);
    /// Taps the open close-up's item, or closes the close-up, once it takes touches.
    void tapItem();
    void closeItem();
    /// Picks up a child of the top view's page, and closes its close-up.
    void take(const std::string& name);
    /// Presses the open pad's buttons "1" to "9" in that order, and waits until input is back.
    void press(const std::string& buttons);

    std::string top() const { return player->top(); }
    engine::Node& node(const std::string& target) const { return player->node(target); }
    /// Whether the node and all its parents are visible, and none of them is transparent.
    bool canSee(const std::string& target) const;
    /// Whether the effect has been played since the last time that this was asked.
    bool heard(const std::string& file);
    /// The flags that have reached the disk since `start` or the last call.
    Flags newFlags();

    std::optional<Player> player;

private:
    Flags knownFlags;
};
