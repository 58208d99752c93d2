#pragma once

#include "framework/ObjectLayer.h"
#include "framework/Shows.h"

/// The organ, two of whose keys dip in step with the portrait above it.
class Organ final : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "Organ.csb";

    static Organ* create() { return engine::create<Organ>(); }
    bool init();
    void loadLayer() override;

private:
    void action();

    ClueSteps hintKeys;
};
