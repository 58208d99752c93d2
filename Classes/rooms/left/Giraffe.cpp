/*
 * Plays the tickle and uses up the broom, which is also what BucketStudent checks before it shows
 * the phone.
 */
#include "rooms/left/Giraffe.h"

using namespace ObjectName;

bool Giraffe::init() {
    if (!loadPage(LAYER_NAME)) return false;
    onUse(ItemType::BROOM, page(), [this] { close(); });
    return present();
}

void Giraffe::loadLayer() {
    child(OBJ)->setVisible(!isUsed(ItemType::BROOM));
}

void Giraffe::close() {
    blockTouches(3);
    useUp(ItemType::BROOM);
    child(ACTION_)->run(sequence(fadeIn(1), delay(1), fadeOut(1)));
    // Gone at 2 seconds, just as the sound of the fall plays.
    child(OBJ)->run(sequence(delay(1), fadeOut(1)));
    playSoundAfter(2, Sound::FALL);
}
