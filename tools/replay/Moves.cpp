/*
 * Carries out a player's moves as touches, typed keys and simulated frames, all sent through the
 * Player it holds. Game time passes only while a frame runs, so a move either waits a fixed time
 * or asks for a condition once a frame until it holds. Several moves end by waiting for input, so
 * that the next touch is not swallowed, while a bare tap does not wait and relies on its caller
 * for that. Names are looked up in the page of whatever view is on top at that moment.
 */
#include "tools/replay/Moves.h"

#include <algorithm>

#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "engine/core/Utf8.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Touches.h"
#include "framework/GameScene.h"

namespace {

constexpr auto MIDDLE = "320,568";

Widget* pageInSight() {
    if (!GameScene::current()) throw Player::Error("this is not the play scene");
    return GameScene::current()->topView()->page();
}

std::string slotOf(ItemType item) {
    return "item:" + std::to_string(static_cast<int>(item));
}

}  // namespace

bool Moves::isInputBlocked() {
    // A block layer ranks even above the play scene's touch layer. So does an edit box, which only looks on.
    const auto isBlock = [](const auto& each) {
        return each.node->globalZ() > 255 && each.listener->swallows;
    };
    const auto recipients = engine::Touches::recipients();
    // With no recipient a touch would be lost, so an empty list counts as blocked too.
    return recipients.empty() || std::ranges::any_of(recipients, isBlock);
}

// The condition is asked before each frame, so one that already holds costs none. It may also act:
// readTutorial taps from inside it.
void Moves::waitUntil(const std::string& what, const std::function<bool()>& isSo) {
    constexpr int PATIENCE = 30 * 60;
    for (int frames = 0; !isSo(); ++frames) {
        if (frames > PATIENCE) throw Player::Error("waited in vain for " + what + " in " + top());
        player->frame();
    }
}

void Moves::waitForInput() {
    waitUntil("input to come back", [] { return !isInputBlocked(); });
}

// On a miss, the error lists the page's named direct children, which shows what a script could
// have asked for.
Node& Moves::childInSight(const std::string& name) const {
    const Widget* page = pageInSight();
    if (Node* child = page->find(name)) return *child;
    std::string names;
    for (const auto& child : page->children()) {
        if (!child->name().empty()) names += (names.empty() ? "" : ", ") + child->name();
    }
    throw Player::Error(top() + " has no " + name + " (its page has " +
                        (names.empty() ? "no named children" : names) + ")");
}

void Moves::tapOn(const std::string& name) {
    player->down(childInSight(name).boundsOnCanvas().centre());
    player->frame();
    player->up();
}

void Moves::enterClassroom() {
    wait(7.5);
    tap(MIDDLE);
    wait(5.2);
}

// The tap sits in the condition, so it is repeated until the tutorial's layer is gone, and held
// back while a touch would be swallowed. A round with a tap runs two frames, one in the tap and
// one in the wait.
void Moves::readTutorial() {
    waitUntil("the tutorial to end", [this] {
        if (!GameManager::getInstance()->isTutorialLayer()) return true;
        if (!isInputBlocked()) tap(MIDDLE);
        return false;
    });
}

void Moves::watchEnding() {
    constexpr auto PICTURE = "320,700";
    constexpr int REELS = 3;
    // The target must exist already, since it is looked up once, before the wait. Both conditions
    // count: an enabled button under a block would not get the tap.
    const auto tapOnceEnabled = [this](const std::string& target) {
        const auto& widget = dynamic_cast<const Widget&>(player->node(target));
        waitUntil(target, [&] { return widget.isTouchEnabled() && !isInputBlocked(); });
        tap(target);
    };
    // Read before the taps below move the ending on; it decides whether the extra layer is
    // expected after the report card.
    const bool isFirstClear = player->node("ClearScene:sentence").isVisible();

    wait(15);
    for (int taps = 0; taps < 1 + REELS; ++taps) {
        tap(PICTURE);
        waitForInput();
    }
    tapOnceEnabled("ResultLayer:ok");
    wait(2);
    tap(PICTURE);
    if (isFirstClear) {
        // Polled with find, which gives null while the layer is not there; node would throw at
        // once.
        waitUntil("the news of the animals", [this] { return player->find("FrameLayer:"); });
        tapOnceEnabled("FrameLayer:frame/Yes");
        tapOnceEnabled("ClearScene:frame/title");
    }
    waitUntil("the title", [this] { return top() == "TitleScene"; });
    wait(1);
}

