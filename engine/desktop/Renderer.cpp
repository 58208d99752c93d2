/*
 * Paints the stage onto a canvas texture that survives between frames, so that only the rectangle
 * that changed is painted again. Each pass lists the shapes into `next_`, may hold the frame back
 * while pictures load, compares the list with `shown_`, swaps the two and repaints the damaged
 * area. Pictures move from pixels made ahead, through uploads a band at a time, into `uploaded_`,
 * which a byte budget bounds. `frame_` counts redraws, not calls, and its value stamped on each
 * picture decides what may be dropped.
 */
#include "engine/desktop/Renderer.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/resources/TextureCache.h"
#include "engine/scene/Stage.h"

namespace engine {
namespace {

/// Below this, in pixels, a faded see-through picture costs less blended at once than in three steps.
constexpr int FADED_AREA = 64 * 64;
/// A stretched copy that has not been drawn for this many redraws, a second at most, is dropped.
constexpr uint64_t STRETCHED_KEPT = 60;

double millisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Needs a shape with a texture. A picture 100 wide in a rectangle of 50 at scale 2 passes, as 2 *
// 50 - 100 is 0; a mirrored one fails, because its negative scale puts the difference far from
// zero.
bool isPixelForPixel(const Shape& shape) {
    const Affine& placed = shape.state.toCanvas;
    if (placed.b != 0 || placed.c != 0) return false;
    const Size natural = shape.texture->size();
    return std::abs(placed.a * shape.rect.size.width - natural.width) < 0.5f &&
           std::abs(placed.d * shape.rect.size.height - natural.height) < 0.5f;
}

// An empty rectangle stays empty: with a margin it would count as damage, and a frame without
// changes would be redrawn.
Rect withMargin(const Rect& rect) {
    return rect.empty() ? rect : Rect::between(rect.origin - Vec2{2, 2}, {rect.right() + 2, rect.top() + 2});
}

// Brightness is cut down while opacity is rounded: at a half, a channel of 255 becomes 127 and an
// alpha of 255 becomes 128. Both factors must keep the result within 0 to 255, the range of a
// `uint8_t`.
Color finalColor(const Shape& shape) {
    const auto lit = [&](int channel) { return uint8_t(channel * shape.state.brightness); };
    return {lit(shape.color.r), lit(shape.color.g), lit(shape.color.b),
            uint8_t(shape.color.a * shape.state.opacity + 0.5f)};
}

/// A fade that has gone all the way still costs a blend of every pixel it covers.
bool isSeen(const Shape& shape) {
    return finalColor(shape).a > 0;
}

/// Where the line at height y enters and leaves a convex polygon.
std::optional<std::pair<float, float>> crossing(const std::vector<Vec2>& corners, float y) {
    std::optional<std::pair<float, float>> span;
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vec2 from = corners[i], to = corners[(i + 1) % corners.size()];
        // Counting a corner at height y as below the line skips level edges, so the division never
        // meets a zero. For a square from (0, 0) to (10, 10) and y = 5, only the two upright edges
        // pass, giving the span 0 to 10.
        if ((from.y <= y) == (to.y <= y)) continue;
        const float x = std::lerp(from.x, to.x, (y - from.y) / (to.y - from.y));
        span = span ? std::pair(std::min(span->first, x), std::max(span->second, x)) : std::pair(x, x);
    }
    return span;
}

}  // namespace

Renderer::Renderer(SDL_Renderer* renderer, Size canvas, int longestHold, size_t budget)
    : renderer_(renderer),
      whole_{{}, canvas},
      canvas_(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, canvas.width,
                                canvas.height)),
      longestHold_(longestHold),
      budget_(budget) {
    SDL_SetTextureScaleMode(canvas_.get(), SDL_ScaleModeLinear);
}

