/*
 * Leads from the table to the gong's own close-up.
 */
#include "rooms/ringroom/GongView.h"

#include "rooms/ringroom/Gong.h"

using namespace ObjectName;

bool GongView::init() {
    if (!loadPage(LAYER_NAME)) return false;
    opensOnTap<Gong>(child(OBJ));
    return present();
}
