#include "items/PaperAirplane.h"

#include "Manager/ItemManager.h"
#include "Manager/Verbs.h"

bool PaperAirplane::initWithItemType(ItemType type) {
    if (!initItem(type)) return false;
    setWidgetEvent(this, [this] {
        if (itemType == ItemType::PAPER_PLANE) unfold();
    });
    return true;
}

void PaperAirplane::unfold() {
    exchange({ItemType::PAPER_PLANE}, ItemType::PAPER);
    changeTexture(ItemManager::getItemFileName(ItemType::PAPER), [this] { itemType = ItemType::PAPER; });
}
