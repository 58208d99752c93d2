/*
 * Runs a locker with two doors, each behind a lock that a separate pad solves. A tap on a door
 * shows its pad while the lock holds, and opens or closes the door afterwards. loadLayer() gives
 * each lock the opening of its door to run on release. The face functions are static, so that
 * other pictures of the locker, such as the one in SetSquareView, can show the same faces.
 */
#include "rooms/left/BackLocker.h"

#include "framework/Shows.h"
#include "rooms/left/BackChair.h"
#include "rooms/left/BackLockerInput1.h"
#include "rooms/left/BackLockerInput2.h"
#include "rooms/left/BackLockerInput3.h"
#include "rooms/left/Tv.h"

using namespace ObjectName;

namespace {

constexpr Lock LEFT_LOCK{ConditionType::BACK_LOCKER_1_SOLVED, ConditionType::BACK_LOCKER_1_UNLOCKED};
constexpr Lock RIGHT_LOCK{ConditionType::BACK_LOCKER_2_SOLVED, ConditionType::BACK_LOCKER_2_UNLOCKED};
// Stands in for RIGHT_LOCK once the game is cleared, so the second door has to be solved again.
constexpr Lock RIGHT_BONUS_LOCK{ConditionType::BONUS_BACK_LOCKER_2_SOLVED,
                                ConditionType::BONUS_BACK_LOCKER_2_UNLOCKED};

}  // namespace

bool BackLocker::init() {
    if (!loadPage(LAYER_NAME)) return false;
    left = Door(*this, numbered(1), Door::METAL);
    left.keep(ItemType::SCORE, SCORE);
    right = Door(*this, numbered(2), Door::METAL);
    right.keep(ItemType::CHALK, CHALK);
    right.keep(ItemType::PENGUIN, PEN);

    setWidgetEvent(left.picture(), [this] {
        if (!LEFT_LOCK.isUnlocked()) return showNextLayer(BackLockerInput1::create());
        // Door 1 is the left one; open() and close() take any other number as the right one.
        left.isOpen() ? close(1) : open(1);
    });
    setWidgetEvent(right.picture(), [this] {
        // Tested before RIGHT_LOCK, so that in the bonus phase the third pad comes up even though
        // the main lock may be undone already.
        if (isCleared() && !RIGHT_BONUS_LOCK.isUnlocked()) return showNextLayer(BackLockerInput3::create());
        if (!RIGHT_LOCK.isUnlocked()) return showNextLayer(BackLockerInput2::create());
        right.isOpen() ? close(2) : open(2);
    });
    opensOnTap<BackChair>(child(CHAIR));
    opensOnTap<Tv>(child(TV));
    if (isUsed(ItemType::SECOND_REMOTE)) blink(child(numbered(TV, 2)), 0.5);
    return present();
}

void BackLocker::showFaces(Node* picture) {
    // Here state 0 has a picture of its own, "1", which it lacks on the pad.
    DialPad::showFace<BackLockerInput1>(picture->child(numbered(INPUT, 1)), 6, 3, 1);
    showSecondDoorsFace(picture);
}

void BackLocker::showSecondDoorsFace(Node* picture) {
    // The main game's pad shows only whether its padlock is undone; the bonus phase's dials take its place.
    Node* face = picture->child(numbered(INPUT, 2));
    DialPad::showFace<BackLockerInput3>(face, 3, 3);
    face->setVisible(isCleared());
    picture->child(KEY)->setVisible(RIGHT_LOCK.isSolved() && !isCleared());
}

void BackLocker::loadLayer() {
    LEFT_LOCK.releaseOnceSolved(*this, [this] { open(1); });
    (isCleared() ? RIGHT_BONUS_LOCK : RIGHT_LOCK).releaseOnceSolved(*this, [this] { open(2); });

    showFaces(page());

    child(CLOSE)->setVisible(!isGot(ItemType::SCORE));
    child(numbered(TV, 1))->setVisible(isUsed(ItemType::SECOND_REMOTE));
    // This widget leads to the television's layer and needs a cleared game as well; the remote
    // alone shows just numbered(TV, 1).
    child(TV)->setVisible(isCleared() && isUsed(ItemType::SECOND_REMOTE));
}
