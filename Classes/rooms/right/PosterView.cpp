/*
 * The tall locker has one lock for each phase, and isCleared() picks the pad that a tap opens, the
 * flag that releases the door and the broom behind it. Once the door is open, a tap on it leads to
 * DustCloth. PcView draws this lock at its edge through showLock(), and this page draws PcView's
 * drawer in return.
 */
#include "rooms/right/PosterView.h"

#include "rooms/right/DustCloth.h"
#include "rooms/right/DustClothInput.h"
#include "rooms/right/DustClothInput2.h"
#include "rooms/right/PcView.h"
#include "rooms/right/Poster.h"

using namespace ObjectName;

namespace {

constexpr Lock LOCK{ConditionType::TALL_LOCKER_SOLVED, ConditionType::TALL_LOCKER_UNLOCKED};
constexpr Lock BONUS_LOCK{ConditionType::BONUS_TALL_LOCKER_SOLVED, ConditionType::BONUS_TALL_LOCKER_UNLOCKED};

}  // namespace

bool PosterView::init() {
    if (!loadPage(LAYER_NAME)) return false;
    door = Door(*this, OPEN, {.opening = {Sound::LOCKER, 0.4f}, .shutting = {}});
    door.keep(isCleared() ? ItemType::SECOND_BROOM : ItemType::BROOM, ITEM);
    door.keep(ItemType::BLUE_KANGAROO, ANIMAL);

    setWidgetEvent(child(INPUT), [this] {
        isCleared() ? showNextLayer(DustClothInput2::create()) : showNextLayer(DustClothInput::create());
    });
    setWidgetEvent(door.picture(), [this] { door.isOpen() ? showNextLayer(DustCloth::create()) : open(); });
    opensOnTap<PcView>(child(DRAWER));
    opensOnTap<Poster>(child(OBJ));
    return present();
}

void PosterView::showLock(Widget* lock) {
    // Follows the current phase's lock only: with the first one solved, the picture returns after
    // the clear until the bonus lock is solved too.
    lock->setVisible(!(isCleared() ? BONUS_LOCK : LOCK).isSolved());
    lock->child<Widget>(BONUS)->setVisible(isCleared());
    DigitPad::showFace<DustClothInput>(lock);
}

void PosterView::loadLayer() {
    const Lock& lock = isCleared() ? BONUS_LOCK : LOCK;
    lock.releaseOnceSolved(*this, [this] { open(); });
    // Tests the first lock in both phases, so the bonus lock has no say in whether the door's
    // picture shows.
    door.picture()->setVisible(LOCK.isUnlocked());
    showLock(child(INPUT));
    PcView::showFace(child(DRAWER));
    child(DRIVER)->setVisible(!isGot(ItemType::SCREWDRIVER));
}
