#include "tests/support/GameTest.h"

#include <sstream>

#include "Manager/ItemManager.h"
#include "engine/input/Touches.h"
#include "framework/GameScene.h"
#include "tools/replay/Script.h"

namespace {

Widget* pageInSight() {
    if (!GameScene::current()) throw Player::Error("this is not the play scene");
    return GameScene::current()->topView()->page();
}

std::string slotOf(ItemType item) {
    return "item:" + std::to_string(static_cast<int>(item));
}

/// A block layer is asked first, and ranks even above the play scene's touch layer.
bool isInputBlocked() {
    const auto recipients = engine::Touches::recipients();
    return recipients.empty() || recipients.front().node->globalZ() > 255;
}

}  // namespace

void GameTest::enterClassroom() {
    wait(7.5);
    tap("320,568");
    wait(5.2);
}

void GameTest::start(const Flags& flags, uint32_t seed) {
    writeFlags(folder, flags + Flags{ConditionType::TUTORIAL_SEEN});
    knownFlags = readFlags(folder);
    launch(seed);
    enterClassroom();
    ASSERT_EQ(top(), "HomeLayer");
}

void GameTest::tapOn(const std::string& name) {
    const Node* target = pageInSight()->find(name);
    if (!target) throw Player::Error(top() + " has no " + name);
    player->down(target->boundsOnCanvas().centre());
    player->frame();
    player->up();
}

std::string GameTest::play(const std::string& script) {
    std::istringstream lines(script);
    std::string printed;
    for (std::string line; getline(lines, line);) printed += runLine(*player, line);
    return printed;
}

void GameTest::waitForInput() {
    constexpr int LONGEST_BLOCK = 30 * 60;
    for (int frames = 0; isInputBlocked(); ++frames) {
        if (frames > LONGEST_BLOCK) throw Player::Error("input does not come back in " + top());
        player->frame();
    }
}

void GameTest::visit(Wall wall, std::initializer_list<const char*> path) {
    constexpr const char* NAMES[] = {"front", "right", "back", "left"};
    for (int turns = 0; pageInSight()->name() != NAMES[static_cast<int>(wall)]; ++turns) {
        if (turns == 3) throw Player::Error("cannot turn to that wall from " + top());
        turnRight();
    }
    for (const char* name : path) tapOn(name);
}

void GameTest::turnLeft() {
    tap("GameScene:footer/left");
    waitForInput();
}

void GameTest::turnRight() {
    tap("GameScene:footer/right");
    waitForInput();
}

void GameTest::backToClassroom() {
    for (int steps = 0; waitForInput(), top() != "HomeLayer"; ++steps) {
        if (steps == 10) throw Player::Error("cannot go back from " + top());
        back();
    }
}

void GameTest::select(ItemType item) {
    if (ItemManager::getInstance()->getCurrentItemType() != item) tap(slotOf(item));
}

void GameTest::inspect(ItemType item) {
    select(item);
    tap(slotOf(item));
    waitForInput();
}

void GameTest::tapItem() {
    waitForInput();
    tap("ItemViewLayer:itemViewLayer");
}

void GameTest::closeItem() {
    waitForInput();
    tap("ItemViewLayer:itemViewLayer/close");
    waitForInput();
}

void GameTest::take(const std::string& name) {
    tapOn(name);
    closeItem();
}

void GameTest::press(const std::string& buttons) {
    for (const char button : buttons) {
        if (button == ' ') continue;
        tapOn({button});
        wait(0.15);
    }
    wait(0.25);
    waitForInput();
    wait(0.1);  // the door opens as the block ends
}

bool GameTest::canSee(const std::string& target) const {
    for (const Node* each = &node(target); each; each = each->parent()) {
        const bool isLayer = dynamic_cast<const engine::ColorLayer*>(each);
        if (!each->isVisible() || (each->isTransparent() && !isLayer)) return false;
    }
    return true;
}

bool GameTest::heard(const std::string& file) {
    return std::erase(player->sound.effects, file) > 0;
}

Flags GameTest::newFlags() {
    const Flags saved = readFlags(folder);
    return saved - std::exchange(knownFlags, saved);
}
