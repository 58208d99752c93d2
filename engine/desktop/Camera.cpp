/*
 * Takes pictures of the stage with no window, through SDL's software renderer.
 */
#include "engine/desktop/Camera.h"

#include "engine/desktop/Renderer.h"
#include "engine/scene/Stage.h"

namespace engine {

// The order of the members matters: the later ones build on the earlier, and are destroyed before
// them.
struct Camera::Darkroom {
    SdlPtr<SDL_Surface> unseen{SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGB888)};
    SdlPtr<SDL_Renderer> software{SDL_CreateSoftwareRenderer(unseen.get())};
    Renderer renderer{software.get(), stage().canvas()};
};

Camera::Camera() : darkroom_(std::make_unique<Darkroom>()) {}
Camera::~Camera() = default;

Bitmap Camera::shoot() {
    return darkroom_->renderer.capture();
}

}  // namespace engine
