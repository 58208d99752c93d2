/*
 * Shows OBJ until the screen is raised, which is checked once, in init().
 */
#include "rooms/right/DeskSide.h"

using namespace ObjectName;

bool DeskSide::init() {
    if (!loadPage(LAYER_NAME)) return false;
    child(OBJ)->setVisible(!isComplete(ConditionType::SCREEN_RAISED));
    return present();
}
