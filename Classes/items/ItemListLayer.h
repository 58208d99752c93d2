#pragma once

#include <array>

#include "Common/BaseLayer.h"
#include "items/ItemViewLayer.h"

/// The item bar and the menu button. A first tap selects an item, and a second shows it close up. The bar
/// keeps no state of its own: a new one is filled from the item table.
class ItemListLayer final : public BaseLayer {
public:
    static constexpr int slotCount = 6;

    static ItemListLayer* create() { return engine::create<ItemListLayer>(); }
    bool init();

    /// Marks the item got, saves, and puts it into the first empty slot.
    void addItem(ItemType type, bool show);
    /// Empties the item's slot; with `use`, also marks it used and saves.
    void removeItem(ItemType type, bool use);
    ItemType getCurrentItemType() const { return currentItemType; }
    int getCurrentItemCount() const;
    /// Null if the item is not held.
    Button* getItemButton(ItemType type) const;
    /// Where the item's slot stands in the bar, or else the menu button.
    Vec2 getItemPosition(ItemType type) const;

    void showItemViewLayer(ItemType type);
    void closeItemViewLayer();
    void loadTexture();
    using BaseLayer::setVisible;
    void setVisible(ItemType type, bool visible);

private:
    /// The button's tag is the item, and the image is opaque while that is selected.
    struct Slot {
        Button* button;
        Widget* image;

        ItemType item() const { return static_cast<ItemType>(button->tag()); }
        void hold(ItemType type);
        void loadImage();
    };

    void setItems();
    void setupItemBtn(int index);
    void showButton(int index);
    void select(int index);

    std::array<Slot, slotCount> slots{};
    Button* menuButton = nullptr;
    ItemType currentItemType = ItemType::NONE;
    /// The close-up that the bar opened last.
    Weak<ItemViewLayer> itemViewLayer;
};
