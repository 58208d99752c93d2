#pragma once

#include "framework/PictureView.h"

/// Five cloths on the rail in the tall locker.
class DustCloth final : public PictureView<DustCloth> {
public:
    static constexpr auto LAYER_NAME = "DustCloth.csb";
};
