#pragma once

#include "framework/PictureView.h"

/// The chair foot with two rings of tape.
class ChairFoot2 final : public PictureView<ChairFoot2> {
public:
    static constexpr auto LAYER_NAME = "ChairFoot2.csb";
};
