#pragma once

#include "framework/PictureView.h"

/// The chair foot with three rings of tape.
class ChairFoot3 final : public PictureView<ChairFoot3> {
public:
    static constexpr auto LAYER_NAME = "ChairFoot3.csb";
};