// A frame held back leaves `shown_` and `frame_` alone, so the next call still compares against
// what the canvas really shows.
bool Renderer::draw(bool mayHoldBack) {
    const auto start = std::chrono::steady_clock::now();
    work_ = {};
    const auto measured = [&](bool drawn) {
        work_.milliseconds = millisecondsSince(start);
        return drawn;
    };
    stage().draw(next_);
    // The pictures that come in are made side by side, before the damage asks for their sizes.
    prepare(next_, whole_, [this](const Shape& shape) {
        return std::ranges::find(shown_, shape.texture, &Shape::texture) == shown_.end();
    });
    if (const Scene* coming = stage().incoming()) {
        coming_.clear();
        coming->draw(coming_, {});
        prepare(coming_, whole_);
    }
    work_.listing = millisecondsSince(start);
    // Runs after both lists are filled, since it keeps only the pixels that one of them still asks
    // for.
    forgetUnwantedPixels();
    // The first frame has no older picture to keep on the canvas, so it is never held back.
    if (frame_ > 0 && mayHoldBack && holdsBack()) {
        work_.heldBack = true;
        return measured(false);
    }
    const auto compared = std::chrono::steady_clock::now();
    const Rect area = frame_ == 0 ? whole_ : damage();
    work_.comparing = millisecondsSince(compared);
    // The lists are swapped even if no pixel changes, as shapes outside the canvas may differ.
    // From here on `shown_` is what the canvas must match, and damage() can no longer be asked.
    shown_.swap(next_);
    if (area.empty()) return measured(false);
    prepare(shown_, area);
    work_.redrawnShare = area.size.width * area.size.height / (whole_.size.width * whole_.size.height);

    // Counted before painting, so that what upload() stamps during this redraw bears the number
    // that keepWithinBudget() spares.
    ++frame_;
    SDL_SetRenderTarget(renderer_, canvas_.get());
    redraw(area);
    SDL_SetRenderTarget(renderer_, nullptr);
    forgetUnusedTextures();
    return measured(true);
}

// With a limit of 12 and no upload moving, twelve calls in a row return true and the thirteenth
// lets the frame through, which then waits for its pictures in upload().
bool Renderer::holdsBack() {
    if (framesHeld_ >= longestHold_) {
        framesHeld_ = 0;
        return false;
    }
    size_t room = UPLOADED_PIXELS_A_FRAME;
    bool isWaiting = false;
    for (const Shape& shape : next_) {
        if (!shape.texture || !isSeen(shape) || shape.bounds().intersected(whole_).empty()) continue;
        if (const auto found = uploaded_.find(shape.texture);
            found != uploaded_.end() && found->second.rest.pixels.empty())
            continue;
        textures().prepare(*shape.texture);
        if (shape.texture->isPrepared()) prepared_.insert(shape.texture);
        // The order of the tests matters: a picture still being made is not asked for its pixels,
        // and one without room is not uploaded, because upload() sends at least one row even then.
        // A picture that has to wait does not stop the loop, so later ones are still set going.
        isWaiting |=
            shape.texture->isBeingMade() || room == 0 || !upload(shape.texture, room).rest.pixels.empty();
    }
    // The limit is for pictures still being decoded: uploads move on every frame, and end.
    framesHeld_ = !isWaiting || room < UPLOADED_PIXELS_A_FRAME ? 0 : framesHeld_ + 1;
    return isWaiting;
}

Rect Renderer::damage() const {
    // Shapes that come or go shift the rest, so the common ending is set aside before pairing them up.
    std::span<const Shape> before = shown_, now = next_;
    // If A B C becomes A X B C, the ends C and B are set aside, A equals A, and only the bounds of
    // X are damaged. Pairing from the front alone would have compared B with X and C with B.
    while (!before.empty() && !now.empty() && before.back() == now.back()) {
        before = before.first(before.size() - 1);
        now = now.first(now.size() - 1);
    }
    Rect area;
    for (size_t i = 0; i < std::max(before.size(), now.size()); ++i) {
        if (i < before.size() && i < now.size() && before[i] == now[i]) continue;
        if (i < before.size()) area = area.united(before[i].bounds());
        if (i < now.size()) area = area.united(now[i].bounds());
    }
    area = withMargin(area).intersected(whole_);

    // Part of a scaled picture is not sampled quite like the whole, and would leave a seam.
    for (Rect last; area != last;) {
        last = area;
        for (const Shape& shape : next_) {
            const Rect bounds = withMargin(shape.bounds()).intersected(whole_);
            if (!shape.texture || !isSeen(shape) || bounds.intersected(area).empty() ||
                isPixelForPixel(shape))
                continue;
            if (!area.contains(bounds.origin + Vec2{1, 1}) ||
                !area.contains({bounds.right() - 1, bounds.top() - 1})) {
                area = area.united(bounds);
            }
        }
    }
    return area;
}

