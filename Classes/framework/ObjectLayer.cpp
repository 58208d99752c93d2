/*
 * Carries the views that the play scene stacks up: their pages, their taps and the short waits
 * around them. `loadPage` must come first, because it fills `pointWidgets`, on which `page` and
 * `child` rely; `present` then calls `loadLayer` to match the view to the game's progress. Taps
 * mostly start timed actions on the view itself, so these end with it. Touch blocks lie outside
 * the view, which therefore keeps weak references to them and removes the remaining ones when it
 * is destroyed.
 */
#include "framework/ObjectLayer.h"

#include <algorithm>

#include "Common/FrameLayer.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "constants/MessageConstants.h"
#include "engine/resources/SceneLoader.h"
#include "engine/resources/Texture.h"
#include "engine/scene/DisplayList.h"
#include "framework/GameScene.h"
#include "items/BonusListLayer.h"
#include "items/ItemListLayer.h"

namespace {

// Serves both as the touch block and as the fade, so that touches return about when the picked-up
// picture has gone.
constexpr float PICK_UP_SECONDS = 0.2f;

/// What comes of an item's use only when the player next turns to another wall.
struct Deferred {
    ConditionType outcome;
    ItemType cause;
    bool onlyTurningLeft = false;
};

// A row completes its outcome at the first turn after its cause was used. The flag left out is
// false, so either direction will do; the chalk row waits for a turn to the left.
constexpr Deferred DEFERRED[] = {
    {ConditionType::DOG_LURED, ItemType::BONE},
    {ConditionType::BOY_ON_ROOF, ItemType::SECOND_SCORE},
    {ConditionType::BOY_AT_ORGAN, ItemType::SCORE},
    {ConditionType::CAT_LURED, ItemType::FISH},
    {ConditionType::TEACHER_HAS_WRITTEN, ItemType::CHALK, true},
};

}  // namespace

ObjectLayer* ObjectLayer::createDummyObjectLayer(const std::string& image, Widget* from) {
    ObjectLayer* view = create({{}, VIEW});
    if (!view) return nullptr;
    auto* picture = engine::make<Widget>(image);
    picture->setTouchEnabled(true);
    picture->setAnchor({0, 0});
    picture->setScale(1.25);
    view->addChild(picture);
    // Must precede `open`, which animates `page()` and so needs an entry in `pointWidgets`.
    view->pointWidgets.emplace_back(picture);
    if (from) view->open(from->position());
    return view;
}

ObjectLayer::~ObjectLayer() {
    // The timers that would lift these blocks run on this view and end with it. Without this loop,
    // a view that closes early would leave touches blocked.
    for (Node* block : touchBlocks) {
        if (block) block->removeFromParent();
    }
}

bool ObjectLayer::init(Rect rect) {
    if (!BaseLayer::init(Color::CLEAR)) return false;
    setPosition(rect.origin);
    setSize(rect.size);
    GameManager::isTouch = false;
    return true;
}

bool ObjectLayer::loadPage(const char* sceneFile) {
    // A view whose picture is broken does not open.
    Node* root = engine::tryLoadScene(sceneFile);
    if (!root || !ObjectLayer::init({{}, VIEW})) return false;
    addChild(root);
    pointWidgets.emplace_back(root->child<Widget>(ObjectName::FRONT));
    return true;
}

bool ObjectLayer::present() {
    loadLayer();
    return true;
}

void ObjectLayer::close(Callback done) {
    inputElapsed = -1000;  // a pad's wait can no longer run out
    GameManager::isTouch = false;
    done();
}

void ObjectLayer::switchThePoint(Direction direction) {
    // Comes before the slide, so that the pages already show the new state as they move.
    completeDeferredConditions(direction);
    touchBlock(switchDuration);

    const int count = static_cast<int>(pointWidgets.size());
    const int step = direction == Direction::LEFT ? -1 : 1;
    Widget* from = page();
    // Adding `count` keeps the remainder from going negative: with four pages, left from page 0
    // gives (0 - 1 + 4) % 4 = 3.
    currentPoint = (currentPoint + step + count) % count;
    Widget* to = page();
    // A view with a single page wraps round to itself and has nothing to slide.
    if (to == from) return;

    // Both pages move by the same amount. Going right, `step` is 1 and the slide is minus one
    // canvas width, so the new page starts one width to the right and ends at x = 0.
    const Vec2 slide{-step * CANVAS.width, 0};
    to->setVisible(true);
    to->setX(-slide.x);
    to->run(easeInOut(moveBy(switchDuration, slide)));
    from->run(sequence(easeInOut(moveBy(switchDuration, slide)), call([this] {
                           // Asks for the current page when the slide ends, so it stays correct
                           // even if `currentPoint` has moved on by then.
                           for (Widget* each : pointWidgets) each->setVisible(each == page());
                       })));
}

void ObjectLayer::completeDeferredConditions(Direction direction) {
    for (const auto& [outcome, cause, onlyTurningLeft] : DEFERRED) {
        // The first test makes each outcome happen once, since the item stays used and every later
        // turn comes through here again.
        if (isComplete(outcome) || !isUsed(cause) || (onlyTurningLeft && direction != Direction::LEFT))
            continue;
        complete(outcome);
        loadLayer();
    }
}

void ObjectLayer::showNextLayer(ObjectLayer* next) {
    if (GameScene* scene = GameScene::current()) scene->addObjectLayer(next);
}

