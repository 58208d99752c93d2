#pragma once

#include "framework/PictureView.h"

/// The square-backed chair and its stickers.
class StudentYellowChair final : public PictureView<StudentYellowChair> {
public:
    static constexpr auto LAYER_NAME = "StudentYellowChair.csb";
};
