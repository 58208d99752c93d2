/*
 * Opens a close-up for each of the four feet, widget 1 leading to ChairFoot1 and so on, and keeps
 * no state of its own.
 */
#include "rooms/left/BackChair.h"

#include "rooms/left/ChairFoot1.h"
#include "rooms/left/ChairFoot2.h"
#include "rooms/left/ChairFoot3.h"
#include "rooms/left/ChairFoot4.h"

bool BackChair::init() {
    if (!loadPage(LAYER_NAME)) return false;
    opensOnTap<ChairFoot1>(child(numbered(1)));
    opensOnTap<ChairFoot2>(child(numbered(2)));
    opensOnTap<ChairFoot3>(child(numbered(3)));
    opensOnTap<ChairFoot4>(child(numbered(4)));
    return present();
}
