#pragma once

#include "framework/ObjectLayer.h"

/// The roof, with a hi-hat, a desk and two pupils.
class Rooftop final : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "Rooftop.csb";

    static Rooftop* create() { return engine::create<Rooftop>(); }
    bool init();
    void loadLayer() override;
};
