#pragma once

#include "framework/ObjectLayer.h"

/// The bucket and its fish, and later the mouse.
class Bucket final : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "Bucket.csb";

    static Bucket* create() { return engine::create<Bucket>(); }
    bool init();

private:
    /// Takes the rod back to the pupil, who then fishes.
    void close();
};
