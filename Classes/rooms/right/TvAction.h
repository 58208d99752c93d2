#pragma once

#include "framework/ActionOverlay.h"

/// The second remote switches the television on, and a bout begins.
class TvAction final : public ActionOverlay {
public:
    static constexpr auto LAYER_NAME = "Tv.csb";

    static TvAction* create() { return engine::create<TvAction>(); }
    bool init();

private:
    void showParticle(Vec2 position);
    void start();

    Node* display = nullptr;
};
