/*
 * Grows the television's picture from nothing and plays a bout on it, closing when the bout ends.
 * The bout is driven by FrontLockerInput4's own answer, so the two cannot drift apart.
 */
#include "rooms/right/TvAction.h"

#include "framework/Shows.h"
#include "rooms/front/FrontLockerInput4.h"

using namespace ObjectName;

bool TvAction::init() {
    if (!loadOverlay(LAYER_NAME)) return false;
    display = rootNode->child(DISPLAY);
    display->setScale(0);
    // The bout starts after 1.5 + 0.2 + 1 = 2.7 seconds.
    display->run(sequence(delay(1.5), scaleTo(0.2, 0.67), after(1, [this] { start(); })));
    return true;
}

void TvAction::start() {
    Bout::onTelevision(display).play(
        *this, FrontLockerInput4::CORRECT_ARRAY, [this](Vec2 hit) { showParticle(hit); },
        [this] { close(); });
}

void TvAction::showParticle(Vec2 position) {
    burstStars(*this, position, 0.3);
}
