/*
 * Draws the room from the player's progress and leads to its four close-ups. Kangaroo::flg is
 * shared with the ring: while it is set, a beaten boxer lies here and the ring stages no new bout.
 * A tap on the ring leaves it set; the other close-ups go through lookAway(), which clears it.
 */
#include "rooms/ringroom/RingRoom.h"

#include "rooms/ringroom/Dumbbell.h"
#include "rooms/ringroom/FeedBucket.h"
#include "rooms/ringroom/GongView.h"
#include "rooms/ringroom/Kangaroo.h"

using namespace ObjectName;

bool RingRoom::init() {
    if (!loadPage(LAYER_NAME)) return false;
    bucket = child(CAT);
    dog = child(DOG);

    opensOnTap<Kangaroo>(child(RING));
    setWidgetEvent(child(ITEM), [this] { lookAway(Dumbbell::create()); });
    setWidgetEvent(child(DESK), [this] { lookAway(GongView::create()); });
    // While the dog is showing, a tap on the bucket finds the dog instead of opening the close-up.
    setWidgetEvent(bucket, [this] { dog->isVisible() ? findDog() : lookAway(FeedBucket::create()); });
    return present();
}

void RingRoom::loadLayer() {
    const bool isShutterUp = isComplete(ConditionType::PADDLE_GAME_WON);
    const bool isGongStruck = isUsed(ItemType::HAMMER);
    const bool hasGlove = isUsed(ItemType::GLOVE);

    child(RING)->setVisible(!isCleared());
    // With the glove used blue is down, without it red, so the two pictures never show together.
    child(DOWN + std::string(BLUE))->setVisible(Kangaroo::flg && hasGlove);
    child(DOWN + std::string(RED))->setVisible(Kangaroo::flg && !hasGlove);
    // The gong moves the kangaroo from the first picture to the second; isGongStruck keeps them
    // from showing at once.
    child(numbered(ANIMAL, 1))->setVisible(isShutterUp && !isGongStruck && !isCleared());
    child(numbered(ANIMAL, 2))->setVisible(isGongStruck && !isCleared());
    child(OBJ)->setVisible(hasGlove && !isCleared());

    child(OPEN)->setVisible(isShutterUp);
    child(ITEM)->setVisible(isShutterUp);
    child(ITEM)->setOpaque(!isGot(ItemType::DUMBBELL));

    child(FISH)->setVisible(isUsed(ItemType::FISH) && !isCleared());
    // Only the opacity changes, since the cat's picture is also what the player taps to reach the
    // bucket.
    bucket->setOpaque(isComplete(ConditionType::CAT_LURED) && !isCleared());
    dog->setVisible(isComplete(ConditionType::DOG_LURED) && isUpForGrabs(ItemType::DOG));
    child(IMAGE)->setVisible(isUsed(ItemType::BONE));
    child(ESCAPE)->setVisible(isCleared());
}

void RingRoom::lookAway(ObjectLayer* view) {
    showNextLayer(view);
    Kangaroo::flg = false;
}

void RingRoom::findDog() {
    // The dog is still visible during its fade of 0.2 seconds, so a second tap would come back
    // here and count it twice.
    bucket->setTouchEnabled(false);
    dog->run(sequence(fadeOut(0.2), call([] { countAnimal(ItemType::DOG); })));
}
