#include "rooms/back/Cone.h"

#include <algorithm>

bool Cone::init() {
    if (!loadPage(LAYER_NAME)) return false;
    for (int index = 0; index < std::ssize(currentScrewFlgs); ++index) setupScrew(index);
    return present();
}

void Cone::setupScrew(int index) {
    Widget* screw = child(numbered(index + 1));
    screw->setTouchEnabled(currentScrewFlgs[index]);
    screw->setOpaque(isScrewIn(index));
    onUse(ItemType::SCREWDRIVER, screw, [this, screw, index] {
        playSound(Sound::SCWREW, 0.5);
        ignoreInput(0.5);
        screw->setTouchEnabled(false);
        screw->run(fadeOut(0.5));
        currentScrewFlgs[index] = false;
        if (isOpen()) close();
    });
}

bool Cone::isOpen() const {
    return std::ranges::count(currentScrewFlgs, true) == 0;
}

void Cone::close() {
    blockTouches(1);
    useUp(ItemType::SCREWDRIVER);
    playSoundAfter(1, Sound::GREATE);
    leaveAfter(1);
}
