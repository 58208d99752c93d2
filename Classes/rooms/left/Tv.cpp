/*
 * Plays the bout whenever the layer is built, from the same sequence that FrontLockerInput4 holds
 * as its answer.
 */
#include "rooms/left/Tv.h"

#include "framework/Shows.h"
#include "rooms/front/FrontLockerInput4.h"

using namespace ObjectName;

bool Tv::init() {
    if (!loadPage(LAYER_NAME)) return false;
    // Belongs to the page's parent, not to the page, and must be found before start() plays on it.
    display = page()->parent()->child(DISPLAY);
    start();
    return present();
}

void Tv::start() {
    Bout::onTelevision(display).play(
        *this, FrontLockerInput4::CORRECT_ARRAY, [this](Vec2 hit) { showParticle(hit); },
        [this] { close(); });
}

void Tv::close() {
    display->child(DOWN)->run(fadeIn(1));
    playSoundAfter(1.5, Sound::GONG_END, 0.7);
}

void Tv::showParticle(Vec2 position) {
    burstStars(*this, position, 0.3);
}
