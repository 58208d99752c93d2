#pragma once

#include "Common/Prelude.h"
#include "Manager/ItemType.h"

/// The picture of an item that does something when it is tapped in its close-up.
class ItemLayer : public Widget {
public:
    static ItemLayer* create() { return engine::create<ItemLayer>(); }
    bool init();

    /// What the picture stands for by now.
    ItemType getItemType() const { return itemType; }
    /// Lays a node over the picture, and reveals it after half a second.
    void setRootNode(Node* node);

protected:
    bool initItem(ItemType type);
    /// Lays a scene file over the picture.
    Node* addSceneFile(const char* name);
    /// Unlike a layer's, it pays no heed to `GameManager::isTouch`.
    static void setWidgetEvent(Widget* widget, Callback onTap) { widget->onTap(std::move(onTap)); }
    /// Fades over to another picture, which takes a second without input.
    void changeTexture(const std::string& fileName, Callback done);

    ItemType itemType = ItemType::NONE;
};
