/*
 * Ties the fishing rod to its picture, for picking it up here.
 */
#include "rooms/rooftop/RooftopDesk.h"

using namespace ObjectName;

bool RooftopDesk::init() {
    if (!loadPage(LAYER_NAME)) return false;
    setItemEvent(ItemType::FISHING_ROD, child(OBJ));
    return present();
}
