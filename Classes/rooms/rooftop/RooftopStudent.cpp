/*
 * Leads to a close-up of either pupil, and hides the hammer once it has been taken from the red
 * one.
 */
#include "rooms/rooftop/RooftopStudent.h"

#include "rooms/rooftop/StudentBlack.h"
#include "rooms/rooftop/StudentRed.h"

using namespace ObjectName;

bool RooftopStudent::init() {
    if (!loadPage(LAYER_NAME)) return false;
    opensOnTap<StudentRed>(child(RED));
    opensOnTap<StudentBlack>(child(BLACK));
    return present();
}

void RooftopStudent::loadLayer() {
    child(ITEM)->setVisible(!isGot(ItemType::HAMMER));
}
