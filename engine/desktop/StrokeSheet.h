#pragma once

#include <span>

#include "engine/desktop/Sdl.h"
#include "engine/scene/DisplayList.h"

namespace engine {

/// Thousands of strokes as one smooth picture of the canvas's size. While a drawing only grows, each
/// stroke is painted once, however the whole is then moved or faded.
class StrokeSheet {
public:
    StrokeSheet(SDL_Renderer* renderer, Size size);

    /// The picture of exactly these strokes, in their own coordinates.
    SDL_Texture* textureOf(std::span<const Shape> strokes);

private:
    struct Mark {
        Stroke stroke;
        Color color;
    };

    /// Keeps the first `kept` marks, and paints them afresh only where the others lay.
    void takeBack(size_t kept);
    void paint(const Mark& mark, const SDL_Rect& within);
    SDL_Rect boxOf(const Mark& mark) const;

    SDL_Rect whole_;
    SDL_Rect stale_;
    SdlPtr<SDL_Texture> texture_;
    std::vector<Color> pixels_;
    std::vector<Mark> painted_;
};

}  // namespace engine
