/*
 * Treats the hat as a Door that taps open and close, with the cutter kept inside, while OBJ leads
 * to the side of the desk.
 */
#include "rooms/right/HatChair.h"

#include "rooms/right/DeskSide.h"

using namespace ObjectName;

bool HatChair::init() {
    if (!loadPage(LAYER_NAME)) return false;
    constexpr Door::Noise BLIP{Sound::BTN_CUTE, 0.2f};
    hat = Door(*this, OPEN, {BLIP, BLIP});
    hat.keep(ItemType::CUTTER, ITEM);

    opensOnTap<DeskSide>(child(OBJ));
    setWidgetEvent(hat.picture(), [this] { hat.isOpen() ? close() : open(); });
    return present();
}
