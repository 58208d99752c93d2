/*
 * Lets the pupil catch the fish, either with the rod used on him directly or on the return from
 * the bucket. The fish is handed over at the end of fishing(), so a used rod without a fish means
 * that the catch has still to be played.
 */
#include "rooms/left/BucketStudent.h"

#include "rooms/left/Bucket.h"

using namespace ObjectName;

bool BucketStudent::init() {
    if (!loadPage(LAYER_NAME)) return false;
    setItemEvent(ItemType::PHONE, child(PHONE));
    setWidgetEvent(child(OBJ), [this] {
        isSelected(ItemType::FISHING_ROD) ? fishing() : showNextLayer(Bucket::create());
    });
    return present();
}

void BucketStudent::loadLayer() {
    // The rod was used in the bucket's close-up.
    if (isUsed(ItemType::FISHING_ROD) && !isGot(ItemType::FISH)) run(after(1, [this] { fishing(); }));

    child(WINDOW)->setVisible(isCleared());
    child(MOUSE)->setVisible(isUpForGrabs(ItemType::MOUSE));
    child(FISH)->setOpaque(!isGot(ItemType::FISH));
    child(PHONE)->setVisible(isUsed(ItemType::BROOM) && !isGot(ItemType::PHONE));
}

void BucketStudent::fishing() {
    ignoreInput(2.5);
    // At 0.5 + 0.5 + 1.5 = 2.5 seconds this picture starts to fade, just as the fish fades and the
    // items are exchanged.
    child(ACTION_)->run(sequence(delay(0.5), fadeIn(0.5), delay(1.5), fadeOut(0.2)));
    playSoundAfter(2, Sound::FISHING_FINISH);
    child(FISH)->run(sequence(delay(2.5), fadeOut(0.2)));
    run(after(2.5, [] { exchange({ItemType::FISHING_ROD}, ItemType::FISH); }));
}
