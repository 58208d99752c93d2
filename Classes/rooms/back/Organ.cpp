/*
 * Shows the organ and what has gathered around it, and repeats a key clue every 9.5 seconds. The
 * clue is built once in init, while the score, the boy and the key are set from game progress at
 * each load.
 */
#include "rooms/back/Organ.h"

#include "rooms/back/Beethoven.h"
#include "rooms/back/OrganScore.h"
#include "rooms/back/PianoDoor.h"
#include "rooms/left/BackLockerInput1.h"

using namespace ObjectName;

bool Organ::init() {
    if (!loadPage(LAYER_NAME)) return false;
    opensOnTap<Beethoven>(child(ART));
    opensOnTap<OrganScore>(child(OBJ));

    hintKeys = spell(BackLockerInput1::CORRECT_SCALE, child(LEFT), child(RIGHT), BackLockerInput1::LEFT_WINK);
    repeatEvery(*this, 9.5, [this] { action(); });
    return present();
}

void Organ::loadLayer() {
    child(BOY)->setVisible(isComplete(ConditionType::BOY_AT_ORGAN));
    // Once he is on the roof he stays visible here but is no longer opaque.
    child(BOY)->setOpaque(!isComplete(ConditionType::BOY_ON_ROOF));
    child(SCORE)->setVisible(isUsed(ItemType::SCORE));
    child(KEY)->setVisible(PianoDoor::isKeyInLock());  // the door beside the organ
}

void Organ::action() {
    winkInTurn(*this, hintKeys);
}
