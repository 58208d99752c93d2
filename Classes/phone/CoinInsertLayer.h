#pragma once

#include "framework/ObjectLayer.h"

/// An arcade machine's coin slot. Nothing opens it, and it takes no coin.
class CoinInsertLayer final : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "CoinInsertLayer.csb";

    static CoinInsertLayer* create() { return engine::create<CoinInsertLayer>(); }
    bool init();
    void runAnimation(ItemType) {}
    using ObjectLayer::close;
    void close() { leaveAfter(1); }
};
