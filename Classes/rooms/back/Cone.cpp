/*
 * Lets the screwdriver turn out each screw, with the state of the screws kept in a static list
 * that outlives the page. Each use animates one screw and clears its flag; the use that clears the
 * last flag spends the screwdriver and leaves the page.
 */
#include "rooms/back/Cone.h"

#include <algorithm>

namespace {

/// How far a screw comes up as it is turned out.
constexpr Vec2 RISE{0, 30};

}  // namespace

bool Cone::init() {
    if (!loadPage(LAYER_NAME)) return false;
    driver = child(ObjectName::DRIVER);
    // Measured once from the layout, before anything moves, so that turnOut can set the driver on
    // any screw.
    driverOnScrew = driver->position() - child(numbered(1))->position();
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
        screw->run(together(fadeOut(0.5), moveBy(0.5, RISE)));
        turnOut(*screw);
        // Must come before isOpen, which counts the flags still true: after the first screw one is
        // left and the page stays.
        currentScrewFlgs[index] = false;
        if (isOpen()) close();
    });
}

void Cone::turnOut(const Widget& screw) {
    driver->stopActions();
    driver->setPosition(screw.position() + driverOnScrew);
    driver->setRotation(0);
    driver->setVisible(true);
    // Two twists of 0.25 seconds fill the 0.5 seconds of the rise and bring the driver back
    // upright.
    const auto twist = [] { return sequence(rotateBy(0.125, -10), rotateBy(0.125, 10)); };
    driver->run(sequence(together(moveBy(0.5, RISE), sequence(twist(), twist())), toggleVisibility()));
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