bool ObjectLayer::showsBrokenPicture() const {
    // Drawing into a throwaway list finds just what is drawn at this moment. Shapes without a
    // texture are passed over.
    engine::DisplayList shapes;
    draw(shapes, {});
    return std::ranges::any_of(
        shapes, [](const engine::Shape& shape) { return shape.texture && shape.texture->isBroken(); });
}

void ObjectLayer::leaveAfter(float seconds, int count) {
    run(after(seconds, [this, count] {
        GameScene* scene = GameScene::current();
        // If another view has covered this one, popping would take that one away instead, so the
        // timer then does nothing.
        if (scene && scene->topView() == this) scene->removeObjectLayer(count);
    }));
}

void ObjectLayer::setItemEvent(ItemType item, Widget* widget, ItemType required, Callback onTaken) {
    widget->setVisible(!isGot(item));
    setWidgetEvent(widget, [=, this] {
        // Selection is checked at the tap, not at binding, so the same widget can refuse now and
        // accept later.
        if (required != ItemType::NONE && !isSelected(required)) return;
        touchBlock(PICK_UP_SECONDS);
        // Only a pick-up that needs no other item is refused for a full bar. The touch block is
        // already in place, so a refused tap holds touches back as well.
        if (required == ItemType::NONE && isBarFull()) return;
        // The item is added only after the fade, and after `onTaken`, which therefore still sees
        // the state from before the pick-up.
        fadeAway(widget, [item, onTaken] {
            if (onTaken) onTaken();
            ItemManager::getInstance()->addItem(item);
        });
    });
}

void ObjectLayer::setBonusGameItem(ItemType location, Widget* widget) {
    widget->setVisible(isUpForGrabs(location));
    setWidgetEvent(widget, [=, this] {
        touchBlock(PICK_UP_SECONDS);
        fadeAway(widget, [location, widget] {
            countAnimal(location);
            widget->stopActions();
        });
    });
}

void ObjectLayer::fadeAway(Widget* widget, Callback then) {
    // Keeps a second tap during the fade from taking the same thing twice.
    widget->setTouchEnabled(false);
    widget->run(sequence(fadeOut(PICK_UP_SECONDS), call(std::move(then))));
}

bool ObjectLayer::isBarFull() {
    // Also shows the warning, so call it only in answer to a pick-up and not as a plain query.
    if (ItemManager::getInstance()->getCurrentItemCount() < ItemListLayer::slotCount) return false;
    FrameLayer::createWithText(FrameLayer::FrameType::ONE_BUTTON, MessageConstants::FrameLayer::ITEM_MAX,
                               MessageConstants::FrameLayer::English::ITEM_MAX,
                               FrameLayer::fileName::WARNING);
    return true;
}

void ObjectLayer::countAnimal(ItemType location) {
    if (GameScene* scene = GameScene::current()) scene->getBonusListLayer()->addGinger(location);
}

void ObjectLayer::onUse(ItemType item, Widget* target, Callback use) {
    setWidgetEvent(target, [item, use = std::move(use)] {
        if (isSelected(item)) use();
    });
}

void ObjectLayer::place(ItemType item, Node* picture) {
    ignoreInput(1);
    useUp(item);
    playSound(Sound::GREATE);
    picture->run(fadeIn(1));
}

void ObjectLayer::soundsOnTap(Widget* target, const char* sound) {
    setWidgetEvent(target, [this, target, sound] {
        playSound(sound);
        target->setTouchEnabled(false);
        run(after(1, [target] { target->setTouchEnabled(true); }));
    });
}

void ObjectLayer::touchBlock(float seconds) {
    const Weak<Node> block = GameManager::getInstance()->addBlockLayer();
    // Forgets blocks that are gone already, or the list would grow with each call for as long as
    // the view is open.
    std::erase_if(touchBlocks, [](Node* earlier) { return !earlier; });
    touchBlocks.push_back(block);
    run(after(seconds, [block] {
        // The block may have been removed by other means before the time is up, hence the weak
        // reference.
        if (block) block->removeFromParent();
    }));
}

void ObjectLayer::open(Vec2 from) {
    touchBlock(0.1);
    page()->setAnchor({0.5, 0.5});
    page()->setScale(0.01);
    page()->setPosition(from);
    page()->run(together(scaleTo(0.1, 1), moveTo(0.1, VIEW.centre())));
}

void ObjectLayer::runActions(float wait, bool fadesOut) {
    constexpr int MOST_PICTURES = 10;
    std::vector<Node*> pictures;
    for (int i = 0; i < MOST_PICTURES; ++i) {
        // The first missing number ends the search: with "action_1", "action_2" and "action_4",
        // only two pictures play.
        Node* picture = pointWidgets[0]->find(numbered(ObjectName::ACTION_, i + 1));
        if (!picture) break;
        picture->setLocalZ(100 + i);
        picture->setVisible(true);
        picture->setOpacity(TRANSPARENT);
        // With a `wait` of 1, the pictures start to appear at 1, 3 and 5 seconds.
        picture->run(sequence(delay(2 * i + wait), fadeIn(1)));
        pictures.push_back(picture);
    }

    // Three pictures and a `wait` of 1 make 9 seconds: the last is fully shown at 6, the closing
    // fade starts at 8, and input returns as it ends. Without pictures, input still pauses for 2 *
    // `wait` + 1.
    const float total = 2 * pictures.size() + 2 * wait + 1;
    ignoreInput(total);
    run(after(total - 1, [pictures, fadesOut] {
        for (Node* picture : pictures) picture->run(fadeTo(1, fadesOut ? TRANSPARENT : OPAQUE));
    }));
}
