/*
 * Plays over the window's own layout with the animal hidden, and closes 5.5 seconds after the
 * start.
 */
#include "rooms/front/BlindAction.h"

using namespace ObjectName;

bool BlindAction::init() {
    if (!loadOverlay(LAYER_NAME, 1)) return false;
    child(ANIMAL)->setVisible(false);

    Node* blind = child(CLOSE);
    blind->setOpacity(OPAQUE);
    blind->run(sequence(delay(2.5), fadeOut(1), after(2, [this] { close(); })));
    return true;
}
