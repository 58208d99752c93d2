#pragma once

#include "framework/PictureView.h"

/// The pupil who holds up a clock face with only the short hand.
class StudentBlack final : public PictureView<StudentBlack> {
public:
    static constexpr auto LAYER_NAME = "StudentBlack.csb";
};
