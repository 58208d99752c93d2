#pragma once

#include "framework/ObjectLayer.h"

/// The gong. The hammer is spent only once there is a kangaroo to call into the ring.
class Gong final : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "Gong.csb";

    static Gong* create() { return engine::create<Gong>(); }
    bool init();

private:
    void strike();
    /// Goes all the way back to the room.
    void close();
};
