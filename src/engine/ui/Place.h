#pragma once

#include "engine/scene/Transform.h"
#include "engine/ui/TextStyle.h"

inline namespace Engine {

/// Distances from the four edges of a rectangle: `{.top = 96, .bottom = 24}`.
struct Margins {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    static constexpr Margins Of(double x, double y)
    {
        const Vec2 both{x, y};
        return {both.x, both.x, both.y, both.y};
    }
};

/// Where a rectangle sits in its parent's, in canvas units with y up. Start from one of the
/// functions below: `TopLeft(200, 60).Inset(16)`, `Centered(300, 80).Moved(0, -40)`.
struct Place : Anchoring {
    constexpr Place Moved(double x, double y) const
    {
        return {{anchorMin, anchorMax, pivot, offset + Vec2{x, y}, size}};
    }

    /// Keeps these distances from the parent's edges that it touches; the others do not count.
    constexpr Place Inset(const Margins& margins) const
    {
        const Vec2 near{anchorMin.x == 0 ? margins.left : 0, anchorMin.y == 0 ? margins.bottom : 0};
        const Vec2 far{anchorMax.x == 1 ? margins.right : 0, anchorMax.y == 1 ? margins.top : 0};
        const Vec2 lost = (near + far) * (anchorMax - anchorMin);
        const Vec2 shift = near - (near + far) * Anchor();
        return {{anchorMin, anchorMax, pivot, offset + shift, size - lost}};
    }
    constexpr Place Inset(double x, double y) const { return Inset(Margins::Of(x, y)); }
    constexpr Place Inset(double all) const { return Inset(all, all); }

    /// The same rectangle, scaling and turning about another of its points.
    constexpr Place Pivoted(Vec2 point) const
    {
        return {{anchorMin, anchorMax, point, offset + size * (point - pivot), size}};
    }

private:
    constexpr Vec2 Anchor() const { return anchorMin + (anchorMax - anchorMin) * pivot; }
};

/// A rectangle that puts its own `spot` on the same spot of its parent.
constexpr Place Pinned(Vec2 spot, double width, double height)
{
    return {{spot, spot, spot, {}, {width, height}}};
}

constexpr Place Centered(double width, double height)
{
    return Pinned(Align::Center, width, height);
}
constexpr Place Top(double width, double height)
{
    return Pinned(Align::Top, width, height);
}
constexpr Place Bottom(double width, double height)
{
    return Pinned(Align::Bottom, width, height);
}
constexpr Place Left(double width, double height)
{
    return Pinned(Align::Left, width, height);
}
constexpr Place Right(double width, double height)
{
    return Pinned(Align::Right, width, height);
}
constexpr Place TopLeft(double width, double height)
{
    return Pinned(Align::TopLeft, width, height);
}
constexpr Place TopRight(double width, double height)
{
    return Pinned(Align::TopRight, width, height);
}
constexpr Place BottomLeft(double width, double height)
{
    return Pinned(Align::BottomLeft, width, height);
}
constexpr Place BottomRight(double width, double height)
{
    return Pinned(Align::BottomRight, width, height);
}

/// A strip along the whole of one edge.
constexpr Place Top(double height)
{
    return {{Align::TopLeft, Align::TopRight, Align::Top, {}, {0, height}}};
}
constexpr Place Bottom(double height)
{
    return {{Align::BottomLeft, Align::BottomRight, Align::Bottom, {}, {0, height}}};
}
constexpr Place Left(double width)
{
    return {{Align::BottomLeft, Align::TopLeft, Align::Left, {}, {width, 0}}};
}
constexpr Place Right(double width)
{
    return {{Align::BottomRight, Align::TopRight, Align::Right, {}, {width, 0}}};
}

/// A strip across the middle.
constexpr Place Across(double height)
{
    return {{Align::Left, Align::Right, Align::Center, {}, {0, height}}};
}

/// All of the parent, but for the margins.
constexpr Place Fill(const Margins& margins = {})
{
    return Place{{Align::BottomLeft, Align::TopRight}}.Inset(margins);
}
constexpr Place Fill(double x, double y)
{
    return Fill(Margins::Of(x, y));
}
constexpr Place Fill(double margin)
{
    return Fill(margin, margin);
}

} // namespace Engine
