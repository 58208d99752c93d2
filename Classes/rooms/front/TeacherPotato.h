#pragma once

#include "framework/PictureView.h"

/// The teacher's tray of sprouting potatoes.
class TeacherPotato final : public PictureView<TeacherPotato> {
public:
    static constexpr auto LAYER_NAME = "TeacherPotato.csb";
};
