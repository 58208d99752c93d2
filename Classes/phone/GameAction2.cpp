#include "phone/GameAction2.h"

#include "framework/Shows.h"

namespace {

/// From the mat back to the threshold of the stall, on the canvas.
constexpr Vec2 INTO_THE_STALL{78, 95};

}  // namespace

bool GameAction2::init() {
    if (!loadOverlay(LAYER_NAME, 1)) return false;
    rootNode->child(ObjectName::FRAME)->child(ObjectName::CLOSE)->run(sequence(delay(3), riseOut(1)));
    rootNode->child(ObjectName::OBJ)->run(sequence(delay(3), fadeIn(1), after(1, [this] { close(); })));
    rollOutDumbbell();
    return true;
}

void GameAction2::rollOutDumbbell() {
    Node* dumbbell = rootNode->child(ObjectName::ITEM);
    const Vec2 onTheMat = dumbbell->position();
    dumbbell->setPosition(onTheMat + INTO_THE_STALL);
    dumbbell->setScale(0.85);
    // It waits in the stall until the shutter is all the way up.
    dumbbell->run(sequence(delay(4), toggleVisibility(), together(moveTo(0.6, onTheMat), scaleTo(0.6, 1))));
    rootNode->child(ObjectName::IMAGE)->run(sequence(delay(4.6), fadeIn(0.3)));
}
