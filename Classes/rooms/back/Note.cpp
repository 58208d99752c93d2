/*
 * Lets the pencil be used anywhere on the page, and shows the rubbing from then on.
 */
#include "rooms/back/Note.h"

using namespace ObjectName;

bool Note::init() {
    if (!loadPage(LAYER_NAME)) return false;
    Widget* rubbing = child(OBJ);
    rubbing->setOpaque(isUsed(ItemType::PENCIL));
    onUse(ItemType::PENCIL, page(), [this, rubbing] { place(ItemType::PENCIL, rubbing); });
    return present();
}
