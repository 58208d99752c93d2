#pragma once

#include "framework/ObjectLayer.h"

/// The hi-hat, with the brush between its cymbals. They stay open only under the dumbbell.
class HiHat final : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "HiHat.csb";

    static HiHat* create() { return engine::create<HiHat>(); }
    bool init();
    void loadLayer() override;

private:
    void setPedalDown(bool down);
    /// Puts the dumbbell on the pedal.
    void action();

    Widget* dumbbell = nullptr;
    Widget* cymbals = nullptr;
    Widget* brush = nullptr;
};
