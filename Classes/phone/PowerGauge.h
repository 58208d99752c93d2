#pragma once

#include "Common/Prelude.h"

/// An upright gauge, which a black cover bares from the bottom as the power rises.
class PowerGauge : public engine::Sprite {
public:
    static constexpr int FULL_POWER = 100;

    static PowerGauge* create() { return engine::create<PowerGauge>(); }
    bool init();
    void setPower(int power);

private:
    void createBlackLayer();

    Node* blackCover = nullptr;
};