// Shapes are painted in list order, later ones over earlier ones. The area starts out black
// because the canvas still holds the last frame, and see-through shapes would otherwise blend with
// their own old image.
void Renderer::redraw(Rect area) {
    const auto clipTo = [&](const Rect& limit) {
        const SDL_Rect clip = toPixels(area.intersected(limit));
        SDL_RenderSetClipRect(renderer_, &clip);
        return !SDL_RectEmpty(&clip);
    };
    clipTo(whole_);
    fill({{}, area, Color::BLACK});

    for (auto shape = shown_.begin(); shape != shown_.end(); ++shape) {
        if (shape->stroke) {
            // Neighbouring strokes with an equal state are drawn on one sheet and blitted once, so
            // brightness and opacity apply to the run as a whole. Stepping back to `end - 1` lets
            // the loop's increment land on the first shape after the run.
            const auto isOther = [&](const Shape& next) {
                return !next.stroke || next.state != shape->state;
            };
            const auto end = std::find_if(shape, shown_.end(), isOther);
            if (!strokes_) strokes_.emplace(renderer_, whole_.size);
            if (clipTo(shape->state.clip.value_or(whole_))) {
                blit({shape->state, whole_, Color::WHITE}, strokes_->textureOf({shape, end}), false);
            }
            shape = end - 1;
        } else if (!isSeen(*shape) || shape->bounds().intersected(area).empty() ||
                   !clipTo(shape->state.clip.value_or(whole_))) {
            continue;
        } else if (shape->texture) {
            // Without a limit on room, this sends all the rows that are still missing. The texture
            // stays null for a picture that gave no pixels, and nothing is drawn for it.
            Uploaded& picture = upload(shape->texture);
            if (picture.texture) blit(*shape, picture.texture.get(), picture.opaque, &picture.stretched);
            ++work_.painted;
        } else {
            fill(*shape);
            ++work_.painted;
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void Renderer::fill(const Shape& shape) {
    const Color color = finalColor(shape);
    SDL_SetRenderDrawBlendMode(renderer_, color.a == OPAQUE ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);

    const SDL_Rect box = toPixels(shape.bounds().intersected(whole_));
    const Stencil& stencil = shape.state.stencil;
    if (stencil.corners.empty()) {
        if (SDL_RectEmpty(&box)) return;
        if (color.a == OPAQUE) {
            SDL_RenderFillRect(renderer_, &box);
        } else {
            shade(box, color);
        }
        return;
    }

    std::vector<SDL_Rect> rows;
    const auto addRow = [&](int y, int left, int right) {
        if (right > left) rows.push_back({left, y, right - left, 1});
    };
    const auto column = [&](float x) { return std::clamp<int>(std::lround(x), box.x, box.x + box.w); };
    for (int y = box.y; y < box.y + box.h; ++y) {
        // Each row is sampled at its middle, with y turned over: on a canvas 568 high, row 0 is
        // taken at 567.5. Where the line misses the polygon, the span 0 to 0 has no width, so a
        // normal stencil paints nothing, while an inverted one paints the whole row, its two parts
        // meeting at the same column.
        const auto [left, right] =
            crossing(stencil.corners, whole_.top() - y - 0.5f).value_or(std::pair(0.f, 0.f));
        if (stencil.inverted) {
            addRow(y, box.x, column(left));
            addRow(y, column(right), box.x + box.w);
        } else {
            addRow(y, column(left), column(right));
        }
    }
    SDL_RenderFillRects(renderer_, rows.data(), rows.size());
}

void Renderer::shade(const SDL_Rect& box, Color color) {
    constexpr int STRIP_ROWS = 64;
    const int width = int(whole_.size.width);
    if (!shadeStrip_) {
        shadeStrip_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                            width, STRIP_ROWS));
        // The fallback relies on the draw colour and blend mode that fill() has just set.
        if (!shadeStrip_) return (void)SDL_RenderFillRect(renderer_, &box);
        SDL_SetTextureBlendMode(shadeStrip_.get(), SDL_BLENDMODE_BLEND);
    }
    // Coloured by its pixels rather than by a colour mod, which would send it down the slow way again.
    if (const Color tint{color.r, color.g, color.b, OPAQUE}; shadeStripColor_ != tint) {
        const std::vector<uint32_t> pixels(size_t(width) * STRIP_ROWS,
                                           uint32_t(tint.r) << 16 | uint32_t(tint.g) << 8 | tint.b);
        SDL_UpdateTexture(shadeStrip_.get(), nullptr, pixels.data(), width * 4);
        shadeStripColor_ = tint;
    }
    // Opacity is kept out of the strip's pixels, so a fade changes only this value and the strip
    // is not uploaded again. A box 150 rows high is drawn as strips of 64, 64 and 22; its width
    // must not exceed the canvas, which fill() ensures by cutting the box.
    SDL_SetTextureAlphaMod(shadeStrip_.get(), color.a);
    for (int y = box.y; y < box.y + box.h; y += STRIP_ROWS) {
        const SDL_Rect part{0, 0, box.w, std::min(STRIP_ROWS, box.y + box.h - y)};
        const SDL_Rect target{box.x, y, part.w, part.h};
        SDL_RenderCopy(renderer_, shadeStrip_.get(), &part, &target);
    }
}

void Renderer::blit(const Shape& shape, SDL_Texture* texture, bool opaque, Stretched* stretched) {
    const Color color = finalColor(shape);
    const Affine& placed = shape.state.toCanvas;
    const bool isUpright = placed.b == 0 && placed.c == 0 && placed.a > 0 && placed.d > 0;
    const bool isSolid = opaque && isUpright && color.a == OPAQUE;
    // A texture keeps its tint, alpha and blend mode between draws, and stretchedCopy() and
    // blendFaded() change them too, so they are set anew for each draw.
    const auto tinted = [&](SDL_Texture* drawn) {
        SDL_SetTextureColorMod(drawn, color.r, color.g, color.b);
        SDL_SetTextureAlphaMod(drawn, color.a);
        SDL_SetTextureBlendMode(drawn, isSolid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        return drawn;
    };

    // The lengths of the transformed axes give the size without the rotation, and the rectangle is
    // laid around the transformed centre, which is also the point that SDL_RenderCopyEx turns it
    // about.
    const Size size{shape.rect.size.width * Vec2{placed.a, placed.b}.length(),
                    shape.rect.size.height * Vec2{placed.c, placed.d}.length()};
    const Vec2 corner = placed(shape.rect.centre()) - size.centre();
    // The size is rounded on its own, so that a moving picture is never stretched by a pixel.
    const auto nearest = [](float value) { return int(std::floor(value + 0.51f)); };
    // A picture 20.2 wide is 20 pixels wide at x = 10.0 and at 10.4 alike; rounding both edges
    // instead would give 10 to 31 in the second case, which is 21.
    SDL_Rect target{nearest(corner.x), nearest(whole_.top() - corner.y - size.height), nearest(size.width),
                    nearest(size.height)};
    if (SDL_RectEmpty(&target)) return;

    if (!isUpright) {
        // SDL turns clockwise for positive angles, while the canvas has y pointing up, hence the
        // minus.
        const double clockwise = -std::atan2(placed.b, placed.a) / RADIANS_PER_DEGREE;
        SDL_RenderCopyEx(renderer_, tinted(texture), nullptr, &target, clockwise, nullptr, SDL_FLIP_NONE);
        return;
    }

    // The software renderer would scale all of a zoomed picture before clipping it.
    SDL_Rect source{};
    SDL_QueryTexture(texture, nullptr, nullptr, &source.w, &source.h);
    // Cuts one axis to the canvas in whole source pixels, rounding outwards so that no visible
    // part is lost. With start -100, length 1000, source length 500 and limit 320, zoom is 2 and
    // source pixels 50 to 210 remain, drawn at 0 with a length of 320.
    const auto crop = [&](int& start, int& length, int& sourceStart, int& sourceLength, float limit) {
        const float zoom = float(length) / sourceLength;
        const int sourceEnd = std::min<float>(sourceLength, std::ceil((limit - start) / zoom));
        sourceStart = std::max(0.f, -start / zoom);
        sourceLength = sourceEnd - sourceStart;
        start += nearest(sourceStart * zoom);
        length = nearest(sourceLength * zoom);
    };
    crop(target.x, target.w, source.x, source.w, whole_.right());
    crop(target.y, target.h, source.y, source.h, whole_.top());
    // A picture wholly off one side gets a zero or negative length from the crop, which counts as
    // empty here.
    if (SDL_RectEmpty(&source) || SDL_RectEmpty(&target)) return;
    const bool isTinted = Color{color.r, color.g, color.b, OPAQUE} != Color::WHITE;
    const bool isFaded = !opaque && color.a < OPAQUE && !isTinted && target.w * target.h >= FADED_AREA;
    const auto copy = [&](SDL_Texture* drawn, const SDL_Rect* part) {
        if (isFaded) return blendFaded(tinted(drawn), part, target, color.a);
        SDL_RenderCopy(renderer_, tinted(drawn), part, &target);
    };
    if (SDL_Texture* made = stretched && (source.w != target.w || source.h != target.h)
                                ? stretchedCopy(texture, opaque, source, target, *stretched)
                                : nullptr) {
        // The copy already holds just the cropped part, so all of it is drawn.
        copy(made, nullptr);
    } else {
        work_.stretched += source.w != target.w || source.h != target.h;
        copy(texture, &source);
    }
}

void Renderer::blendFaded(SDL_Texture* texture, const SDL_Rect* source, const SDL_Rect& target,
                          uint8_t alpha) {
    SDL_Rect clip{}, area{};
    SDL_RenderGetClipRect(renderer_, &clip);
    const SDL_Rect whole = toPixels(whole_);
    // Only the part inside the clip is worked on. An empty clip rectangle is how SDL reports that
    // none is set, so the whole canvas takes its place.
    if (!SDL_IntersectRect(&target, SDL_RectEmpty(&clip) ? &whole : &clip, &area)) return;
    if (!aside_) {
        aside_.reset(
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, whole.w, whole.h));
        if (!aside_) return (void)SDL_RenderCopy(renderer_, texture, source, &target);
        SDL_SetTextureBlendMode(aside_.get(), SDL_BLENDMODE_BLEND);
    }
    // Over a canvas value of 100, a pixel of 200 that is half see-through makes 150 here; faded by
    // half over the canvas, that gives 125, the same as blending 200 directly at a quarter. Pixels
    // outside `area` may be left from earlier pictures, but are not read.
    drawOn(aside_.get(), [&] {
        SDL_RenderCopy(renderer_, canvas_.get(), &area, &area);
        SDL_RenderSetClipRect(renderer_, &area);
        SDL_SetTextureAlphaMod(texture, OPAQUE);
        SDL_RenderCopy(renderer_, texture, source, &target);
    });
    SDL_SetTextureAlphaMod(aside_.get(), alpha);
    SDL_RenderCopy(renderer_, aside_.get(), &area, &area);
}

SDL_Texture* Renderer::stretchedCopy(SDL_Texture* texture, bool opaque, const SDL_Rect& source,
                                     const SDL_Rect& target, Stretched& stretched) {
    // Drawn at the same crop and size in three frames, a picture is only noted in the first,
    // copied in the second and reused in the third.
    if (!SDL_RectEquals(&stretched.source, &source) || stretched.width != target.w ||
        stretched.height != target.h) {
        // A picture that grows or shrinks is drawn at a new size in each frame, and copying it would only
        // add to the cost.
        stretched = {nullptr, source, target.w, target.h, frame_};
        return nullptr;
    }
    stretched.lastDrawn = frame_;
    if (stretched.texture) return stretched.texture.get();

    stretched.texture.reset(SDL_CreateTexture(renderer_,
                                              opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888,
                                              SDL_TEXTUREACCESS_TARGET, target.w, target.h));
    // The noted size stays, so the copy is tried again at the next draw; meanwhile blit()
    // stretches the original.
    if (!stretched.texture) return nullptr;
    ++work_.stretched;
    drawOn(stretched.texture.get(), [&] {
        // Tint, alpha and blending left from an earlier draw would be baked into the copy, and
        // then applied a second time when it is drawn. Without blending, the alpha channel is
        // carried over as it is.
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, OPAQUE);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer_, texture, &source, nullptr);
    });
    return stretched.texture.get();
}

