#pragma once

#include "framework/PictureView.h"

/// The chair foot with one ring of tape.
class ChairFoot1 final : public PictureView<ChairFoot1> {
public:
    static constexpr auto LAYER_NAME = "ChairFoot1.csb";
};
