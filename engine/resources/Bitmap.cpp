/*
 * Turns image files into ARGB pixels and writes them back as PNG, through SDL surfaces. decode
 * loads a surface and gives it to adoptSurface, which frees it; writePng goes the other way
 * without copying. Failure shows as an empty bitmap or false.
 */
#include "engine/resources/Bitmap.h"

#include <SDL_image.h>

#include <mutex>

#include "engine/core/Log.h"
#include "engine/resources/Surface.h"

namespace engine {

Bitmap adoptSurface(SDL_Surface* surface) {
    // A palette format has no alpha mask even when some of its colours are transparent, so opaque
    // below would come out wrong without this conversion.
    if (surface && surface->format->palette) {
        SDL_Surface* direct = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(surface);
        surface = direct;
    }
    if (!surface) return {};
    Bitmap bitmap{surface->w, surface->h, std::vector<uint32_t>(size_t(surface->w) * surface->h),
                  surface->format->Amask == 0};
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), bitmap.width * 4);
    SDL_FreeSurface(surface);
    return bitmap;
}

Bitmap Bitmap::decode(const std::string& path) {
    // The codecs start themselves on first use, which two threads must not both do.
    static std::once_flag started;
    std::call_once(started, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });

    SDL_Surface* surface = IMG_Load(path.c_str());
    if (!surface) log::error("damaged image %s: %s", path.c_str(), IMG_GetError());
    return adoptSurface(surface);
}

bool Bitmap::writePng(const std::string& path) const {
    // The surface borrows pixels, which must outlive it; freeing it leaves them alone.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(pixels.data()), width, height, 32, width * 4,
                                           opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888);
    const bool written = surface && IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return written;
}

}  // namespace engine
