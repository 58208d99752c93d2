#pragma once

#include "framework/PictureView.h"

/// The smallest whole close-up, to start a new one from.
class SampleLayer final : public PictureView<SampleLayer> {
public:
    static constexpr auto LAYER_NAME = "SampleLayer.csb";
};
