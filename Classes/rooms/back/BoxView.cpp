/*
 * Runs a shelf of three locked compartments with a box beside them. A tap on a locked compartment
 * brings up its pad, and once that is solved loadLayer releases the lock and opens the door; from
 * then on a tap opens or closes it.
 */
#include "rooms/back/BoxView.h"

#include "rooms/back/Box.h"
#include "rooms/back/BoxViewInput1.h"
#include "rooms/back/BoxViewInput2.h"
#include "rooms/back/BoxViewInput3.h"

using namespace ObjectName;

namespace {

// Entry i here, in LOCKS and in compartments belongs to the picture numbered i + 1 and to the pad
// that input(i) shows, so reorder them together.
constexpr ItemType CONTENTS[] = {ItemType::KEY, ItemType::BASKETBALL, ItemType::SHARPENER};
constexpr Lock LOCKS[] = {
    {ConditionType::SHELF_1_SOLVED, ConditionType::SHELF_1_UNLOCKED},
    {ConditionType::SHELF_2_SOLVED, ConditionType::SHELF_2_UNLOCKED},
    {ConditionType::SHELF_3_SOLVED, ConditionType::SHELF_3_UNLOCKED},
};

}  // namespace

bool BoxView::init() {
    if (!loadPage(LAYER_NAME)) return false;
    for (int i = 0; i < std::ssize(compartments); ++i) {
        compartments[i] = Door(*this, numbered(i + 1), Door::WOODEN);
        compartments[i].keep(CONTENTS[i], numbered(ITEM, i + 1));
        // i is captured by value, as the handler runs long after the loop has ended.
        setWidgetEvent(compartments[i].picture(), [this, i] {
            if (!LOCKS[i].isSolved()) return input(i);
            compartments[i].isOpen() ? close(i) : open(i);
        });
    }
    opensOnTap<Box>(child(OPEN));
    return present();
}

void BoxView::loadLayer() {
    for (int i = 0; i < std::ssize(compartments); ++i) {
        LOCKS[i].releaseOnceSolved(*this, [this, i] { open(i); });
    }
    child(OPEN)->setOpaque(isUsed(ItemType::CUTTER));

    child(BONUS)->setVisible(isCleared());  // the cube in the parcel
    showFaces(page());
}

// Draws on whichever picture it is given and uses no member of the view, so BasketDoor can show
// the same pads on its own page.
void BoxView::showFaces(Node* picture) {
    DialPad::showFace<BoxViewInput1>(picture->child(numbered(INPUT, 1)), 5, 3);
    DialPad::showFace<BoxViewInput2>(picture->child(numbered(INPUT, 2)), 4, 4);  // a tag hangs over the fifth
    DialPad::showFace<BoxViewInput3>(picture->child(numbered(INPUT, 3)), 4, 3);
}

void BoxView::input(int index) {
    if (index == 0) showNextLayer(BoxViewInput1::create());
    if (index == 1) showNextLayer(BoxViewInput2::create());
    if (index == 2) showNextLayer(BoxViewInput3::create());
}