// It always returns to the canvas, so it may only be called while the canvas is the target. An
// empty saved clip means that there was none, and has to go back as null.
void Renderer::drawOn(SDL_Texture* target, const std::function<void()>& draw) {
    // Each target has a clip of its own, and the canvas's is lost on the way.
    SDL_Rect clip{};
    SDL_RenderGetClipRect(renderer_, &clip);
    SDL_SetRenderTarget(renderer_, target);
    draw();
    SDL_SetRenderTarget(renderer_, canvas_.get());
    SDL_RenderSetClipRect(renderer_, SDL_RectEmpty(&clip) ? nullptr : &clip);
}

void Renderer::prepare(std::span<const Shape> shapes, const Rect& area,
                       const std::function<bool(const Shape&)>& isWanted) {
    for (const Shape& shape : shapes) {
        if (!shape.texture || uploaded_.contains(shape.texture)) continue;
        if (!shape.bounds().intersected(area).empty() && (!isWanted || isWanted(shape))) {
            textures().prepare(*shape.texture);
            // Remembered so that forgetUnwantedPixels() can free the pixels if the picture is
            // never uploaded.
            if (shape.texture->isPrepared()) prepared_.insert(shape.texture);
        }
    }
}

Renderer::Uploaded& Renderer::upload(const std::shared_ptr<Texture>& texture, size_t& room) {
    const auto [entry, isNew] = uploaded_.try_emplace(texture);
    Uploaded& picture = entry->second;
    // Stamped before keepWithinBudget() runs below, which would otherwise be free to drop the
    // entry being filled.
    picture.lastDrawn = frame_;
    auto start = std::chrono::steady_clock::now();
    if (isNew) {
        Bitmap bitmap = texture->take();
        work_.waiting += millisecondsSince(std::exchange(start, std::chrono::steady_clock::now()));
        // The entry stays without a texture, so a picture that gave no pixels is not asked for
        // them again while the entry is kept.
        if (bitmap.pixels.empty()) return picture;
        picture.opaque = bitmap.opaque;
        picture.bytes = bitmap.pixels.size() * 4;
        // Room is made before the new picture comes, or a scene's pictures would all be held beside the
        // last scene's until the end of the frame.
        keepWithinBudget();
        picture.texture.reset(
            SDL_CreateTexture(renderer_, bitmap.opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888,
                              SDL_TEXTUREACCESS_STREAMING, bitmap.width, bitmap.height));
        SDL_SetTextureScaleMode(picture.texture.get(), SDL_ScaleModeLinear);
        work_.heldBytes = std::max(work_.heldBytes, heldBytes());
        picture.rest = std::move(bitmap);
        ++work_.uploads;
    }
    Bitmap& rest = picture.rest;
    if (rest.pixels.empty()) return picture;

    // With room for 363,520 pixels a call, a picture of 1024 by 768 goes up in bands of 355, 355
    // and 58 rows. At least one row is sent, which may be more than the room left, so the
    // subtraction below is capped.
    const auto rows = int(std::clamp<size_t>(room / rest.width, 1, rest.height - picture.rowsDone));
    const SDL_Rect band{0, picture.rowsDone, rest.width, rows};
    SDL_UpdateTexture(picture.texture.get(), &band, &rest.pixels[size_t(picture.rowsDone) * rest.width],
                      rest.width * 4);
    const size_t pixels = size_t(rows) * rest.width;
    room -= std::min(room, pixels);
    work_.uploadedPixels += pixels;
    picture.rowsDone += rows;
    // Frees the pixels, and marks the picture as whole for holdsBack().
    if (picture.rowsDone == rest.height) rest = {};
    work_.uploading += millisecondsSince(start);
    return picture;
}

