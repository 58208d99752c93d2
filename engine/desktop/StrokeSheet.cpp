/*
 * Keeps the painted strokes as pixels in memory and as a texture, and does only the work that a
 * change in the list calls for. textureOf() finds how many marks at the front still match, takes
 * back the rest, paints the new strokes on top and uploads the one rectangle that changed.
 * takeBack() and paint() both widen that rectangle, and it is emptied after the upload.
 */
#include "engine/desktop/StrokeSheet.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Members are initialized in the order of their declaration, so whole_ must stay ahead of the
// others. All of it starts out stale, so that the first upload fills the whole texture.
StrokeSheet::StrokeSheet(SDL_Renderer* renderer, Size size)
    : whole_{0, 0, int(size.width), int(size.height)},
      stale_(whole_),
      texture_(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, whole_.w,
                                 whole_.h)),
      pixels_(whole_.w * whole_.h, Color::CLEAR) {}

SDL_Texture* StrokeSheet::textureOf(std::span<const Shape> strokes) {
    const auto same = [](const Mark& mark, const Shape& shape) {
        return mark.stroke == shape.stroke && mark.color == shape.color;
    };
    // With A, B, C painted and A, B, D wanted, two are kept: C is taken back and D painted. If the
    // new list is merely shorter, its length is what is kept.
    const size_t kept = std::ranges::mismatch(painted_, strokes, same).in1 - painted_.begin();
    if (kept < painted_.size()) takeBack(kept);
    for (const Shape& shape : strokes.subspan(painted_.size())) {
        paint(painted_.emplace_back(Mark{*shape.stroke, shape.color}), whole_);
    }

    if (!SDL_RectEmpty(&stale_)) {
        std::vector<uint32_t> converted(stale_.w * stale_.h);
        SDL_ConvertPixels(stale_.w, stale_.h, SDL_PIXELFORMAT_RGBA32,
                          &pixels_[stale_.y * whole_.w + stale_.x], whole_.w * 4, SDL_PIXELFORMAT_ARGB8888,
                          converted.data(), stale_.w * 4);
        SDL_UpdateTexture(texture_.get(), &stale_, converted.data(), stale_.w * 4);
        stale_ = {};
    }
    return texture_.get();
}

void StrokeSheet::takeBack(size_t kept) {
    SDL_Rect hole{};
    for (; painted_.size() > kept; painted_.pop_back()) {
        const SDL_Rect box = boxOf(painted_.back());
        SDL_UnionRect(&hole, &box, &hole);
    }
    // Marks that lay wholly outside the canvas leave nothing to repaint.
    if (!SDL_IntersectRect(&hole, &whole_, &hole)) return;
    SDL_UnionRect(&stale_, &hole, &stale_);

    for (int y = hole.y; y < hole.y + hole.h; ++y) {
        std::fill_n(&pixels_[y * whole_.w + hole.x], hole.w, Color::CLEAR);
    }
    // Order matters, since later marks blend over earlier ones. Clipping to the hole keeps
    // translucent marks from being blended a second time onto pixels that were not cleared.
    for (const Mark& mark : painted_) paint(mark, hole);
}

SDL_Rect StrokeSheet::boxOf(const Mark& mark) const {
    const Rect bounds = mark.stroke.bounds();
    // Strokes measure y upwards and the sheet downwards. On a sheet 100 high, bounds with their
    // top at 30.4 and a height of 10.2 give rows 69 to 80, which leaves room for the soft edge.
    return {int(bounds.origin.x), whole_.h - int(bounds.top()) - 1, int(bounds.size.width) + 2,
            int(bounds.size.height) + 2};
}

void StrokeSheet::paint(const Mark& mark, const SDL_Rect& within) {
    const auto& [from, to, radius] = mark.stroke;
    SDL_Rect box = boxOf(mark);
    if (!SDL_IntersectRect(&box, &within, &box)) return;
    SDL_UnionRect(&stale_, &box, &stale_);

    const Vec2 along = to - from;
    // The lower limit avoids a division by zero when a stroke ends where it began; it then comes
    // out as a round dot.
    const float reciprocal = 1 / std::max(along.dot(along), 1e-6f);
    for (int y = box.y; y < box.y + box.h; ++y) {
        for (int x = box.x; x < box.x + box.w; ++x) {
            const Vec2 point = Vec2{x + 0.5f, whole_.h - y - 0.5f} - from;
            // Clamping to the range 0 to 1 picks the nearest point between the two ends, which
            // makes the ends round.
            const Vec2 away = point - along * std::clamp(point.dot(along) * reciprocal, 0.f, 1.f);
            // The edge fades over one pixel: with radius 3, a distance of 2.5 is covered fully, 3
            // by half and 3.5 not at all. Scaled by the colour's alpha, cover runs up to 255.
            const float cover = std::min(radius + 0.5f - std::sqrt(away.dot(away)), 1.f) * mark.color.a;
            if (cover <= 0) continue;

            Color& pixel = pixels_[y * whole_.w + x];
            // Colours are not premultiplied, so the new one's share is its part of the resulting
            // alpha. A cover of 51 over an opaque pixel gives alpha 255 and a share of 0.2; over a
            // pixel with alpha 0 the share is 1.
            const float alpha = cover + pixel.a * (1 - cover / 255);
            const auto mix = [share = cover / alpha](int under, int over) {
                return uint8_t(under + (over - under) * share + 0.5f);
            };
            pixel = {mix(pixel.r, mark.color.r), mix(pixel.g, mark.color.g), mix(pixel.b, mark.color.b),
                     uint8_t(alpha + 0.5f)};
        }
    }
}

}  // namespace engine
