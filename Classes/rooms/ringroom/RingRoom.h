#pragma once

#include "framework/ObjectLayer.h"

/// The room with the boxing ring, the gong and the feed bucket.
class RingRoom final : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "RingRoom.csb";

    static RingRoom* create() { return engine::create<RingRoom>(); }
    bool init();
    void loadLayer() override;

private:
    /// Opens another close-up, during which the boxers get back on their feet.
    void lookAway(ObjectLayer* view);
    void findDog();

    Widget* bucket = nullptr;
    Widget* dog = nullptr;
};
