#pragma once

#include "framework/Door.h"

/// The door to the roof, which a ball through the hoop above it opens.
class BasketDoor final : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "BasketDoor.csb";

    static BasketDoor* create() { return engine::create<BasketDoor>(); }
    bool init();
    void loadLayer() override;

private:
    void open() { door.open(); }
    void shoot();

    Door door;
    Widget* goal = nullptr;
};
