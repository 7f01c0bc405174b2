/*
 * Draws text from glyph pictures made at the size they have on the screen. Painting passes through
 * two caches: `Layout` places the letters in the label's units, and `Rasterize` turns them into
 * stamps measured in pixels. A new layout sets `stampScale_` to 0, which forces new stamps on the
 * next paint. The stamps are then drawn from back to front: shadow, outline, letter bodies.
 */
#include "engine/ui/Label.h"

#include "engine/core/Services.h"
#include "engine/scene/Object.h"

#include <algorithm>
#include <cmath>

inline namespace Engine {

namespace {

/// Larger letters are magnified.
constexpr float kLargestPixelSize = 256;
/// While a label is growing, its letters are drawn anew only when magnified more than this.
constexpr float kLargestBlur = 1.5F;
constexpr Color kPressedInk = Color::Grey(0.8);

// The tolerance is a thousandth of the larger value, so no positive scale equals the 0 that marks
// stamps as out of date.
bool NearlyEqual(float a, float b)
{
    return std::abs(a - b) <= 0.001F * std::max(a, b);
}

Vec2 Rounded(Vec2 point)
{
    return {std::round(point.x), std::round(point.y)};
}

Glyph GlyphAt(Vec2 pen, const GlyphKey& key)
{
    Glyph glyph = Service<Glyphs>().Find(key);
    glyph.area = {glyph.area.Min() + pen, glyph.area.Size()};
    return glyph;
}

} // namespace

Label::Label(std::string text, const TextStyle& style) : text_(std::move(text))
{
    SetStyle(style);
}

void Label::SetText(std::string text)
{
    if (text != text_) {
        text_ = std::move(text);
        // `Layout` compares the format and the box but not the text, so a new text has to drop the
        // layout here.
        layout_.reset();
    }
}

void Label::SetStyle(const TextStyle& style)
{
    format = style.format;
    color = style.color;
    gradient = style.gradient;
    outline = style.outline;
    shadow = style.shadow;
}

float Label::PreferredWidth() const
{
    return TextLayout::Make(text_, format, {}).size.x;
}

float Label::PreferredHeight() const
{
    TextFormat fullSize = format;
    fullSize.bestFit = false;
    return TextLayout::Make(text_, fullSize, GetObject().Size()).size.y;
}

const TextLayout& Label::Layout()
{
    const Vec2 box = GetObject().Size();
    if (!layout_ || format != laidFormat_ || box != laidBox_) {
        layout_ = TextLayout::Make(text_, format, box);
        laidFormat_ = format;
        laidBox_ = box;
        stampScale_ = 0;
    }
    return *layout_;
}

void Label::Paint(const Painter& painter)
{
    // The longer axis counts, so that a label stretched unevenly has enough pixels in both
    // directions.
    const float screenScale =
        std::max(painter.toScreen.xAxis.Length(), painter.toScreen.yAxis.Length());
    // Calling `Layout` here also fills `layout_`, which `Rasterize` reads without a check. The
    // negated comparison turns away NaN as well as 0, and so keeps `stampScale_` above 0 for the
    // division below.
    if (Layout().letters.empty() || !(screenScale > 0)) {
        return;
    }
    Rasterize(screenScale);

    // Whole pixels keep the letters crisp.
    Painter pixels = painter;
    // Brings stamp pixels back to label units. With stamps made at 2 pixels to a unit and a screen
    // scale of 2, one stamp pixel covers 0.5 * 2 = 1 screen pixel.
    const float unit = 1 / stampScale_;
    pixels.toScreen =
        painter.toScreen * Affine{{unit, 0}, {0, unit}, GetObject().LocalRect().Min()};
    pixels.toScreen.origin = Rounded(pixels.toScreen.origin);
    // The label's colour is that of its untagged letters only.
    pixels.tint =
        (feedback == Feedback::Pressed ? kPressedInk : Color::White()).WithAlpha(painter.tint.a);
    const bool isInOwnGrey = greyed && painter.look == Look::Grey;
    if (isInOwnGrey) {
        // These colours are already the greyed ones, so the grey look must not be applied on top.
        pixels.look = Look::Normal;
    }

    if (shadow.offset != Vec2{}) {
        // The shadow is made of the edge pictures, so it is as wide as the outlined letter. Its
        // offset is rounded to keep it on whole pixels too.
        PaintEdges(pixels, shadow.color, Rounded(shadow.offset * stampScale_));
    }
    if (outline.width > 0) {
        PaintEdges(pixels, isInOwnGrey ? greyed->edge : outline.color, {});
    }
    PaintBodies(pixels, isInOwnGrey ? std::optional(greyed->letters) : std::nullopt);
}

void Label::Rasterize(float screenScale)
{
    // For a format size of 64 the scale stops at 256 / 64 = 4. Sizes below 1 count as 1, which
    // also avoids a division by zero.
    const float scale = std::min(screenScale, kLargestPixelSize / std::max(format.size, 1.0F));
    // At rest means the same scale as in the previous call. While the scale changes, stamps made
    // at 1 serve up to just below 1.5, and for any smaller scale; once it settles at 1.4, the next
    // paint makes them anew at 1.4.
    const bool atRest = NearlyEqual(scale, std::exchange(lastScreenScale_, scale));
    const bool sharpEnough =
        atRest ? NearlyEqual(scale, stampScale_) : scale < stampScale_ * kLargestBlur;
    if (sharpEnough && outline.width == stampOutline_) {
        return;
    }
    stampScale_ = scale;
    stampOutline_ = outline.width;
    stamps_.clear();
    const int spread = RoundToInt(2 * outline.width * layout_->scale * scale);
    for (const TextLayout::PlacedLetter& letter : layout_->letters) {
        const Vec2 pen = Rounded(letter.pen * scale);
        // Tiny text still asks for a glyph of at least one pixel.
        const int size = std::max(1, RoundToInt(letter.size * scale));
        const Glyph body = GlyphAt(pen, {format.font, letter.character, size});
        const Glyph edge = GlyphAt(pen, {format.font, letter.character, size, spread});
        // A letter that lacks either picture gets no stamp at all.
        if (body.page && edge.page) {
            stamps_.push_back({body, edge, pen.y, letter.size * scale, letter.color});
        }
    }
}

void Label::PaintEdges(const Painter& painter, Color edgeColor, Vec2 offset) const
{
    for (const Stamp& stamp : stamps_) {
        const auto& [page, uv, area] = stamp.edge;
        painter.Fill({area.Min() + offset, area.Size()}, page, uv,
                     edgeColor.WithAlpha(edgeColor.a * Strength(painter, stamp)));
    }
}

void Label::PaintBodies(const Painter& painter, std::optional<Color> flat) const
{
    for (const Stamp& stamp : stamps_) {
        const auto corner = [&](Vec2 at) {
            const Vec2 point = stamp.body.area.At(at);
            // 0 on the baseline and 1 at the ascent, so the gradient starts afresh on each line.
            // Parts below the baseline give negative values.
            const float height = Ratio(point.y - stamp.baseline, stamp.size * TextLayout::kAscent);
            const Color own = color.WithAlpha(1) * gradient.At(height);
            // The flat colour wins over the letter's own tagged colour, and that over the label's
            // colour with its gradient.
            return Corner{point, stamp.body.uv.At(at), flat.value_or(stamp.color.value_or(own))};
        };
        std::array<Corner, 4> corners{corner({0, 0}), corner({1, 0}), corner({1, 1}),
                                      corner({0, 1})};
        const float strength = Strength(painter, stamp);
        for (Corner& each : corners) {
            each.color = each.color.WithAlpha(each.color.a * strength);
        }
        painter.Quad(stamp.body.page, corners);
    }
}

float Label::Strength(const Painter& painter, const Stamp& stamp) const
{
    if (!fadesCutLetters) {
        return 1;
    }
    const Rect drawn = painter.toScreen.Bounds(stamp.body.area);
    // Only the overlap in x counts. It is negative for a letter wholly outside the mask, which the
    // clamp below turns into 0.
    const double shown =
        std::min(drawn.Max().x, painter.clip.Max().x) - std::max(drawn.x, painter.clip.x);
    // Gone before half of it is, when it would read as another letter.
    const float faded = Clamp01(2 * Ratio(shown, drawn.width) - 1);
    // Of a letter 20 pixels wide with 15 showing, 0.75 is left: 2 * 0.75 - 1 = 0.5, squared 0.25.
    // With 10 showing the result is 0.
    return faded * faded;
}

} // namespace Engine
