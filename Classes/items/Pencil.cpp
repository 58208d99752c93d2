/*
 * Makes the pencil from its two parts, with one on view and the other selected. sharpen sets
 * itemType at once, which makes canRemove refuse further taps, and exchanges the items later.
 */
#include "items/Pencil.h"

#include "Manager/ItemManager.h"
#include "Manager/Verbs.h"
#include "constants/ObjectConstants.h"

bool Pencil::initWithItemType(ItemType type) {
    if (!initItem(type)) return false;
    sharpening = addSceneFile(LAYER_NAME)->child(ObjectName::OBJ);
    setWidgetEvent(this, [this] {
        if (canRemove()) sharpen();
    });
    return true;
}

bool Pencil::canRemove() const {
    if (isUsed(ItemType::SHARPENER)) return false;
    return (itemType == ItemType::BROKEN_PENCIL && isSelected(ItemType::SHARPENER)) ||
           (itemType == ItemType::SHARPENER && isSelected(ItemType::BROKEN_PENCIL));
}

void Pencil::sharpen() {
    playSound(Sound::GREATE);
    ignoreInput(3);
    itemType = ItemType::PENCIL;
    sharpening->run(sequence(fadeIn(1), delay(1), fadeOut(1)));
    // The overlay is fully opaque from second 1 to second 2, so at 1.5 the picture changes
    // underneath it.
    run(after(1.5, [this] {
        exchange({ItemType::SHARPENER, ItemType::BROKEN_PENCIL}, ItemType::PENCIL);
        setImage(ItemManager::getItemFileName(ItemType::PENCIL));
    }));
}
