#include "phone/GameAction2.h"

bool GameAction2::init() {
    if (!loadOverlay(LAYER_NAME, 1)) return false;
    rootNode->child(ObjectName::OBJ)->run(sequence(delay(3), fadeIn(1), after(1, [this] { close(); })));
    return true;
}
