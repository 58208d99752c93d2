/*
 * Declares the page where using the key starts a timed turn and then leaves.
 */
#pragma once

#include "framework/ObjectLayer.h"

/// The keyhole.
class DoorHole final : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "DoorHole.csb";

    static DoorHole* create() { return engine::create<DoorHole>(); }
    bool init();

private:
    void turnKey();
    void close();
};
