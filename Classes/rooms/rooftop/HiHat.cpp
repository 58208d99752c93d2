/*
 * Holding a finger on the page presses the pedal and shows the brush, but only for as long as the
 * touch lasts. Using the dumbbell instead keeps the cymbals open and makes the brush ready to
 * take.
 */
#include "rooms/rooftop/HiHat.h"

using namespace ObjectName;

bool HiHat::init() {
    if (!loadPage(LAYER_NAME)) return false;
    dumbbell = child(OBJ);
    cymbals = child(OPEN);
    brush = child(ITEM);

    setItemEvent(ItemType::WRITING_BRUSH, brush);
    page()->onTouch([this](Widget::Phase phase) {
        if (phase == Widget::Phase::Began && isSelected(ItemType::DUMBBELL)) return action();
        // Moves are left out, or dragging a finger would lift the pedal. Once the dumbbell is on
        // it, touches no longer work it.
        if (phase != Widget::Phase::Moved && !isUsed(ItemType::DUMBBELL))
            setPedalDown(phase == Widget::Phase::Began);
    });
    return present();
}

void HiHat::loadLayer() {
    const bool isWeighted = isUsed(ItemType::DUMBBELL);
    dumbbell->setOpaque(isWeighted);
    cymbals->setOpaque(isWeighted);
    brush->setOpaque(isWeighted && !isGot(ItemType::WRITING_BRUSH));
    // setPedalDown() leaves this setting alone, so under the foot the brush can be seen but not
    // taken.
    brush->setTouchEnabled(brush->isOpaque());
}

void HiHat::setPedalDown(bool down) {
    child(FOOT)->setVisible(down);
    cymbals->setOpaque(down);
    brush->setOpaque(down);
}

void HiHat::action() {
    place(ItemType::DUMBBELL, dumbbell);
    cymbals->run(fadeIn(1));
    brush->run(fadeIn(1));
    brush->setTouchEnabled(true);
}
