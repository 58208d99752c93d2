#pragma once

#include "framework/PictureView.h"

/// Three stamped erasers on the calligraphy desk.
class ShujiEraser final : public PictureView<ShujiEraser> {
public:
    static constexpr auto LAYER_NAME = "ShujiEraser.csb";
};
