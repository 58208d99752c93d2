/*
 * Takes the second score and, once the boy is on the roof, repeats a show of flying notes every 15
 * seconds.
 */
#include "rooms/bonus/MusicStand.h"

#include "framework/Shows.h"
#include "rooms/left/SetSquareViewInput4.h"

using namespace ObjectName;

bool MusicStand::init() {
    if (!loadPage(LAYER_NAME)) return false;
    onUse(ItemType::SECOND_SCORE, page(), [this] { place(ItemType::SECOND_SCORE, child(OBJ)); });
    if (isComplete(ConditionType::BOY_ON_ROOF)) repeatEvery(*this, 15, [this] { action(); });
    return present();
}

void MusicStand::loadLayer() {
    child(BOY)->setVisible(isComplete(ConditionType::BOY_ON_ROOF));
    child(OBJ)->setOpaque(isUsed(ItemType::SECOND_SCORE));
}

void MusicStand::action() {
    // Only the length of the answer counts here: one numbered picture flies for each entry.
    for (int i = 0; i < std::ssize(SetSquareViewInput4::CORRECT_ARRAY); ++i) {
        auto rise = together(fadeIn(0.5), bezierBy(1.8, {0, 0}, {-100, 0}, {-200, 330}));
        // The last move returns the note to a fixed place, because the flight is relative and
        // would otherwise drift with each round.
        child(numbered(i + 1))
            ->run(sequence(delay(2 * i), std::move(rise), fadeOut(1), moveTo(1, {310, 630})));
    }
}
