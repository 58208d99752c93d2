/*
 * Looks up item records and picture names, and forwards what concerns held items to the
 * ItemListLayer of the current GameScene. The records are loaded once, in the constructor, and
 * then served by position. The bar is asked for anew in each call, because it belongs to the scene
 * and may be gone by the next one. Adding and removing change bar and progress through that layer,
 * and `exchangeItems` wraps several such calls in one write of CsvManager.
 */
#include "Manager/ItemManager.h"

#include "Common/Common.h"
#include "Manager/CsvManager.h"
#include "data/Item.h"
#include "framework/GameScene.h"
#include "items/ItemListLayer.h"

// Defined here, like the destructor, because the header only declares Item, while a vector of
// `Ref<Item>` needs the whole type to build and destroy its elements.
ItemManager::ItemManager() : items(allRecords<Item>()) {}
ItemManager::~ItemManager() = default;

Item* ItemManager::getItem(ItemType type) const {
    // The position is the id less 1001, which relies on rows that start at BATTERY and follow on
    // without a gap: PENCIL, 1026, is at 25. NONE gives -1001, which becomes a huge `size_t`, and
    // BLUE_KANGAROO, 1101, gives 100; an index past the end of the list falls back to a lookup by
    // id.
    const size_t index = static_cast<int>(type) - static_cast<int>(ItemType::BATTERY);
    return index < items.size() ? items[index].get() : Item::createWithId(Vesk::Common::to_string(type));
}

std::string ItemManager::getItemFileName(ItemType type) {
    switch (type) {
        case ItemType::NONE: return "";
        case ItemType::BATTERY: return "Battery.JPG";
        case ItemType::BROOM: return "brush.jpg";
        case ItemType::CUTTER: return "Cutter.JPG";
        case ItemType::DUMBBELL: return "Dumbbell.JPG";
        case ItemType::FISH: return "Fish.JPG";
        case ItemType::FISHING_ROD: return "FishingRod.JPG";
        case ItemType::GLOVE: return "Glove.JPG";
        case ItemType::HAMMER: return "Hammer.JPG";
        case ItemType::KEY: return "Key.JPG";
        case ItemType::NET: return "Net.JPG";
        case ItemType::PAPER: return "Paper.JPG";
        case ItemType::PAPER_PLANE: return "PaperAirplane.JPG";
        case ItemType::PHONE: return "Phone_item.JPG";
        case ItemType::REMOTE: return "Remocon.JPG";
        case ItemType::SCORE: return "Score_item.JPG";
        case ItemType::SOBA: return "Soba.JPG";
        case ItemType::DIRTY_ERASER: return "Cleaner_dirty_item.JPG";
        case ItemType::CLEAN_ERASER: return "Cleaner_clean_item.JPG";
        case ItemType::INK: return "Ink.jpg";
        case ItemType::WRITING_BRUSH: return "Fude.jpg";
        case ItemType::CHALK: return "Chalk.jpg";
        case ItemType::SCREWDRIVER: return "Driver.jpg";
        case ItemType::BROKEN_PENCIL: return "Pencil_break.JPG";
        case ItemType::BASKETBALL: return "Basketball.JPG";
        case ItemType::SHARPENER: return "Sharpener.jpg";
        case ItemType::PENCIL: return "pencil.jpg";
        case ItemType::SECOND_SCORE: return "Score2.jpg";
        case ItemType::SECOND_BROOM: return "brush.jpg";
        case ItemType::BONE: return "Bone.png";
        case ItemType::SECOND_REMOTE: return "Remocon.JPG";
        case ItemType::BLUE_KANGAROO: return "Kangaroo_blue_item.jpg";
        case ItemType::RED_KANGAROO: return "Kangaroo_red_item.jpg";
        case ItemType::RABBIT: return "rabbit.jpg";
        case ItemType::MOUSE: return "ItemMouse.jpg";
        case ItemType::SQUIRREL: return "squirrel.jpg";
        case ItemType::CAT: return "cat_item.jpg";
        case ItemType::DOG: return "dog.jpg";
        case ItemType::PENGUIN: return "penguin_item.jpg";
    }
    // Reached only by a value that no case names; leaving out `default` lets the compiler warn
    // when a new type has no picture.
    return "bonus.jpg";
}

ItemListLayer* ItemManager::getItemListLayer() const {
    const GameScene* scene = GameScene::current();
    return scene ? scene->getItemListLayer() : nullptr;
}

void ItemManager::addItem(ItemType type) {
    if (auto* bar = getItemListLayer()) bar->addItem(type, true);
}

void ItemManager::removeItem(ItemType type) {
    if (auto* bar = getItemListLayer()) bar->removeItem(type, true);
}

void ItemManager::exchangeItems(std::initializer_list<ItemType> spent, ItemType gained) {
    CsvManager::getInstance()->saveAsOne([&] {
        for (const ItemType type : spent) removeItem(type);
        addItem(gained);
    });
}

void ItemManager::removeForItemListLayer(ItemType type) {
    if (auto* bar = getItemListLayer()) bar->removeItem(type, false);
}

ItemType ItemManager::getCurrentItemType() const {
    const auto* bar = getItemListLayer();
    return bar ? bar->getCurrentItemType() : ItemType::NONE;
}

int ItemManager::getCurrentItemCount() const {
    const auto* bar = getItemListLayer();
    return bar ? bar->getCurrentItemCount() : 0;
}

Vec2 ItemManager::getItemPosition(ItemType type) const {
    const auto* bar = getItemListLayer();
    // Without a bar this is the origin, which a caller cannot tell from a real position there.
    return bar ? bar->getItemPosition(type) : Vec2{};
}

void ItemManager::loadTexture() {
    if (auto* bar = getItemListLayer()) bar->loadTexture();
}

void ItemManager::showItemViewLayer(ItemType type) {
    if (auto* bar = getItemListLayer()) bar->showItemViewLayer(type);
}

void ItemManager::closeItemViewLayer() {
    if (auto* bar = getItemListLayer()) bar->closeItemViewLayer();
}

void ItemManager::setVisible(ItemType type, bool visible) {
    if (auto* bar = getItemListLayer()) bar->setVisible(type, visible);
}
