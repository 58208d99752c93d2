/*
 * Shows the cat until it is lured away, and from then on a lid that taps open and shut over the
 * net.
 */
#include "rooms/front/JumpBox.h"

using namespace ObjectName;

bool JumpBox::init() {
    if (!loadPage(LAYER_NAME)) return false;
    lid = Door(*this, OPEN, Door::SILENT);
    lid.keep(ItemType::NET, NET);

    soundsOnTap(child(CAT), Sound::CAT);
    setWidgetEvent(lid.picture(), [this] { lid.isOpen() ? close() : open(); });
    return present();
}

void JumpBox::loadLayer() {
    child(CLOSE)->setVisible(!isGot(ItemType::NET));
    lid.picture()->setVisible(isComplete(ConditionType::CAT_LURED));
    child(CAT)->setVisible(!isComplete(ConditionType::CAT_LURED));
}

void JumpBox::close() {
    lid.close();
    // Checked again on shutting, as the net may have been taken while the lid was open.
    child(CLOSE)->setVisible(!isGot(ItemType::NET));
}
