#pragma once

#include <SDL.h>

#include "engine/resources/Bitmap.h"

namespace engine {

/// Copies the surface and frees it; empty for none.
Bitmap adoptSurface(SDL_Surface* surface);

}  // namespace engine
