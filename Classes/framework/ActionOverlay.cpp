/*
 * Fades a scene file in, and later out before removal.
 */
#include "framework/ActionOverlay.h"

bool ActionOverlay::loadOverlay(const char* sceneFile, float wait) {
    if (!BaseLayer::init(Color::CLEAR)) return false;
    rootNode = addSceneFile(sceneFile);
    // Keeps the page unseen during the wait.
    rootNode->setOpacity(TRANSPARENT);
    rootNode->run(sequence(delay(wait), fadeIn(1)));
    return true;
}

void ActionOverlay::close() {
    rootNode->run(sequence(fadeOut(1), call([this] { removeFromParent(); })));
}
