#pragma once

#include "framework/ObjectLayer.h"

/// The open window, past which a paper plane circles until the net catches it.
class Blind final : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "Blind.csb";

    static Blind* create() { return engine::create<Blind>(); }
    bool init();
    void loadLayer() override;
    void update(float seconds) override;

private:
    void startJumping();
    void catchPlane();

    Widget* plane = nullptr;
    Widget* net = nullptr;
    Widget* animal = nullptr;
};
