#pragma once

#include "Common/BaseLayer.h"

/// Darkens the screen behind a circling trail of stars, and keeps the player out, while the game is busy.
class IndicatorLayer final : public BaseLayer {
public:
    static IndicatorLayer* create() { return engine::create<IndicatorLayer>(); }
    bool init();

    void startAnimation();
    void stopAnimation();

private:
    Weak<Node> particle;
};
