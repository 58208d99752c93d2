#pragma once

#include "framework/ObjectLayer.h"

/// The pupil who holds out the hammer.
class StudentRed final : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "StudentRed.csb";

    static StudentRed* create() { return engine::create<StudentRed>(); }
    bool init();
};
