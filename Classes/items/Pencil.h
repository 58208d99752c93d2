#pragma once

#include "items/ItemLayer.h"

/// The broken pencil and the sharpener: tapping either with the other selected makes the pencil.
class Pencil final : public ItemLayer {
public:
    static constexpr auto LAYER_NAME = "Pencil.csb";

    static Pencil* createWithItemType(ItemType type) {
        return engine::createWith<Pencil>(&Pencil::initWithItemType, type);
    }
    bool initWithItemType(ItemType type);

private:
    bool canRemove() const;
    void sharpen();

    Node* sharpening = nullptr;
};
