/*
 * Spells the pad's answer as winks once, in init, and replays them every 8 seconds. They come from
 * BackLockerInput1's own constants, so the hint follows a changed answer.
 */
#include "rooms/back/Beethoven.h"

#include "rooms/left/BackLockerInput1.h"

using namespace ObjectName;

bool Beethoven::init() {
    if (!loadPage(LAYER_NAME)) return false;
    hintGlances =
        spell(BackLockerInput1::CORRECT_SCALE, child(LEFT), child(RIGHT), BackLockerInput1::LEFT_WINK);
    repeatEvery(*this, 8, [this] { action(); });
    return present();
}

void Beethoven::action() {
    winkInTurn(*this, hintGlances);
}
