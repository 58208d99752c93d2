#pragma once

#include <optional>

#include "Manager/ItemType.h"
#include "tools/replay/Player.h"

/// A game and what a person does in it, each by touches alone. A move that cannot be made throws
/// `Player::Error`.
class Moves {
public:
    enum class Wall { FRONT, RIGHT, BACK, LEFT };

    /// Whether a block layer or a change of scene would swallow a touch.
    static bool isInputBlocked();

    void wait(float seconds) { player->wait(seconds); }
    /// Runs frames until it is so; `what` names it in the error after half a minute in vain.
    void waitUntil(const std::string& what, const std::function<bool()>& isSo);
    void waitForInput();

    void tap(const std::string& target) { player->tap(target); }
    /// A child of the top view's page; in the classroom, of the wall in sight.
    engine::Node& childInSight(const std::string& name) const;
    void tapOn(const std::string& name);

    /// From the title, as it appears, into the play scene.
    void enterClassroom();
    /// Taps through the tutorial's pages, if it is up.
    void readTutorial();
    /// From the ending, as it appears, through the report card to the title.
    void watchEnding();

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

    /// Swipes the memo in from the right edge, draws a line on it, writes the note under it and closes it.
    void takeNote(const std::string& note);

    /// Opens the menu and taps one of its buttons.
    void chooseInMenu(const std::string& button);

    std::string top() const { return player->top(); }

    /// Emplacing it launches the game.
    std::optional<Player> player;
};
