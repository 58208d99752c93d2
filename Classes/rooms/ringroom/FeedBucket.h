#pragma once

#include "framework/ObjectLayer.h"

/// The feed bucket: the fish in it lures the cat, and the bone the dog.
class FeedBucket final : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "FeedBucket.csb";

    static FeedBucket* create() { return engine::create<FeedBucket>(); }
    bool init();
    void loadLayer() override;
};
