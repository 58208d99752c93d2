/*
 * Runs the bar of collected items. The records say what is owned and used, the slots what is
 * displayed, and `currentItemType` what is selected. `init` fills the slots from the records;
 * afterwards `addItem` and `removeItem` change both sides and save. A tap goes through
 * `showButton`, which selects the item first and opens its close-up on a further tap.
 */
#include "items/ItemListLayer.h"

#include <algorithm>

#include "Manager/CsvManager.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Manager/SceneManager.h"
#include "Manager/Verbs.h"
#include "constants/Constants.h"
#include "data/Item.h"
#include "screens/MenuLayer.h"

namespace Name = Constants::ItemListLayer;

namespace {

constexpr int UNSELECTED = 64;

Item* recordOf(ItemType type) {
    return ItemManager::getInstance()->getItem(type);
}

bool isCloseUpOpen() {
    return GameManager::getInstance()->isItemViewLayer();
}

}  // namespace

void ItemListLayer::Slot::hold(ItemType type) {
    button->setTag(static_cast<int>(type));
    button->setVisible(type != ItemType::NONE);
    // A new item starts out unselected, even if the slot's last one was selected.
    image->setOpacity(UNSELECTED);
    loadImage();
}

void ItemListLayer::Slot::loadImage() {
    const bool isEmpty = item() == ItemType::NONE;
    image->setImage(isEmpty ? Constants::ImageFileName::CLEAR
                            : ItemManager::getItemFileName(item()) + ".png");
}

bool ItemListLayer::init() {
    if (!BaseLayer::init(Color::CLEAR)) return false;
    Node* itemList = addSceneFile(Name::NAME)->child(Name::ITEMLIST);
    setSize(itemList->size());

    for (int index = 0; index < slotCount; ++index) {
        Button* button = itemList->child<Button>(Name::ITEM(index + 1));
        slots[index] = {button, button->child<Widget>(Name::IMAGE)};
        // Slots must be emptied before `setItems`, because `addItem` looks for one that holds
        // `NONE`.
        slots[index].hold(ItemType::NONE);
        setupItemBtn(index);
    }
    menuButton = itemList->child<Button>(Name::MENU);
    setWidgetEvent(menuButton, [] { SceneManager::getInstance()->addToScene(MenuLayer::create()); });
    setItems();
    return true;
}

void ItemListLayer::setItems() {
    for (const Item* item : allRecords<Item>()) {
        // Used items stay marked as got, so both flags are needed to tell what is still in hand.
        if (!item->isGet() || item->isUse() || !goesIntoBar(item->getType())) continue;
        engine::log::debug("%d", item->getItemId());
        // Passing false keeps a close-up from popping up for each restored item.
        addItem(item->getType(), false);
    }
}

void ItemListLayer::addItem(ItemType type, bool show) {
    // Recorded and saved before a slot is sought, so an item that finds the bar full still counts
    // as got.
    recordOf(type)->obtainItem();
    CsvManager::getInstance()->saveAll();

    const auto slot = std::ranges::find(slots, ItemType::NONE, &Slot::item);
    // An item that already has a slot does not get a second one.
    if (slot == slots.end() || getItemButton(type)) return;
    slot->hold(type);
    // The item is in the bar by now; only the close-up and its sound are left out when another
    // close-up is open.
    if (!show || isCloseUpOpen()) return;
    showItemViewLayer(type);
    playSound(Sound::ITEM_GET);
}

void ItemListLayer::removeItem(ItemType type, bool use) {
    // Done before the slot is sought, so that an item on its way out can no longer count as
    // selected.
    if (currentItemType == type) currentItemType = ItemType::NONE;
    const auto slot = std::ranges::find(slots, type, &Slot::item);
    if (slot == slots.end()) return;
    slot->hold(ItemType::NONE);
    // With `use` false, only the slot is emptied. The record stays unused, so `setItems` would
    // bring the item back the next time a bar is built.
    if (!use) return;
    recordOf(type)->use();
    CsvManager::getInstance()->saveAll();
}

int ItemListLayer::getCurrentItemCount() const {
    return slotCount - std::ranges::count(slots, ItemType::NONE, &Slot::item);
}

Button* ItemListLayer::getItemButton(ItemType type) const {
    const auto slot = std::ranges::find(slots, type, &Slot::item);
    return slot == slots.end() ? nullptr : slot->button;
}

Vec2 ItemListLayer::getItemPosition(ItemType type) const {
    const Button* button = getItemButton(type);
    // An item without a slot gets the menu button's position, so callers always have a point to
    // work with.
    return (button ? button : menuButton)->position();
}

void ItemListLayer::showItemViewLayer(ItemType type) {
    itemViewLayer = ItemViewLayer::createWithItemType(type);
    SceneManager::getInstance()->addToScene(itemViewLayer);
}

void ItemListLayer::closeItemViewLayer() {
    if (itemViewLayer) itemViewLayer->close();
}

void ItemListLayer::loadTexture() {
    for (Slot& slot : slots) slot.loadImage();
}

void ItemListLayer::setVisible(ItemType type, bool visible) {
    Button* button = getItemButton(type);
    // Returning when nothing changes matters: going on would drop the selection of an item that
    // merely stays visible.
    if (!button || button->isVisible() == visible) return;
    button->setVisible(visible);
    if (type != currentItemType) return;
    for (const Slot& slot : slots) slot.button->setOpacity(UNSELECTED);
    currentItemType = ItemType::NONE;
}

void ItemListLayer::setupItemBtn(int index) {
    slots[index].button->onTouch([this, index](Widget::Phase phase) {
        // A cancelled touch counts as a tap too.
        const bool isReleased = phase == Widget::Phase::Ended || phase == Widget::Phase::Cancelled;
        if (isReleased && slots[index].item() != ItemType::NONE) showButton(index);
    });
}

void ItemListLayer::showButton(int index) {
    // The picture's opacity doubles as the mark of selection: a dimmed one is selected by this
    // tap, an opaque one goes on to its close-up.
    if (!slots[index].image->isOpaque()) return select(index);

    const ItemType item = currentItemType = slots[index].item();
    if (!isCloseUpOpen()) return showItemViewLayer(item);
    // An animal's close-up is not the bar's to close.
    if (!itemViewLayer || itemViewLayer->getItemType() == item) return;

    blockTouches(0.5);
    itemViewLayer->close();
    // Waits until the old close-up has had its time to close. The item is captured by value, so
    // the slot may change meanwhile.
    run(after(ItemViewLayer::CLOSE_SECONDS, [this, item] { showItemViewLayer(item); }));
}

void ItemListLayer::select(int index) {
    // Goes over every slot, so that selecting one dims whichever was selected before.
    for (int each = 0; each < slotCount; ++each)
        slots[each].image->setOpacity(each == index ? OPAQUE : UNSELECTED);
    playSound(Sound::YES_BTN, 0.5);
    currentItemType = slots[index].item();
}
