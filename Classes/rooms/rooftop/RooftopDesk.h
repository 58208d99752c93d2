#pragma once

#include "framework/ObjectLayer.h"

/// The desk with the fishing rod.
class RooftopDesk final : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "RooftopDesk.csb";

    static RooftopDesk* create() { return engine::create<RooftopDesk>(); }
    bool init();
};
