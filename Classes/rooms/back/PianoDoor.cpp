/*
 * Swaps the keyhole for a working door once the key is used. The first tap on a shut door opens
 * it, the next goes through.
 */
#include "rooms/back/PianoDoor.h"

#include "rooms/back/DoorHole.h"
#include "rooms/ringroom/Kangaroo.h"
#include "rooms/ringroom/RingRoom.h"

using namespace ObjectName;

bool PianoDoor::init() {
    if (!loadPage(LAYER_NAME)) return false;
    door = Door(*this, OPEN, Door::HEAVY);

    opensOnTap<DoorHole>(child(INPUT));
    setWidgetEvent(door.picture(), [this] { door.isShut() ? open() : showNextLayer(RingRoom::create()); });
    return present();
}

void PianoDoor::loadLayer() {
    Kangaroo::flg = false;
    door.picture()->setVisible(isKeyInLock());
    child(INPUT)->setVisible(!isKeyInLock());

    if (!isKeyInLock() || isComplete(ConditionType::PIANO_DOOR_UNLOCKED)) return;
    // Marked before the delayed opening, so that a further load within that second does not start
    // it again.
    complete(ConditionType::PIANO_DOOR_UNLOCKED);
    run(after(1, [this] {
        ignoreInput(2);
        door.creakOpen();
    }));
}
