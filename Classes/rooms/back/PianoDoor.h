#pragma once

#include "framework/Door.h"

/// The door to the ring room, which the key opens.
class PianoDoor final : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "PianoDoor.csb";

    static PianoDoor* create() { return engine::create<PianoDoor>(); }
    bool init();
    void loadLayer() override;
    /// Once it has turned, the key stays in the lock, and every picture of the door shows it there.
    static bool isKeyInLock() { return isUsed(ItemType::KEY); }

private:
    void open() { door.open(); }

    Door door;
};
