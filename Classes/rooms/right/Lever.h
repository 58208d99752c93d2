#pragma once

#include "framework/ObjectLayer.h"

/// The pupil at the lever, too hungry to pull it until he has had his soba.
class Lever final : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "Lever.csb";

    static Lever* create() { return engine::create<Lever>(); }
    bool init();
    void loadLayer() override;

private:
    void showParticle(Vec2 position);
    void giveSoba();
    void leverAction();
    /// The pull has worked: shows the screen going up.
    void close();

    Widget* soba = nullptr;
    bool isPulled = false;
};
