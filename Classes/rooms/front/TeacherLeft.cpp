/*
 * Takes the chalk whether it is used on the page or on OBJ. Without the chalk selected, OBJ leads
 * to the potatoes, but only while the chalk picture is still transparent.
 */
#include "rooms/front/TeacherLeft.h"

#include "rooms/front/TeacherPotato.h"

using namespace ObjectName;

bool TeacherLeft::init() {
    if (!loadPage(LAYER_NAME)) return false;
    chalk = child(CHALK);

    onUse(ItemType::CHALK, page(), [this] { giveChalk(); });
    setWidgetEvent(child(OBJ), [this] {
        if (isSelected(ItemType::CHALK)) return giveChalk();
        if (chalk->isTransparent()) showNextLayer(TeacherPotato::create());
    });
    return present();
}

void TeacherLeft::loadLayer() {
    chalk->setOpaque(isUsed(ItemType::CHALK));
}

void TeacherLeft::giveChalk() {
    place(ItemType::CHALK, chalk);
}