// NAMES must keep the order of Wall, whose value is its index. After three turns without the
// wanted wall it gives up. Each name in the path is looked up only when its turn comes, so a later
// one may belong to a view that an earlier one opened.
void Moves::visit(Wall wall, std::initializer_list<const char*> path) {
    constexpr const char* NAMES[] = {"front", "right", "back", "left"};
    for (int turns = 0; pageInSight()->name() != NAMES[static_cast<int>(wall)]; ++turns) {
        if (turns == 3) throw Player::Error("cannot turn to that wall from " + top());
        turnRight();
    }
    for (const char* name : path) tapOn(name);
}

void Moves::turnLeft() {
    tap("GameScene:footer/left");
    waitForInput();
}

void Moves::turnRight() {
    tap("GameScene:footer/right");
    waitForInput();
}

void Moves::backToClassroom() {
    // The comma makes every round wait for input before it reads the top view, the last round
    // included, so input is free on return.
    for (int steps = 0; waitForInput(), top() != "HomeLayer"; ++steps) {
        if (steps == 10) throw Player::Error("cannot go back from " + top());
        back();
    }
}

// The check matters because a tap on a slot that is already selected opens the close-up, which is
// what inspect relies on.
void Moves::select(ItemType item) {
    if (ItemManager::getInstance()->getCurrentItemType() != item) tap(slotOf(item));
}

void Moves::inspect(ItemType item) {
    select(item);
    tap(slotOf(item));
    waitForInput();
}

void Moves::tapItem() {
    waitForInput();
    tap("ItemViewLayer:itemViewLayer");
}

void Moves::closeItem() {
    waitForInput();
    tap("ItemViewLayer:itemViewLayer/close");
    waitForInput();
}

void Moves::take(const std::string& name) {
    tapOn(name);
    closeItem();
}

// Each character names one button and spaces only group them: "12 3" taps "1", "2" and "3".
void Moves::press(const std::string& buttons) {
    for (const char button : buttons) {
        if (button == ' ') continue;
        tapOn({button});
        wait(0.15);
    }
    // A block may come up only shortly after the last press, and waitForInput returns at once if
    // it sees none.
    wait(0.25);
    waitForInput();
    wait(0.1);  // the door opens as the block ends
}

void Moves::takeNote(const std::string& note) {
    const auto stroke = [this](std::initializer_list<Vec2> points) {
        player->down(*points.begin());
        for (const Vec2 point : points) {
            player->frame();
            player->move(point);
        }
        player->frame();
        player->up();
        wait(0.4);
    };
    waitForInput();
    // The first stroke runs inwards from the right edge and brings the memo in; the second draws
    // on it.
    stroke({{630, 600}, {580, 600}, {500, 600}});
    stroke({{100, 700}, {150, 720}, {200, 700}, {250, 680}, {300, 700}});
    tap("MemoLayer:obj/label");
    wait(0.3);
    // Decoded first, so that a letter of several bytes reaches the keyboard whole. Each letter
    // gets a frame of its own.
    for (const char32_t letter : engine::utf8::decode(note)) {
        engine::keyboard().type(engine::utf8::encode(std::u32string(1, letter)));
        player->frame();
    }
    engine::keyboard().press(engine::Key::Enter);
    wait(0.3);
    tap("MemoLayer:obj/close");
    waitForInput();
}

void Moves::chooseInMenu(const std::string& button) {
    waitForInput();
    tap("ItemListLayer:itemList/menu");
    waitForInput();
    tap("MenuLayer:" + button);
    wait(1.1);  // whatever it opens fades in
}
