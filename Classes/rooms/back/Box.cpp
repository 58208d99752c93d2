/*
 * Shows a box that the cutter opens. loadLayer sets the flaps and the ink from saved progress,
 * while cut plays the same change as an animation.
 */
#include "rooms/back/Box.h"

#include "rooms/bonus/Cube.h"

using namespace ObjectName;

bool Box::init() {
    if (!loadPage(LAYER_NAME)) return false;
    flaps = child(OPEN);
    ink = child(ITEM);

    setItemEvent(ItemType::INK, ink);
    setWidgetEvent(flaps, [this] {
        if (isSelected(ItemType::CUTTER)) return cut();
        if (isCleared()) showNextLayer(Cube::create());
    });
    return present();
}

void Box::loadLayer() {
    flaps->setOpaque(isUsed(ItemType::CUTTER));
    ink->setVisible(isUsed(ItemType::CUTTER) && !isGot(ItemType::INK));
    child(OBJ)->setVisible(isCleared());
}

void Box::cut() {
    const auto unfold = [this] {
        playSound(Sound::GREATE);
        flaps->run(fadeIn(1));
        // Made transparent before it is made visible, so the ink fades in instead of popping up.
        ink->setOpacity(TRANSPARENT);
        ink->setVisible(true);
        ink->run(fadeIn(1));
    };
    // The blade takes 1 + 0.5 + 1 + 0.5 + 1 = 4 seconds and unfold fades for 1 more. The sound at
    // 1.5 falls on the start of the blade's move.
    ignoreInput(5);
    useUp(ItemType::CUTTER);
    playSoundAfter(1.5, Sound::CUTTER);
    child(ACTION_)->run(
        sequence(fadeIn(1), delay(0.5), moveTo(1, {420, 338}), delay(0.5), fadeOut(1), call(unfold)));
}
