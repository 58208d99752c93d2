/*
 * Uses the second broom anywhere on the page to fade in a picture, then trades it for the second
 * remote after two seconds.
 */
#include "rooms/bonus/BasketGoalRemocon.h"

using namespace ObjectName;

bool BasketGoalRemocon::init() {
    if (!loadPage(LAYER_NAME)) return false;
    onUse(ItemType::SECOND_BROOM, page(), [this] { close(); });
    return present();
}

void BasketGoalRemocon::close() {
    ignoreInput(2);
    child(ACTION_)->run(fadeIn(1));
    run(after(2, [] { exchange({ItemType::SECOND_BROOM}, ItemType::SECOND_REMOTE); }));
    leaveAfter(2);
}
