/*
 * Takes the score on the stand and shows its first or second page by whether the boy has come.
 */
#include "rooms/back/OrganScore.h"

using namespace ObjectName;

bool OrganScore::init() {
    if (!loadPage(LAYER_NAME)) return false;
    firstPage = child(numbered(1));
    onUse(ItemType::SCORE, page(), [this] { place(ItemType::SCORE, firstPage); });
    return present();
}

void OrganScore::loadLayer() {
    const bool isBoyThere = isComplete(ConditionType::BOY_AT_ORGAN);
    // The first page shows only between the placing of the score and the boy's arrival.
    firstPage->setOpaque(isUsed(ItemType::SCORE) && !isBoyThere);
    child(numbered(2))->setVisible(isBoyThere);
    child(BOY)->setVisible(isBoyThere);
    child(BOY)->setOpaque(!isComplete(ConditionType::BOY_ON_ROOF));
}
