#pragma once

#include "framework/ObjectLayer.h"

/// The two pupils on the roof.
class RooftopStudent final : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "RooftopStudent.csb";

    static RooftopStudent* create() { return engine::create<RooftopStudent>(); }
    bool init();
    void loadLayer() override;
};
