/*
 * Shows the door with its cone and screws, and leads to the screw page or, once the screwdriver is
 * used up, to the roof. Both the cone and the way through hang on that one item's state, read
 * again at each load.
 */
#include "rooms/back/ConeView.h"

#include "rooms/back/Cone.h"
#include "rooms/ringroom/Kangaroo.h"
#include "rooms/rooftop/Rooftop.h"

using namespace ObjectName;

bool ConeView::init() {
    if (!loadPage(LAYER_NAME)) return false;
    opensOnTap<Cone>(child(INPUT));
    child(DOOR)->onTouch([this](Widget::Phase phase) { pushDoor(phase); });
    return present();
}

void ConeView::loadLayer() {
    Kangaroo::flg = false;
    for (int i = 0; i < std::ssize(Cone::currentScrewFlgs); ++i)
        child(numbered(i + 1))->setOpaque(Cone::isScrewIn(i));
    child(OBJ)->setVisible(isUsed(ItemType::SCREWDRIVER));
    child(INPUT)->setVisible(!isUsed(ItemType::SCREWDRIVER));
}

void ConeView::pushDoor(Widget::Phase phase) {
    if (child(OBJ)->isVisible()) {
        if (phase == Widget::Phase::Ended) showNextLayer(Rooftop::create());
    } else if (phase != Widget::Phase::Moved) {
        // Shown on the first touch and hidden by any later phase but a move, so a cancelled touch
        // also shuts it.
        child(ACTION_)->setVisible(phase == Widget::Phase::Began);
    }
}
