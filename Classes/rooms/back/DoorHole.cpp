/*
 * Turns the key in a timed show, then leaves the page.
 */
#include "rooms/back/DoorHole.h"

using namespace ObjectName;

bool DoorHole::init() {
    if (!loadPage(LAYER_NAME)) return false;
    onUse(ItemType::KEY, child(OBJ), [this] { turnKey(); });
    return present();
}

void DoorHole::turnKey() {
    ignoreInput(5);
    useUp(ItemType::KEY);
    child(numbered(ACTION_, 1))->run(sequence(fadeIn(1), delay(1), fadeOut(1)));
    // Starts at 2 seconds, just as the first picture begins to fade out.
    child(numbered(ACTION_, 2))->run(sequence(delay(2), fadeIn(1)));
    playSoundAfter(2.5, Sound::DOOR_OPEN_LIGHT, 0.5);
    // Leaving comes at 4.5 seconds, inside the 5 for which input is ignored.
    run(after(3.5, [this] { close(); }));
}

void DoorHole::close() {
    blockTouches(3);
    leaveAfter(1);
}
