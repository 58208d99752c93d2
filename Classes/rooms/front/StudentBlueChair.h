#pragma once

#include "framework/PictureView.h"

/// The round-backed chair and its stickers.
class StudentBlueChair final : public PictureView<StudentBlueChair> {
public:
    static constexpr auto LAYER_NAME = "StudentBlueChair.csb";
};
