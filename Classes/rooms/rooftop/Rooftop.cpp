/*
 * Leads to the desk, the pupils and the hi-hat, whose place the music stand takes after the clear.
 * loadLayer repeats here what was done in the close-ups: things taken there disappear from this
 * wider view too.
 */
#include "rooms/rooftop/Rooftop.h"

#include "rooms/bonus/MusicStand.h"
#include "rooms/rooftop/HiHat.h"
#include "rooms/rooftop/RooftopDesk.h"
#include "rooms/rooftop/RooftopStudent.h"

using namespace ObjectName;

bool Rooftop::init() {
    if (!loadPage(LAYER_NAME)) return false;
    opensOnTap<RooftopDesk>(child(DESK));
    opensOnTap<RooftopStudent>(child(BOY));
    setWidgetEvent(child(OPEN), [this] {
        isCleared() ? showNextLayer(MusicStand::create()) : showNextLayer(HiHat::create());
    });
    return present();
}

void Rooftop::loadLayer() {
    child(OBJ)->setVisible(!isGot(ItemType::FISHING_ROD));
    // Made transparent instead of hidden, since this picture is also the way in to the hi-hat
    // while its cymbals are closed.
    child(OPEN)->setOpaque(isUsed(ItemType::DUMBBELL));
    child(ITEM)->setVisible(isUsed(ItemType::DUMBBELL) && !isGot(ItemType::WRITING_BRUSH));
    child(HAMMER)->setVisible(!isGot(ItemType::HAMMER));
    child(ANIMAL)->setVisible(!isCleared());  // the pigeon would pass for one of the eight
    child(MUSIC)->setVisible(isCleared());
    child(SCORE)->setVisible(isUsed(ItemType::SECOND_SCORE));
    child(ESCAPE)->setVisible(isComplete(ConditionType::BOY_ON_ROOF));
}
