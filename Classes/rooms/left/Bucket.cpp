/*
 * Shows the fish until it is taken, and accepts the rod. Using the rod up here is what makes
 * BucketStudent's loadLayer() start the fishing.
 */
#include "rooms/left/Bucket.h"

#include "framework/Shows.h"

using namespace ObjectName;

bool Bucket::init() {
    if (!loadPage(LAYER_NAME)) return false;
    for (const int frame : {1, 2}) child(numbered(frame))->setOpaque(!isGot(ItemType::FISH));
    blink(child(numbered(2)), 0.2);

    setBonusGameItem(ItemType::MOUSE, child(MOUSE));
    onUse(ItemType::FISHING_ROD, page(), [this] { close(); });
    return present();
}

void Bucket::close() {
    blockTouches(2);
    useUp(ItemType::FISHING_ROD);
    leaveAfter(0.2);
}
