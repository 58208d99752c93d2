#pragma once

#include "framework/ObjectLayer.h"

/// The upturned chair, whose four feet can be looked at.
class BackChair final : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "BackChair.csb";

    static BackChair* create() { return engine::create<BackChair>(); }
    bool init();
};
