/*
 * Waits two seconds, fades the picture in, holds it a second, closes.
 */
#include "rooms/right/ProjectorAction.h"

using namespace ObjectName;

bool ProjectorAction::init() {
    if (!loadOverlay(LAYER_NAME)) return false;
    child(OBJ)->run(sequence(delay(2), fadeIn(1), after(1, [this] { close(); })));
    return true;
}
