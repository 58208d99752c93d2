#pragma once

#include "framework/ObjectLayer.h"

/// The side of the desk, whose digits the lowered screen hides.
class DeskSide final : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "DeskSide.csb";

    static DeskSide* create() { return engine::create<DeskSide>(); }
    bool init();
};
