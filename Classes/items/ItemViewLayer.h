#pragma once

#include "Common/BaseLayer.h"
#include "Manager/ItemType.h"

/// One item, large. It covers everything but the header, so the bar can still be used.
class ItemViewLayer final : public BaseLayer {
public:
    static constexpr float CLOSE_SECONDS = 0.2f;

    static ItemViewLayer* createWithItemType(ItemType type);
    ItemViewLayer();
    ~ItemViewLayer() override;
    bool initWithItemType(ItemType type);

    /// Flies to the item's slot, and goes.
    void close();
    ItemType getItemType() const { return itemType; }

private:
    static Node* createItem(ItemType type);

    ItemType itemType = ItemType::NONE;
    Node* itemNode = nullptr;
    Node* popupImage = nullptr;
};
