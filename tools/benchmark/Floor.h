#pragma once

#include "engine/desktop/Sdl.h"

/// The least that any game costs: a bare SDL window, as large as ours, with one full picture and 20 sprites.
class Floor {
public:
    Floor();
    void frame();

private:
    engine::SdlPtr<SDL_Window> window_;
    engine::SdlPtr<SDL_Renderer> renderer_;
    engine::SdlPtr<SDL_Texture> picture_, sprite_;
    int frames_ = 0;
};
