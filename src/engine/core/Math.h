#pragma once

#include <cstdint>

inline namespace Engine {

/// A point, offset, size or scale. Y is up.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    /// Takes any numbers, so that `{index * 40, 0.5}` needs no casts.
    constexpr Vec2(double x, double y) : x(static_cast<float>(x)), y(static_cast<float>(y)) {}

    float Length() const;

    constexpr bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(double divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
};

/// An axis-aligned rectangle, counted from its lower left corner.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Rect() = default;
    constexpr Rect(Vec2 min, Vec2 size) : x(min.x), y(min.y), width(size.x), height(size.y) {}
    constexpr Rect(double x, double y, double width, double height)
        : Rect(Vec2{x, y}, Vec2{width, height})
    {
    }

    constexpr Vec2 Min() const { return {x, y}; }
    constexpr Vec2 Max() const { return {x + width, y + height}; }
    constexpr Vec2 Size() const { return {width, height}; }
    /// The point at a fraction of the rectangle: {0, 0} is its lower left, {1, 1} its upper right.
    constexpr Vec2 At(Vec2 fraction) const { return Min() + Size() * fraction; }
    constexpr Vec2 Center() const { return At({0.5, 0.5}); }
    constexpr bool Empty() const { return !(width > 0 && height > 0); }
    constexpr bool Contains(Vec2 point) const
    {
        return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
    }
    /// The part that both cover; empty when there is none.
    Rect Intersection(const Rect& other) const;

    constexpr bool operator==(const Rect&) const = default;
};

/// Red, green, blue and straight alpha, each from 0 to 1. White by default.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr Color() = default;
    constexpr Color(double r, double g, double b, double a = 1)
        : r(static_cast<float>(r)),
          g(static_cast<float>(g)),
          b(static_cast<float>(b)),
          a(static_cast<float>(a))
    {
    }

    static constexpr Color Bytes(int r, int g, int b, int a = 255)
    {
        return {r / 255.0, g / 255.0, b / 255.0, a / 255.0};
    }
    /// An opaque colour from 0xRRGGBB.
    static constexpr Color Hex(int rgb)
    {
        return Bytes(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255);
    }
    static constexpr Color Grey(double level) { return {level, level, level}; }
    static constexpr Color White() { return Grey(1); }
    static constexpr Color Black() { return Grey(0); }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    constexpr Color WithAlpha(double alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color tint) const
    {
        return {r * tint.r, g * tint.g, b * tint.b, a * tint.a};
    }
    constexpr bool operator==(const Color&) const = default;
};

/// A map from one 2D space to another: where the axes and the origin end up.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, then turns counter-clockwise, then moves.
    static Affine FromPose(Vec2 position, float degrees, Vec2 scale);

    constexpr Vec2 Direction(Vec2 offset) const { return xAxis * offset.x + yAxis * offset.y; }
    constexpr Vec2 operator*(Vec2 point) const { return Direction(point) + origin; }
    constexpr Affine operator*(const Affine& inner) const
    {
        return {Direction(inner.xAxis), Direction(inner.yAxis), *this * inner.origin};
    }
    constexpr float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
    /// The map back. One that flattens space has none; it gives a map of everything to zero.
    Affine Inverse() const;
    /// The smallest rectangle around the mapped corners of `rect`.
    Rect Bounds(const Rect& rect) const;

    constexpr bool operator==(const Affine&) const = default;
};

inline constexpr double kPi = 3.14159265358979323846;

constexpr double Radians(double degrees)
{
    return degrees * kPi / 180;
}

/// Truncates toward zero. Not-a-number gives 0, and what does not fit gives the nearest limit.
int ToInt(double value);
std::int64_t ToInt64(double value);
/// Like ToInt, but to the nearest integer, halves away from zero.
int RoundToInt(double value);

/// `part / whole`, or 0 when that is not a finite number.
float Ratio(double part, double whole);

/// Limits to the range 0 to 1. Not-a-number gives 0.
constexpr float Clamp01(double value)
{
    return value > 0 ? static_cast<float>(value < 1 ? value : 1) : 0;
}

/// Blends from `from` at 0 to `to` at 1, and goes on beyond them.
constexpr float Lerp(double from, double to, double t)
{
    return static_cast<float>(from + (to - from) * t);
}

constexpr Vec2 Lerp(Vec2 from, Vec2 to, double t)
{
    return {Lerp(from.x, to.x, t), Lerp(from.y, to.y, t)};
}

constexpr Color Lerp(Color from, Color to, double t)
{
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t),
            Lerp(from.a, to.a, t)};
}

} // namespace Engine
