/*
 * Opens a plain window and draws the same load in each frame: the picture over the whole window,
 * then the sprites, shifted by a frame count so that the image changes. The constructor throws if
 * the display or a picture cannot be had, so frame can rely on both textures.
 */
#include "tools/benchmark/Floor.h"

#include <SDL_image.h>

#include <stdexcept>

#include "Common/BaseLayer.h"
#include "engine/desktop/Window.h"
#include "engine/resources/Files.h"

namespace {

constexpr int SPRITES = 20;
constexpr auto PICTURE = "/res/TitleScene/Images/TitleScene-title.png";
constexpr auto SPRITE = "/res/Items/Images/Basketball.JPG.png";

}  // namespace

Floor::Floor() {
    if (!engine::openDisplay()) throw std::runtime_error("the benchmark needs a display");
    const SDL_Rect size = engine::startingSize(CANVAS);
    window_.reset(
        SDL_CreateWindow("Floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.w, size.h, 0));
    renderer_ = engine::createRenderer(window_.get());
    // SDL reads this hint when a texture is made, so it has to come before the loading.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    picture_.reset(IMG_LoadTexture(renderer_.get(), (engine::executableDirectory() + PICTURE).c_str()));
    sprite_.reset(IMG_LoadTexture(renderer_.get(), (engine::executableDirectory() + SPRITE).c_str()));
    if (!picture_ || !sprite_) throw std::runtime_error(SDL_GetError());
}

void Floor::frame() {
    SDL_PumpEvents();
    SDL_RenderCopy(renderer_.get(), picture_.get(), nullptr, nullptr);
    SDL_Rect place{};
    SDL_QueryTexture(sprite_.get(), nullptr, nullptr, &place.w, &place.h);
    for (int i = 0; i < SPRITES; ++i) {
        // Each sprite stands 70 further right than the last and wraps at 400: in frame 0, i = 6
        // gives 420 % 400 = 20.
        place.x = (frames_ + 70 * i) % 400;
        place.y = 40 * i;
        SDL_RenderCopy(renderer_.get(), sprite_.get(), nullptr, &place);
    }
    SDL_RenderPresent(renderer_.get());
    ++frames_;
}
