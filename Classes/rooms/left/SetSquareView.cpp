/*
 * Runs a cabinet of three compartments, counted from 0 in the arrays and from 1 in the widget
 * names. A tap on a compartment shows its pad while the lock is unsolved, and opens or closes the
 * door afterwards. The tap handlers and loadLayer() both ask lockOf() for the lock, and input()
 * picks the pad to match.
 */
#include "rooms/left/SetSquareView.h"

#include "rooms/left/BackLocker.h"
#include "rooms/left/SetSquare.h"
#include "rooms/left/SetSquareViewInput1.h"
#include "rooms/left/SetSquareViewInput2.h"
#include "rooms/left/SetSquareViewInput3.h"
#include "rooms/left/SetSquareViewInput4.h"

using namespace ObjectName;

namespace {

/// The top lock's face, which writes the time that its pad stands at.
constexpr auto TIME_FACE = "time";
// Indexed by compartment, as LOCKS is. Both need an entry for each door, since the loops index
// them without a check.
constexpr ItemType CONTENTS[] = {ItemType::REMOTE, ItemType::DIRTY_ERASER, ItemType::BROKEN_PENCIL};
constexpr Lock LOCKS[] = {
    {ConditionType::CABINET_1_SOLVED, ConditionType::CABINET_1_UNLOCKED},
    {ConditionType::CABINET_2_SOLVED, ConditionType::CABINET_2_UNLOCKED},
    {ConditionType::CABINET_3_SOLVED, ConditionType::CABINET_3_UNLOCKED},
};
constexpr Lock BONUS_LOCK{ConditionType::BONUS_CABINET_3_SOLVED, ConditionType::BONUS_CABINET_3_UNLOCKED};

// Compartment 2 gets LOCKS[2] in the main game and BONUS_LOCK once it is cleared; 0 and 1 keep
// theirs throughout.
const Lock& lockOf(int compartment) {
    return compartment == 2 && isCleared() ? BONUS_LOCK : LOCKS[compartment];
}

}  // namespace

bool SetSquareView::init() {
    if (!loadPage(LAYER_NAME)) return false;
    for (int i = 0; i < std::ssize(compartments); ++i) {
        compartments[i] = Door(*this, numbered(i + 1), Door::WOODEN);
        compartments[i].keep(CONTENTS[i], numbered(ITEM, i + 1));
        // Copies i, because the handler runs long after the loop has ended.
        setWidgetEvent(compartments[i].picture(), [this, i] {
            if (!lockOf(i).isSolved()) return input(i);
            compartments[i].isOpen() ? close(i) : open(i);
        });
    }
    // The last compartment holds this besides its entry in CONTENTS.
    compartments.back().keep(ItemType::RABBIT, RABBIT);
    opensOnTap<SetSquare>(child(BOARD));
    return present();
}

void SetSquareView::showFaces(Node* picture) {
    DigitPad::showFace<SetSquareViewInput1>(picture->child(TIME_FACE));
    DialPad::showFace<SetSquareViewInput2>(picture->child(INPUT), 5, 4);
}

void SetSquareView::loadLayer() {
    for (int i = 0; i < std::ssize(compartments); ++i) {
        lockOf(i).releaseOnceSolved(*this, [this, i] { open(i); });
    }
    showFaces(page());
    BackLocker::showSecondDoorsFace(page());  // the door of the locker next door
    child(OBJ)->setVisible(!isUsed(ItemType::CLEAN_ERASER));
}

void SetSquareView::input(int index) {
    if (index == 0) showNextLayer(SetSquareViewInput1::create());
    if (index == 1) showNextLayer(SetSquareViewInput2::create());
    // These two tests must agree with lockOf(), or the pad shown would solve a different lock from
    // the one that the tap asks about.
    if (index == 2 && !isCleared()) showNextLayer(SetSquareViewInput3::create());
    if (index == 2 && isCleared()) showNextLayer(SetSquareViewInput4::create());
}
