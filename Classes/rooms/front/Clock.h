#pragma once

#include "framework/PictureView.h"

/// The wall clock, which has lost its hands.
class Clock final : public PictureView<Clock> {
public:
    static constexpr auto LAYER_NAME = "Clock.csb";
};
