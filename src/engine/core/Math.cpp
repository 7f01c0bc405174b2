/*
 * Computes the geometry and number conversions that have edge cases. The integer conversions share
 * one template that saturates. Ratio turns a division without a finite result into 0, and
 * Affine::Inverse relies on this: a determinant of 0 makes both its axes zero.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>
#include <limits>

inline namespace Engine {

namespace {

template <class Integer>
Integer Saturated(double value)
{
    using Limits = std::numeric_limits<Integer>;
    if (std::isnan(value)) {
        return 0;
    }
    // As a double, the largest int64 rounds up to 2^63, so equality must saturate too; casting
    // 2^63 back would be undefined.
    if (value >= static_cast<double>(Limits::max())) {
        return Limits::max();
    }
    if (value <= static_cast<double>(Limits::min())) {
        return Limits::min();
    }
    return static_cast<Integer>(value);
}

} // namespace

float Vec2::Length() const
{
    return std::hypot(x, y);
}

Rect Rect::Intersection(const Rect& other) const
{
    const Vec2 min{std::max(x, other.x), std::max(y, other.y)};
    const Vec2 max{std::min(Max().x, other.Max().x), std::min(Max().y, other.Max().y)};
    // Spans 0 to 1 and 3 to 4 give 1 - 3 = -2, which becomes width 0, so Empty() holds.
    return {min, {std::max(0.0f, max.x - min.x), std::max(0.0f, max.y - min.y)}};
}

Affine Affine::FromPose(Vec2 position, float degrees, Vec2 scale)
{
    if (degrees == 0) {
        return {{scale.x, 0}, {0, scale.y}, position};
    }
    const double cos = std::cos(Radians(degrees));
    const double sin = std::sin(Radians(degrees));
    return {Vec2{cos, sin} * scale.x, Vec2{-sin, cos} * scale.y, position};
}

Affine Affine::Inverse() const
{
    const float factor = Ratio(1, Determinant());
    Affine inverse{Vec2{yAxis.y, -xAxis.y} * factor, Vec2{-yAxis.x, xAxis.x} * factor, {}};
    // Needs the inverted axes set first. Doubling with origin (6, 0) gives halved axes and origin
    // (-3, 0).
    inverse.origin = -inverse.Direction(origin);
    return inverse;
}

Rect Affine::Bounds(const Rect& rect) const
{
    const Vec2 across = xAxis * rect.width;
    const Vec2 up = yAxis * rect.height;
    // Turned by 90 degrees, a 4 by 2 rectangle has across (0, 4) and up (-2, 0), hence size (2,
    // 4).
    const Vec2 size{std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)};
    return {*this * rect.Center() - size / 2, size};
}

int ToInt(double value)
{
    return Saturated<int>(value);
}

std::int64_t ToInt64(double value)
{
    return Saturated<std::int64_t>(value);
}

int RoundToInt(double value)
{
    return ToInt(std::round(value));
}

float Ratio(double part, double whole)
{
    const double ratio = whole == 0 ? 0 : part / whole;
    return std::abs(ratio) <= std::numeric_limits<float>::max() ? static_cast<float>(ratio) : 0;
}

} // namespace Engine
