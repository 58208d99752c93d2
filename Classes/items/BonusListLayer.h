#pragma once

#include "Common/BaseLayer.h"
#include "Manager/ItemType.h"

/// Counts the animals of the bonus phase, and ends the phase with the last.
class BonusListLayer final : public BaseLayer {
public:
    /// A hiding place goes by the id of its animal.
    using LocationType = ItemType;
    static constexpr int gingerTotal = 8;

    static BonusListLayer* create() { return engine::create<BonusListLayer>(); }
    bool init();

    void addGinger(LocationType location);
    static int getGingerCount();

private:
    void showCount();
    static void endPhase();

    Widget* countImage = nullptr;
};
