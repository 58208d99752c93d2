/*
 * Takes the ink on a tap, then the brush once the ink shows. Using the brush up here is what the
 * desk's loadLayer() reads as its cue to write.
 */
#include "rooms/front/PenmanshipInk.h"

using namespace ObjectName;

bool PenmanshipInk::init() {
    if (!loadPage(LAYER_NAME)) return false;
    ink = child(INC);

    setWidgetEvent(page(), [this] {
        if (isSelected(ItemType::INK)) return place(ItemType::INK, ink);
        if (isSelected(ItemType::WRITING_BRUSH) && ink->isOpaque()) close();
    });
    return present();
}

void PenmanshipInk::loadLayer() {
    child(PEN)->setOpaque(isUsed(ItemType::WRITING_BRUSH));
    ink->setOpaque(isUsed(ItemType::INK));
}

void PenmanshipInk::close() {
    blockTouches(2);
    useUp(ItemType::WRITING_BRUSH);
    leaveAfter(0.2);
}
