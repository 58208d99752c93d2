/*
 * Plays the hammer's blow, then goes back two pages at once, past GongView.
 */
#include "rooms/ringroom/Gong.h"

using namespace ObjectName;

bool Gong::init() {
    if (!loadPage(LAYER_NAME)) return false;
    onUse(ItemType::HAMMER, page(), [this] { strike(); });
    return present();
}

void Gong::strike() {
    // The blow takes 1 + 0.5 + 0.2 + 0.5 + 1 = 3.2 seconds and close() leaves 0.5 later, at 3.7.
    // The sound at 1.7 falls at the end of the swing.
    ignoreInput(4);
    playSoundAfter(1.7, Sound::GONG_START, 0.8);
    auto swing = sequence(rotateBy(0.1, 15), rotateBy(0.1, -15));
    child(ACTION_)->run(
        sequence(fadeIn(1), delay(0.5), std::move(swing), delay(0.5), fadeOut(1), call([this] { close(); })));
}

void Gong::close() {
    if (isComplete(ConditionType::PADDLE_GAME_WON)) useUp(ItemType::HAMMER);
    blockTouches(1.5);
    leaveAfter(0.5, 2);
}
