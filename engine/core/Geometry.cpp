/*
 * Works out vector lengths, unions and overlaps of rectangles, and the rotation, bounding box and
 * inverse of affine maps. Rectangles are built from their low and high corners, so two that miss
 * each other give a negative size, which `empty` catches.
 */
#include "engine/core/Geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Vec2::length() const {
    return std::sqrt(dot(*this));
}

Rect Rect::united(const Rect& other) const {
    // An empty rectangle covers nothing, so its origin must not stretch the result.
    if (empty()) return other;
    if (other.empty()) return *this;
    return between({std::min(origin.x, other.origin.x), std::min(origin.y, other.origin.y)},
                   {std::max(right(), other.right()), std::max(top(), other.top())});
}

Rect Rect::intersected(const Rect& other) const {
    const Rect shared = between({std::max(origin.x, other.origin.x), std::max(origin.y, other.origin.y)},
                                {std::min(right(), other.right()), std::min(top(), other.top())});
    return shared.empty() ? Rect{} : shared;
}

Affine Affine::rotation(float degrees) {
    const float sine = std::sin(degrees * RADIANS_PER_DEGREE);
    const float cosine = std::cos(degrees * RADIANS_PER_DEGREE);
    return {cosine, sine, -sine, cosine};
}

Rect Affine::operator()(const Rect& rect) const {
    const Vec2 centre = (*this)(rect.centre());
    const Vec2 half = rect.size.centre();
    // Absolute values let both half extents add up whatever the signs: a quarter turn makes a half
    // size of (2, 1) reach (1, 2).
    const Vec2 reach{std::abs(a) * half.x + std::abs(c) * half.y,
                     std::abs(b) * half.x + std::abs(d) * half.y};
    return Rect::between(centre - reach, centre + reach);
}

Affine Affine::inverse() const {
    const float determinant = a * d - b * c;
    if (determinant == 0) return {0, 0, 0, 0, {1e9f, 1e9f}};
    Affine result{d / determinant, -b / determinant, -c / determinant, a / determinant};
    // The offset of `result` is still zero here, so only its linear part applies. For scaling by 2
    // with offset (4, 0), the inverse gets offset (-2, 0).
    result.offset = result(offset) * -1;
    return result;
}

}  // namespace engine
