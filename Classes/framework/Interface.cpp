/*
 * Hands touch positions to a scene held weakly, so each handler checks that it still exists; with
 * none, `onTouchBegan` returns false.
 */
#include "framework/Interface.h"

bool Interface::init() {
    listenToTouches();
    return true;
}

bool Interface::onTouchBegan(const Touch& touch) {
    if (!targetScene) return false;
    targetScene->touch(touch.location);
    return true;
}

void Interface::onTouchMoved(const Touch& touch) {
    if (targetScene) targetScene->touchMoved(touch.location);
}

void Interface::onTouchEnded(const Touch& touch) {
    if (targetScene) targetScene->touchEnded(touch.location);
}
