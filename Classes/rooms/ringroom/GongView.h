#pragma once

#include "framework/ObjectLayer.h"

/// The table with the gong, and the clock face with only the long hand.
class GongView final : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "GongView.csb";

    static GongView* create() { return engine::create<GongView>(); }
    bool init();
};
