#pragma once

#include "framework/PictureView.h"

/// The puzzle cube in the box.
class Cube final : public PictureView<Cube> {
public:
    static constexpr auto LAYER_NAME = "Cube.csb";
};
