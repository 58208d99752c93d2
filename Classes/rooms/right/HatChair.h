#pragma once

#include "framework/Door.h"

/// The chair with the hat, under which lies the cutter.
class HatChair final : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "HatChair.csb";

    static HatChair* create() { return engine::create<HatChair>(); }
    bool init();

private:
    void open() { hat.open(); }
    void close() { hat.close(); }

    Door hat;
};
