/*
 * Runs the locker's two doors, each with one lock for the main game and another for the bonus
 * phase. A tap leads to the pad of the lock still in force, or moves the door once nothing holds
 * it. When a solved pad returns here, loadLayer releases the lock of the current phase and opens
 * its door. The lead in the left door is refreshed after each movement, since it depends on
 * whether that door is open.
 */
#include "rooms/front/FrontLocker.h"

#include "rooms/front/Cleaner.h"
#include "rooms/front/Clock.h"
#include "rooms/front/FrontLockerInput1.h"
#include "rooms/front/FrontLockerInput2.h"
#include "rooms/front/FrontLockerInput3.h"
#include "rooms/front/FrontLockerInput4.h"
#include "rooms/front/Phone.h"

using namespace ObjectName;

namespace {

constexpr Lock LEFT_LOCK{ConditionType::FRONT_LOCKER_1_SOLVED, ConditionType::FRONT_LOCKER_1_UNLOCKED};
constexpr Lock RIGHT_LOCK{ConditionType::FRONT_LOCKER_2_SOLVED, ConditionType::FRONT_LOCKER_2_UNLOCKED};
constexpr Lock LEFT_BONUS_LOCK{ConditionType::BONUS_FRONT_LOCKER_1_SOLVED,
                               ConditionType::BONUS_FRONT_LOCKER_1_UNLOCKED};
constexpr Lock RIGHT_BONUS_LOCK{ConditionType::BONUS_FRONT_LOCKER_2_SOLVED,
                                ConditionType::BONUS_FRONT_LOCKER_2_UNLOCKED};

}  // namespace

bool FrontLocker::init() {
    if (!loadPage(LAYER_NAME)) return false;
    left = Door(*this, numbered(1), Door::METAL);
    left.keep(ItemType::SOBA, SOBA);
    left.keep(ItemType::BONE, IMAGE);
    right = Door(*this, numbered(2), Door::METAL);
    right.keep(ItemType::GLOVE, ITEM);
    right.keep(ItemType::CAT, CAT);

    setWidgetEvent(left.picture(), [this] {
        // Asked first, so that in the bonus phase a door whose first lock is long open still leads
        // to the new pad.
        if (isCleared() && !LEFT_BONUS_LOCK.isUnlocked()) return showNextLayer(FrontLockerInput4::create());
        if (!LEFT_LOCK.isUnlocked()) return showNextLayer(FrontLockerInput1::create());
        left.isOpen() ? close(1) : open(1);
    });
    setWidgetEvent(right.picture(), [this] {
        // The pads cross over in number: the right door uses pad 2 in the main game and pad 3 in
        // the bonus phase.
        if (isCleared() && !RIGHT_BONUS_LOCK.isUnlocked()) return showNextLayer(FrontLockerInput3::create());
        if (!RIGHT_LOCK.isUnlocked()) return showNextLayer(FrontLockerInput2::create());
        right.isOpen() ? close(2) : open(2);
    });
    opensOnTap<Cleaner>(child(CLEANER));
    opensOnTap<Clock>(child(CLOCK));
    opensOnTap<Phone>(child(PHONE));
    return present();
}

void FrontLocker::loadLayer() {
    (isCleared() ? LEFT_BONUS_LOCK : LEFT_LOCK).releaseOnceSolved(*this, [this] { open(1); });
    (isCleared() ? RIGHT_BONUS_LOCK : RIGHT_LOCK).releaseOnceSolved(*this, [this] { open(2); });

    child(BONUS)->setVisible(isCleared());  // the faces of the second pair of locks
    showFaces(page());
    child(CLOSE)->setVisible(isUpForGrabs(ItemType::SOBA));
    showLead();
    child(PHONE)->setOpaque(isUsed(ItemType::PHONE));
}

// Works on any picture whose children carry the same names; the tile face is looked for inside the
// BONUS child, the digit face directly under the picture.
void FrontLocker::showFaces(Node* picture) {
    DigitPad::showFace<FrontLockerInput2>(picture->child(numbered(INPUT, 2)));
    DialPad::showFace<FrontLockerInput3>(picture->child(BONUS)->child(numbered(INPUT, 2)), 9, 3);
}

// Door 1 is the left one, and any other number means the right.
void FrontLocker::open(int door) {
    (door == 1 ? left : right).open();
    // Has to follow the movement, because showLead reads the door's new state.
    showLead();
}

void FrontLocker::close(int door) {
    (door == 1 ? left : right).close();
    showLead();
}

void FrontLocker::showLead() {
    // With the bone still to be had, opening the left door hides the lead and shutting it brings
    // the lead back.
    child(numbered(CLOSE, 2))->setVisible(isUpForGrabs(ItemType::BONE) && !left.isOpen());
}
