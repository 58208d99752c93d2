#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

class Texture;

/// Limits fills to the inside or the outside of a convex polygon on the canvas.
struct Stencil {
    std::vector<Vec2> corners{};
    bool inverted = false;

    bool operator==(const Stencil&) const = default;
};

/// What a node inherits from its parents as it is drawn.
struct DrawState {
    Affine toCanvas{};
    float opacity = 1;
    float brightness = 1;
    std::optional<Rect> clip{};
    Stencil stencil{};

    bool operator==(const DrawState&) const = default;
};

/// A line with round ends; a dot where the two ends meet.
struct Stroke {
    Vec2 from, to;
    float radius = 0;

    bool operator==(const Stroke&) const = default;
    constexpr Rect bounds() const {
        const Vec2 low{from.x < to.x ? from.x : to.x, from.y < to.y ? from.y : to.y};
        const Vec2 margin{radius + 1, radius + 1};
        return Rect::between(low - margin, from + to - low + margin);
    }
};

/// One thing to draw: the texture if it has one, else the stroke if it has one, else a plain rectangle.
struct Shape {
    DrawState state;
    Rect rect;
    Color color;
    std::shared_ptr<Texture> texture{};
    std::optional<Stroke> stroke{};

    bool operator==(const Shape&) const = default;
    Rect bounds() const {
        const Rect whole = state.toCanvas(rect);
        return state.clip ? whole.intersected(*state.clip) : whole;
    }
};

/// A frame, back to front. Comparing two tells the renderer what has changed, so no node has to.
using DisplayList = std::vector<Shape>;

}  // namespace engine
