#pragma once

#include <memory>

#include "engine/resources/Bitmap.h"

namespace engine {

/// Draws the stage without a window, exactly as the window would.
class Camera {
public:
    Camera();
    ~Camera();

    Bitmap shoot();

private:
    struct Darkroom;
    std::unique_ptr<Darkroom> darkroom_;
};

}  // namespace engine
