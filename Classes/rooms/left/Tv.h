#pragma once

#include "framework/ObjectLayer.h"

/// The television, which shows its bout again each time.
class Tv final : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "Tv.csb";

    static Tv* create() { return engine::create<Tv>(); }
    bool init();

private:
    void showParticle(Vec2 position);
    void start();
    /// The end of the bout.
    void close();

    Node* display = nullptr;
};
