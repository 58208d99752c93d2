/*
 * Ties the dumbbell to its picture, for picking it up here.
 */
#include "rooms/ringroom/Dumbbell.h"

using namespace ObjectName;

bool Dumbbell::init() {
    if (!loadPage(LAYER_NAME)) return false;
    setItemEvent(ItemType::DUMBBELL, child(OBJ));
    return present();
}
