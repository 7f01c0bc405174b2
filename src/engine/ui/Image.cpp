/*
 * Paints sprites over rectangles, whole or partly filled, and turns objects that spin. Image and
 * Gauge both go through PaintIn, which settles the area, gradient and uv in a Stretch and then
 * paints either nine slices or a sector. Filling cuts the picture off and does not squash it,
 * because corners take their uv from their place in the full slice. The gradient likewise runs
 * over the full area, however little of it is shown.
 */
#include "engine/ui/Image.h"

#include "engine/core/Time.h"
#include "engine/scene/Object.h"

#include <algorithm>
#include <cmath>

inline namespace Engine {

namespace {

constexpr float kGaugeRim = 3;

/// A sprite laid over an area.
struct Stretch {
    /// Draws what lies within `shown`.
    void PaintSlices(const Rect& shown) const
    {
        const Vec2 near(border.left, border.bottom);
        const Vec2 far(border.right, border.top);
        const Vec2 fixed = near + far;
        // Borders too big for the area shrink together: 20 + 20 on a width of 30 gives 0.75, so
        // each side takes 15 and the middle vanishes. The uv cuts are not squeezed, so the whole
        // border still shows, only smaller.
        const float squeeze = std::min({1.0F, fixed.x > 0 ? area.width / fixed.x : 1,
                                        fixed.y > 0 ? area.height / fixed.y : 1});
        const Vec2 cuts[] = {area.Min(), area.Min() + near * squeeze, area.Max() - far * squeeze,
                             area.Max()};
        const Vec2 uvCuts[] = {uv.Min(), uv.Min() + near * uvPerUnit, uv.Max() - far * uvPerUnit,
                               uv.Max()};
        const auto cell = [](const Vec2* lines, int column, int row) {
            const Vec2 min(lines[column].x, lines[row].y);
            return Rect(min, Vec2(lines[column + 1].x, lines[row + 1].y) - min);
        };
        // Counts from the bottom left, row by row: 5 is column 2, row 1, the middle of the right
        // side.
        for (int i = 0; i < 9; ++i) {
            const Rect slice = cell(cuts, i % 3, i / 3);
            const Rect part = slice.Intersection(shown);
            if (!part.Empty()) {
                const auto corner = [&](Vec2 at) {
                    return CornerAt(part.At(at), slice, cell(uvCuts, i % 3, i / 3));
                };
                painter.Quad(texture,
                             {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})});
            }
        }
    }

    /// Draws a sector from the top, an eighth of a turn at a time so as to meet the corners.
    void PaintSector(float turns, float direction) const
    {
        const auto rim = [&](float turn) {
            const Vec2 ray(direction * std::sin(2 * kPi * turn), std::cos(2 * kPi * turn));
            // Dividing by the longer component pushes the ray out to a square: an eighth of a turn
            // gives (0.71, 0.71), which becomes (1, 1), the corner.
            const Vec2 edge = ray / std::max(std::abs(ray.x), std::abs(ray.y));
            return CornerAt(area.At(Align::Center + edge / 2), area, uv);
        };
        const Corner center = CornerAt(area.Center(), area, uv);
        // For 0.3 turns the limit is 2.4, so three triangles are drawn and the last runs from 0.25
        // to 0.3. None is drawn for 0.
        for (int eighth = 0; eighth < turns * 8; ++eighth) {
            const float from = eighth / 8.0F;
            painter.Triangle(texture, {center, rim(from), rim(std::min(turns, from + 0.125F))});
        }
    }

    Corner CornerAt(Vec2 point, const Rect& slice, const Rect& sliceUv) const
    {
        const Vec2 at(Ratio(point.x - slice.x, slice.width),
                      Ratio(point.y - slice.y, slice.height));
        // Measured against the area and not the slice, or the gradient would start again in each
        // of the nine.
        const Vec2 inArea(Ratio(point.x - area.x, area.width),
                          Ratio(point.y - area.y, area.height));
        return {point, sliceUv.At(at), gradient.At(gradient.across ? inArea.x : inArea.y)};
    }

    // A copy, so that PaintIn can switch on repeating without changing its caller's painter.
    Painter painter;
    // Refers to the sprite's own pointer, so the sprite must outlive the Stretch.
    const TexturePtr& texture;
    Rect area;
    Rect uv;
    Vec2 uvPerUnit;
    Border border;
    Gradient gradient;
};

