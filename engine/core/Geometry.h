#pragma once

#include <cstdint>

namespace engine {

/// Canvas units: x to the right, y upwards.
struct Vec2 {
    float x = 0, y = 0;

    bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr float dot(Vec2 other) const { return x * other.x + y * other.y; }
    float length() const;
};

struct Size {
    float width = 0, height = 0;

    bool operator==(const Size&) const = default;
    constexpr Vec2 centre() const { return {width / 2, height / 2}; }
};

struct Rect {
    Vec2 origin;
    Size size;

    static constexpr Rect between(Vec2 low, Vec2 high) { return {low, {high.x - low.x, high.y - low.y}}; }

    bool operator==(const Rect&) const = default;
    constexpr float right() const { return origin.x + size.width; }
    constexpr float top() const { return origin.y + size.height; }
    constexpr Vec2 centre() const { return origin + size.centre(); }
    constexpr bool empty() const { return !(size.width > 0 && size.height > 0); }
    constexpr bool contains(Vec2 point) const {
        return point.x >= origin.x && point.x <= right() && point.y >= origin.y && point.y <= top();
    }
    Rect united(const Rect& other) const;
    Rect intersected(const Rect& other) const;
};

/// Maps (x, y) to (a x + c y + offset.x, b x + d y + offset.y).
struct Affine {
    float a = 1, b = 0, c = 0, d = 1;
    Vec2 offset{};

    static constexpr Affine translation(Vec2 by) { return {1, 0, 0, 1, by}; }
    static constexpr Affine scaling(Vec2 by) { return {by.x, 0, 0, by.y}; }
    /// Turns the x axis towards the y axis.
    static Affine rotation(float degrees);

    bool operator==(const Affine&) const = default;
    constexpr Vec2 operator()(Vec2 p) const { return Vec2{a * p.x + c * p.y, b * p.x + d * p.y} + offset; }
    /// The box around the mapped rectangle.
    Rect operator()(const Rect& rect) const;
    /// Applies `inner` first.
    constexpr Affine operator*(const Affine& inner) const {
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b, a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, (*this)(inner.offset)};
    }
    /// A mapping that flattens the plane has none, and gets one that sends every point far away.
    Affine inverse() const;
};

struct Color {
    uint8_t r = 255, g = 255, b = 255, a = 255;

    bool operator==(const Color&) const = default;
    static const Color WHITE, BLACK, RED, CLEAR;
};

inline constexpr Color Color::WHITE{255, 255, 255, 255};
inline constexpr Color Color::BLACK{0, 0, 0, 255};
inline constexpr Color Color::RED{255, 0, 0, 255};
inline constexpr Color Color::CLEAR{0, 0, 0, 0};

inline constexpr float RADIANS_PER_DEGREE = 3.14159265358979f / 180;

}  // namespace engine
