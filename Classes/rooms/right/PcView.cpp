/*
 * Shows the desk drawer behind its digit lock: while it is locked a tap opens the pad, and
 * afterwards a tap opens or shuts the drawer. When the pad has been solved, loadLayer releases the
 * lock by opening the drawer.
 */
#include "rooms/right/PcView.h"

#include "rooms/right/PcRightInput.h"
#include "rooms/right/Poster.h"
#include "rooms/right/PosterView.h"

using namespace ObjectName;

namespace {

constexpr Lock LOCK{ConditionType::PC_DRAWER_SOLVED, ConditionType::PC_DRAWER_UNLOCKED};

}  // namespace

bool PcView::init() {
    if (!loadPage(LAYER_NAME)) return false;
    drawer = Door(*this, OPEN, Door::METAL);
    drawer.keep(ItemType::SCREWDRIVER, DRIVER);

    opensOnTap<Poster>(child(OBJ));
    setWidgetEvent(drawer.picture(), [this] {
        if (!LOCK.isUnlocked()) return showNextLayer(PcRightInput::create());
        drawer.isOpen() ? close() : open();
    });
    return present();
}

void PcView::loadLayer() {
    showFace(page());
    showFace(drawer.picture());
    PosterView::showLock(child(LOCKER));  // the tall locker's, at the edge
    // Visible only while the screwdriver is not taken and the drawer is shut; open() and close()
    // keep to the same rule.
    child(CLOSE)->setVisible(!isGot(ItemType::SCREWDRIVER) && !drawer.isOpen());
    LOCK.releaseOnceSolved(*this, [this] { open(); });
}

void PcView::showFace(Node* picture) {
    DigitPad::showFace<PcRightInput>(picture->child(INPUT));
}

void PcView::open() {
    drawer.open();
    child(CLOSE)->setVisible(false);
}

void PcView::close() {
    drawer.close();
    child(CLOSE)->setVisible(!isGot(ItemType::SCREWDRIVER));
}