void Renderer::forgetUnwantedPixels() {
    // `coming_` keeps its last list after a transition ends, so it counts only while a scene is
    // coming in.
    const auto isWanted = [&](const std::shared_ptr<Texture>& texture) {
        return std::ranges::find(next_, texture, &Shape::texture) != next_.end() ||
               (stage().incoming() && std::ranges::find(coming_, texture, &Shape::texture) != coming_.end());
    };
    std::erase_if(prepared_, [&](const std::weak_ptr<Texture>& weak) {
        const auto texture = weak.lock();
        if (!texture || !texture->isPrepared()) return true;
        if (isWanted(texture) || texture->isBeingMade()) return false;
        // Taking the pixels and discarding the result is what frees them.
        texture->take();
        return true;
    });
}

void Renderer::forgetUnusedTextures() {
    for (auto& [texture, picture] : uploaded_) {
        // A copy last drawn in redraw 100 is dropped in redraw 161. The picture itself stays,
        // subject to the budget.
        if (picture.stretched.lastDrawn + STRETCHED_KEPT < frame_) picture.stretched = {};
    }
    keepWithinBudget();
}

void Renderer::keepWithinBudget() {
    std::erase_if(uploaded_, [](const auto& entry) { return entry.first.expired(); });
    // A picture of 640 by 568 takes 1,454,080 bytes, so the default budget holds 23 of them. More
    // bytes held than the budget implies at least one entry, so there is an oldest to find; once
    // that one bears the current frame's number, all do, and the budget may be exceeded.
    for (size_t held = heldBytes(); held > budget_;) {
        const auto oldest =
            std::ranges::min_element(uploaded_, {}, [](const auto& entry) { return entry.second.lastDrawn; });
        if (oldest->second.lastDrawn == frame_) return;
        held -= oldest->second.bytesHeld();
        uploaded_.erase(oldest);
    }
}

size_t Renderer::heldBytes() const {
    size_t total = 0;
    for (const auto& [texture, picture] : uploaded_) total += picture.bytesHeld();
    return total;
}

// Edges are rounded first and the size is their difference, so rectangles that share an edge leave
// neither gap nor overlap. On a canvas 568 high, a rectangle from y = 10 to 30 gets top 538 and
// height 20.
SDL_Rect Renderer::toPixels(const Rect& rect) const {
    const int left = std::lround(rect.origin.x), top = std::lround(whole_.top() - rect.top());
    return {left, top, int(std::lround(rect.right())) - left,
            int(std::lround(whole_.top() - rect.origin.y)) - top};
}

// The canvas holds the full picture even if draw() found nothing to change, but it must be the
// render target again to be read.
Bitmap Renderer::capture() {
    draw(false);
    const SDL_Rect all = toPixels(whole_);
    Bitmap bitmap{all.w, all.h, std::vector<uint32_t>(all.w * all.h), true};
    SDL_SetRenderTarget(renderer_, canvas_.get());
    SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), all.w * 4);
    SDL_SetRenderTarget(renderer_, nullptr);
    return bitmap;
}

}  // namespace engine
