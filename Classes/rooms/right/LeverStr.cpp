/*
 * Using the soba anywhere on this page spends it and then leaves the page.
 */
#include "rooms/right/LeverStr.h"

bool LeverStr::init() {
    if (!loadPage(LAYER_NAME)) return false;
    onUse(ItemType::SOBA, page(), [this] { close(); });
    return present();
}

void LeverStr::close() {
    blockTouches(2);
    useUp(ItemType::SOBA);
    leaveAfter(1);
}
