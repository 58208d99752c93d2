#pragma once

#include "items/ItemLayer.h"

/// A remote control. The first must be turned over, opened and given its battery before it can be pressed.
class Remocon final : public ItemLayer {
public:
    static constexpr auto LAYER_NAME = "Remocon.csb";

    static Remocon* createWithItemType(ItemType type) {
        return engine::createWith<Remocon>(&Remocon::initWithItemType, type);
    }
    bool initWithItemType(ItemType type);

private:
    void handleTap();
    void addBattery();
    void action();

    Node* back = nullptr;
    Node* battery = nullptr;
    Node* open = nullptr;
};
