#pragma once

#include "framework/ObjectLayer.h"

/// The inkstone, which takes the ink and then the brush.
class PenmanshipInk final : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "PenmanshipInk.csb";

    static PenmanshipInk* create() { return engine::create<PenmanshipInk>(); }
    bool init();
    void loadLayer() override;

private:
    /// Dips the brush and goes back to the desk, which then writes.
    void close();

    Widget* ink = nullptr;
};
