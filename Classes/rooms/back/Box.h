#pragma once

#include "framework/ObjectLayer.h"

/// The taped box, which holds the ink and later the cube.
class Box final : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "Box.csb";

    static Box* create() { return engine::create<Box>(); }
    bool init();
    void loadLayer() override;

private:
    void cut();

    Widget* flaps = nullptr;
    Widget* ink = nullptr;
};
