/*
 * Shows a door that opens once the ball has gone through the hoop. The throw spans two views:
 * BasketGoal uses up the ball and leaves, then loadLayer here finds it used with BALL_SHOT still
 * unset and lets shoot play the flight.
 */
#include "rooms/back/BasketDoor.h"

#include "rooms/back/BasketGoal.h"
#include "rooms/back/BoxView.h"
#include "rooms/back/ConeView.h"
#include "rooms/bonus/BasketGoalRemocon.h"

using namespace ObjectName;

bool BasketDoor::init() {
    if (!loadPage(LAYER_NAME)) return false;
    door = Door(*this, OPEN, Door::HEAVY);
    goal = child(OBJ);

    setWidgetEvent(door.picture(), [this] { door.isShut() ? open() : showNextLayer(ConeView::create()); });
    setWidgetEvent(goal, [this] {
        isCleared() ? showNextLayer(BasketGoalRemocon::create()) : showNextLayer(BasketGoal::create());
    });
    return present();
}

void BasketDoor::loadLayer() {
    goal->setOpaque(isComplete(ConditionType::BALL_SHOT) && !isCleared());
    goal->setTouchEnabled(!isGot(ItemType::SECOND_REMOTE));
    child(REMOTE)->setVisible(isUpForGrabs(ItemType::SECOND_REMOTE));
    BoxView::showFaces(page());  // the shelf beside the door

    // The ball was thrown in the goal's close-up.
    if (isUsed(ItemType::BASKETBALL) && !isComplete(ConditionType::BALL_SHOT)) shoot();
    // Asked after shoot, which has just set BALL_SHOT, so the door's picture is already visible
    // when it creaks open.
    door.picture()->setVisible(isComplete(ConditionType::BALL_SHOT));
}

void BasketDoor::shoot() {
    ignoreInput(6.5);
    // Set at the start, so that another loadLayer during the flight does not throw again.
    complete(ConditionType::BALL_SHOT);

    auto flight = sequence(moveTo(1.5, {256, 1000}), moveTo(1, {256, 662}), fadeOut(0.2));
    child(ACTION_)->run(together(std::move(flight), rotateTo(2.5, 1000), scaleTo(1.5, 0.3)));
    // The flight lasts 1.5 + 1 + 0.2 = 2.7 seconds, so this and the sound follow just after the
    // ball has faded.
    goal->run(sequence(delay(3), fadeIn(0.2)));
    playSoundAfter(3, Sound::GREATE);
    run(after(4.5, [this] { door.creakOpen(); }));
}
