#pragma once

#include "Manager/ItemType.h"
#include "Manager/Manager.h"

class Item;
class ItemListLayer;

/// The item records, their pictures, and the way to the item bar. Outside the play scene there is no bar,
/// and what would go to it does nothing.
class ItemManager : public Manager<ItemManager> {
public:
    using ItemType = ::ItemType;

    ItemManager();
    ~ItemManager() override;

    Item* getItem(ItemType type) const;
    static std::string getItemFileName(ItemType type);

    ItemListLayer* getItemListLayer() const;
    /// Marks the item got, saves, puts it into the bar and shows it.
    void addItem(ItemType type);
    /// Takes a held item out of the bar, marks it used and saves.
    void removeItem(ItemType type);
    /// Removes some items and adds another in one write, so that a crash cannot lose both.
    void exchangeItems(std::initializer_list<ItemType> spent, ItemType gained);
    void removeForItemListLayer(ItemType type);

    /// The selected item.
    ItemType getCurrentItemType() const;
    int getCurrentItemCount() const;
    engine::Vec2 getItemPosition(ItemType type) const;
    void loadTexture();
    void showItemViewLayer(ItemType type);
    void closeItemViewLayer();
    void setVisible(ItemType type, bool visible);

private:
    std::vector<engine::Ref<Item>> items;
};
