/*
 * Ties the hammer to its picture, for picking it up here.
 */
#include "rooms/rooftop/StudentRed.h"

using namespace ObjectName;

bool StudentRed::init() {
    if (!loadPage(LAYER_NAME)) return false;
    setItemEvent(ItemType::HAMMER, child(HAMMER));
    return present();
}
