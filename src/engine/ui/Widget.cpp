/*
 * Draws a widget through a copy of the painter altered to suit its feedback, tests which points it
 * covers, and fills the whole clip for a veil.
 */
#include "engine/ui/Widget.h"

#include "engine/scene/Object.h"

inline namespace Engine {

namespace {

constexpr Color kPressedTint = Color::Grey(0.72);
constexpr Affine kPressedDip{.origin = {0, -2}};

} // namespace

void Widget::Draw(const Painter& painter)
{
    Painter styled = painter;
    if (feedback == Feedback::Pressed) {
        styled.tint = painter.tint * kPressedTint;
        styled.toScreen = painter.toScreen * kPressedDip;
    } else if (feedback == Feedback::Disabled) {
        styled.look = Look::Grey;
    }
    Paint(styled);
}

bool Widget::Covers(Vec2 point) const
{
    const Rect area = GetObject().LocalRect();
    return !area.Empty() && area.Contains(point);
}

Veil::Veil(Color shade)
{
    color = shade;
    blocksTaps = true;
}

void Veil::Paint(const Painter& painter)
{
    Painter screen = painter;
    // With the transform cleared, the clip is filled as it stands and the object's own placement
    // has no effect.
    screen.toScreen = {};
    screen.Fill(painter.clip, nullptr, {});
}

} // namespace Engine