Stretch Stretched(const Painter& painter, const Sprite& sprite, const Rect& area)
{
    // Turns border units into uv: a border of 10 at a density of 2 covers 20 pixels, or 20/256 of
    // a texture 256 wide.
    const Vec2 uvPerUnit(Ratio(sprite.density, sprite.texture->Width()),
                         Ratio(sprite.density, sprite.texture->Height()));
    return {painter, sprite.texture, area, sprite.Uv(), uvPerUnit, sprite.border};
}

Rect Fitted(const Rect& area, Vec2 shape)
{
    // The smaller ratio makes both sides fit: a 50 by 50 shape in 200 by 100 is scaled by 2, not
    // 4, and centred. Small sprites are enlarged as well.
    const Vec2 size = shape * std::min(Ratio(area.width, shape.x), Ratio(area.height, shape.y));
    return {area.Center() - size / 2, size};
}

Rect FilledPart(const Rect& area, FillFrom from, float amount)
{
    const bool sideways = from == FillFrom::Left || from == FillFrom::Right;
    const bool backwards = from == FillFrom::Right || from == FillFrom::Top;
    const Vec2 size = area.Size() * (sideways ? Vec2(amount, 1) : Vec2(1, amount));
    // A quarter of a 200 by 40 area is 50 by 40, at the left end for Left and at x + 150 for
    // Right.
    return {backwards ? area.Max() - size : area.Min(), size};
}

} // namespace

void Image::Paint(const Painter& painter)
{
    PaintIn(painter, GetObject().LocalRect());
}

void Image::PaintIn(const Painter& painter, const Rect& area) const
{
    if (!sprite_ || area.Empty()) {
        return;
    }
    Stretch stretch =
        Stretched(painter, *sprite_, keepsAspect ? Fitted(area, sprite_->Size()) : area);
    stretch.gradient = gradient;
    if (uv) {
        stretch.uv = *uv;
        stretch.painter.repeat = true;
    }
    const bool round = fillFrom == FillFrom::Clockwise || fillFrom == FillFrom::Counterclockwise;
    // A full round image takes the slices instead, since a sector ignores the border. FilledPart
    // then returns the whole area, as the amount is 1.
    if (round && fillAmount_ < 1) {
        stretch.PaintSector(fillAmount_, fillFrom == FillFrom::Clockwise ? 1 : -1);
    } else {
        stretch.PaintSlices(FilledPart(stretch.area, fillFrom, fillAmount_));
    }
}

void Gauge::Paint(const Painter& painter)
{
    const Rect area = GetObject().LocalRect();
    if (track_) {
        Painter untinted = painter;
        // The track keeps its own colours whatever the bar's tint, but fades along with it.
        untinted.tint = Color::White().WithAlpha(painter.tint.a);
        Stretched(untinted, *track_, area).PaintSlices(area);
    }
    // The limit of a quarter leaves the bar at least half of each side: a height of 8 gets a rim
    // of 2, not 3.
    const float rim = std::min({kGaugeRim, area.width / 4, area.height / 4});
    PaintIn(painter, {area.Min() + Vec2(rim, rim), area.Size() - Vec2(rim, rim) * 2});
}

void Spin::OnUpdate()
{
    const double turned = degreesPerSecond_ * Time::RealDelta().count();
    // The remainder keeps the angle within one turn, so it does not lose precision as it grows.
    GetObject().SetRotation(std::fmod(GetObject().Rotation() + turned, 360));
}

} // namespace Engine
