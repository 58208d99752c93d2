#pragma once

#include "framework/PictureView.h"

/// The chair foot with four rings of tape.
class ChairFoot4 final : public PictureView<ChairFoot4> {
public:
    static constexpr auto LAYER_NAME = "ChairFoot4.csb";
};
