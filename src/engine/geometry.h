#pragma once

#include <algorithm>
#include <cstdint>

namespace kestan2 {

// Lengths are content units, with y downwards. Angles are degrees, clockwise.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    // Takes any numbers, so that layouts can mix counts and lengths inside braces.
    constexpr Vec2(auto x, auto y) : x(static_cast<float>(x)), y(static_cast<float>(y)) {}

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    friend constexpr bool operator==(Vec2, Vec2) = default;
};

// The content area that every screen is laid out in.
inline constexpr float DspW = 800;
inline constexpr float DspH = 480;
inline constexpr Vec2 screenCentre{DspW / 2, DspH / 2};

struct Rect {
    Vec2 topLeft;
    Vec2 size;

    static constexpr Rect around(Vec2 centre, Vec2 size) { return {centre - size * 0.5f, size}; }

    constexpr float left() const { return topLeft.x; }
    constexpr float top() const { return topLeft.y; }
    constexpr float right() const { return topLeft.x + size.x; }
    constexpr float bottom() const { return topLeft.y + size.y; }
    constexpr Vec2 centre() const { return topLeft + size * 0.5f; }
    constexpr bool empty() const { return size.x <= 0 || size.y <= 0; }
    constexpr bool contains(Vec2 point) const {
        return point.x >= left() && point.x <= right() && point.y >= top() && point.y <= bottom();
    }

    Rect united(const Rect& other) const;
    Rect intersected(const Rect& other) const;
};

inline constexpr Rect screenArea{{0, 0}, {DspW, DspH}};

// An affine map: x' = a x + c y + shift.x, y' = b x + d y + shift.y.
struct Transform {
    float a = 1, b = 0, c = 0, d = 1;
    Vec2 shift;

    // Scales and turns about `pivot`, and puts that point at `position`.
    static Transform placing(Vec2 position, Vec2 pivot, float degrees, Vec2 scale);

    Vec2 operator()(Vec2 point) const {
        return Vec2{a * point.x + c * point.y, b * point.x + d * point.y} + shift;
    }
    // The upright box around the mapped rectangle.
    Rect operator()(const Rect& rect) const;
    // First `inner`, then this.
    Transform operator*(const Transform& inner) const;
    // Gives numbers that are not finite for a map that flattens the plane; no rectangle contains those.
    Transform inverse() const;
};

struct Color {
    std::uint8_t red = 255, green = 255, blue = 255, alpha = 255;

    Color faded(float opacity) const {
        return {red, green, blue, static_cast<std::uint8_t>(alpha * std::clamp(opacity, 0.f, 1.f) + 0.5f)};
    }
    friend constexpr bool operator==(Color, Color) = default;
};

namespace colors {
inline constexpr Color white{255, 255, 255};
inline constexpr Color black{0, 0, 0};
inline constexpr Color clear{0, 0, 0, 0};
inline constexpr Color red{255, 0, 0};
inline constexpr Color teal{35, 147, 147};
inline constexpr Color paleTeal{122, 220, 220};
}  // namespace colors

}  // namespace kestan2
