/*
 * Opens the pad until the lock is solved, then releases the drawer on loading and lets taps open
 * and shut it.
 */
#include "rooms/front/ChalkDrawer.h"

#include "rooms/front/ChalkDrawerInput.h"

using namespace ObjectName;

namespace {

constexpr Lock LOCK{ConditionType::CHALK_DRAWER_SOLVED, ConditionType::CHALK_DRAWER_UNLOCKED};

}  // namespace

bool ChalkDrawer::init() {
    if (!loadPage(LAYER_NAME)) return false;
    drawer = Door(*this, OPEN, Door::METAL);
    drawer.keep(ItemType::BATTERY, BATTERY);

    opensOnTap<ChalkDrawerInput>(child(INPUT));
    setWidgetEvent(drawer.picture(), [this] { drawer.isOpen() ? close() : open(); });
    return present();
}

void ChalkDrawer::loadLayer() {
    LOCK.releaseOnceSolved(*this, [this] { open(); });
    drawer.picture()->setVisible(LOCK.isUnlocked());
    // The way to the pad goes once the lock is solved, while the drawer's picture waits for it to
    // be unlocked.
    child(INPUT)->setVisible(!LOCK.isSolved());
}
