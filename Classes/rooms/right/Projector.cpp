/*
 * The projected picture is opaque only once the remote has been used.
 */
#include "rooms/right/Projector.h"

using namespace ObjectName;

bool Projector::init() {
    if (!loadPage(LAYER_NAME)) return false;
    child(OBJ)->setOpaque(isUsed(ItemType::REMOTE));
    return present();
}
