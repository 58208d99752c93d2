/*
 * Draws the gauge by shrinking a black cover over a full picture, so more power means less cover.
 */
#include "phone/PowerGauge.h"

#include <algorithm>

#include "constants/Constants.h"

bool PowerGauge::init() {
    setImage(Constants::ImageFileName::GAUGE);
    setPosition({30, 400});
    // Reads `size()` before `setSize` changes it, so the order matters.
    createBlackLayer();
    setSize({40, 450});
    setScale(0.8);
    return true;
}

void PowerGauge::createBlackLayer() {
    constexpr float MARGIN = 5;
    const auto [width, height] = size();
    blackCover = engine::make<engine::ColorLayer>(Color::BLACK);
    // Anchored at its top edge, so scaling draws the cover upwards.
    blackCover->setAnchor({0.5, 1});
    blackCover->setPosition({width / 2, height - MARGIN});
    blackCover->setSize({width - 2 * MARGIN, height - 2 * MARGIN});
    addChild(blackCover);
}

void PowerGauge::setPower(int power) {
    // Power 30 leaves 70, a scale of 0.7; 120 is capped and leaves 0.
    const float missing = FULL_POWER - std::min(power, FULL_POWER);
    blackCover->setScale({1, missing / FULL_POWER});
}
