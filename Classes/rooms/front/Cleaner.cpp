/*
 * Rubs the dirty eraser in a show of 4.7 seconds, then trades it for the clean one.
 */
#include "rooms/front/Cleaner.h"

using namespace ObjectName;

bool Cleaner::init() {
    if (!loadPage(LAYER_NAME)) return false;
    onUse(ItemType::DIRTY_ERASER, child(OBJ), [this] { action(); });
    return present();
}

void Cleaner::action() {
    // No time is given, so input stays off until finish resumes it.
    ignoreInput();
    auto rub = sequence(moveTo(0.1, {233, 570}), moveTo(0.1, {361, 570}));
    const auto finish = [] {
        exchange({ItemType::DIRTY_ERASER}, ItemType::CLEAN_ERASER);
        resumeInput();
    };
    child(ACTION_)->run(
        sequence(fadeIn(1), delay(0.5), repeat(10, std::move(rub)), delay(0.2), fadeOut(1), call(finish)));
}
