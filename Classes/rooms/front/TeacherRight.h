#pragma once

#include "framework/PictureView.h"

/// The teacher beside what he has written.
class TeacherRight final : public PictureView<TeacherRight> {
public:
    static constexpr auto LAYER_NAME = "TeacherRight.csb";
};
