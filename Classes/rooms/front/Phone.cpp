/*
 * Sets the phone on its stand and, once it is there, opens the phone's own layer on a tap.
 */
#include "rooms/front/Phone.h"

#include "phone/SmartPhoneLayer.h"

using namespace ObjectName;

bool Phone::init() {
    if (!loadPage(LAYER_NAME)) return false;
    phone = child(PHONE);

    setWidgetEvent(phone, [this] {
        if (isSelected(ItemType::PHONE)) return addPhone();
        if (isUsed(ItemType::PHONE)) showNextLayer(SmartPhoneLayer::create());
    });
    return present();
}

void Phone::loadLayer() {
    const bool isUnlocked = isComplete(ConditionType::PHONE_UNLOCKED);
    phone->setOpaque(isUsed(ItemType::PHONE));
    child(BLOCK)->setOpaque(isUsed(ItemType::PHONE) && !isUnlocked);
    child(DISPLAY)->setOpaque(isUnlocked);
}

void Phone::addPhone() {
    useUp(ItemType::PHONE);
    ignoreInput(2);
    phone->run(fadeIn(1));
    playSoundAfter(1, Sound::GREATE);
    // Starts when the phone's fade of 1 second ends and is done at 2, when the ignored input comes
    // back.
    child(BLOCK)->run(sequence(delay(1), fadeIn(1)));
}
