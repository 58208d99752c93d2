#pragma once

#include "framework/ObjectLayer.h"

/// The hungry pupil, closer.
class LeverStr final : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "LeverStr.csb";

    static LeverStr* create() { return engine::create<LeverStr>(); }
    bool init();

private:
    /// Takes the soba back to the lever, which serves it.
    void close();
};
