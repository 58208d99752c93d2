/*
 * Takes the basketball and leaves; BasketDoor plays the throw when it finds the ball used up.
 */
#include "rooms/back/BasketGoal.h"

using namespace ObjectName;

bool BasketGoal::init() {
    if (!loadPage(LAYER_NAME)) return false;
    child(OBJ)->setVisible(isUsed(ItemType::BASKETBALL));
    onUse(ItemType::BASKETBALL, page(), [this] { close(); });
    return present();
}

void BasketGoal::close() {
    blockTouches(2);
    useUp(ItemType::BASKETBALL);
    leaveAfter(0.2);
}
