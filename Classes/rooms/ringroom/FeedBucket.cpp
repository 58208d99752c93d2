/*
 * A tap on the page with the fish or the bone selected puts it in the bucket. After the clear the
 * cat and the fish give way to the ESCAPE picture, while a used bone stays.
 */
#include "rooms/ringroom/FeedBucket.h"

using namespace ObjectName;

bool FeedBucket::init() {
    if (!loadPage(LAYER_NAME)) return false;
    soundsOnTap(child(CAT), Sound::CAT);
    setWidgetEvent(page(), [this] {
        if (isSelected(ItemType::FISH)) place(ItemType::FISH, child(FISH));
        if (isSelected(ItemType::BONE)) place(ItemType::BONE, child(IMAGE));
    });
    return present();
}

void FeedBucket::loadLayer() {
    child(CAT)->setVisible(isComplete(ConditionType::CAT_LURED) && !isCleared());
    child(FISH)->setOpaque(isUsed(ItemType::FISH) && !isCleared());
    child(IMAGE)->setOpaque(isUsed(ItemType::BONE));
    child(ESCAPE)->setVisible(isCleared());
}
