#pragma once

#include "engine/core/Math.h"
#include "engine/ports/FontPort.h"

inline namespace Engine {

/// The nine spots of a rectangle, as fractions of it: for alignments, anchors and pivots.
namespace Align {
inline constexpr Vec2 TopLeft{0, 1};
inline constexpr Vec2 Top{0.5, 1};
inline constexpr Vec2 TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5};
inline constexpr Vec2 Center{0.5, 0.5};
inline constexpr Vec2 Right{1, 0.5};
inline constexpr Vec2 BottomLeft{0, 0};
inline constexpr Vec2 Bottom{0.5, 0};
inline constexpr Vec2 BottomRight{1, 0};
} // namespace Align

/// Everything that decides where the letters of a text go.
struct TextFormat {
    Font font = Font::Body;
    /// The height of a full-width character, in the label's units.
    float size = 26;
    Vec2 align = Align::Center;
    /// Multiplies the usual distance between lines.
    float lineSpacing = 1;
    /// Whether lines break at the label's width as well as at line feeds.
    bool wrap = false;
    /// Whether a wrapped line breaks only after a punctuation mark or a space, so that no phrase is
    /// split; with `bestFit`, a phrase too long for a line makes the text smaller instead.
    bool phrases = false;
    /// Whether the text is drawn smaller than `size` when it would not fit.
    bool bestFit = false;
    /// Whether <color=#RRGGBB[AA]> and <size=N> are tags. Never for what a player wrote.
    bool rich = false;
    /// Whether a line that does not fit, and may not wrap, is cut short and ends in an ellipsis.
    bool elide = false;

    bool operator==(const TextFormat&) const = default;
};

/// Two colours that multiply a widget's own, blended from its top to its bottom.
struct Gradient {
    Color top;
    Color bottom;
    /// Blends an image from its left (`bottom`) to its right (`top`) in place. Labels always
    /// blend down each line.
    bool across = false;

    /// From the left colour on the left edge to the right one on the right edge, for an image.
    static constexpr Gradient Across(Color left, Color right)
    {
        return {.top = right, .bottom = left, .across = true};
    }

    /// The colour at a fraction of the height, counted from the bottom, or of the width across.
    constexpr Color At(double fraction) const { return Lerp(bottom, top, Clamp01(fraction)); }
};

struct TextOutline {
    Color color = Color::Black();
    float width = 0;
};

/// Drawn when its offset is not zero.
struct TextShadow {
    Color color = Color::Black();
    Vec2 offset;
};

/// The whole look of a label. Start from one of the Theme's and vary it:
/// `Theme::Heading.Sized(32).Aligned(Align::Left)`.
struct TextStyle {
    TextFormat format;
    Color color;
    Gradient gradient;
    TextOutline outline;
    TextShadow shadow;

    /// The same with one field of the format changed.
    template <class Value>
    constexpr TextStyle With(Value TextFormat::* field, Value value) const
    {
        TextStyle style = *this;
        style.format.*field = value;
        return style;
    }
    /// The outline and the shadow grow and shrink along.
    constexpr TextStyle Sized(float size) const
    {
        TextStyle style = With(&TextFormat::size, size);
        style.outline.width *= size / format.size;
        style.shadow.offset = shadow.offset * (size / format.size);
        return style;
    }
    constexpr TextStyle In(Font font) const { return With(&TextFormat::font, font); }
    constexpr TextStyle Aligned(Vec2 align) const { return With(&TextFormat::align, align); }
    constexpr TextStyle Spaced(float lines) const { return With(&TextFormat::lineSpacing, lines); }
    constexpr TextStyle Wrapped(bool wrap = true) const { return With(&TextFormat::wrap, wrap); }
    /// Wrapped between phrases only, for sentences that read badly when broken inside a word.
    constexpr TextStyle WrappedByPhrase() const
    {
        return Wrapped().With(&TextFormat::phrases, true);
    }
    constexpr TextStyle Rich() const { return With(&TextFormat::rich, true); }
    /// For a label that code scales or resizes by its preferred size.
    constexpr TextStyle Unfitted() const { return With(&TextFormat::bestFit, false); }
    /// For one line of any length, such as the latest of a chat.
    constexpr TextStyle Elided() const { return With(&TextFormat::elide, true); }

    /// One flat colour, in place of any gradient.
    constexpr TextStyle Colored(Color flat) const { return {format, flat, {}, outline, shadow}; }
    constexpr TextStyle Graded(Color top, Color bottom) const
    {
        return {format, Color::White(), {top, bottom}, outline, shadow};
    }
    constexpr TextStyle Outlined(Color edge, float width = 2) const
    {
        return {format, color, gradient, {edge, width}, shadow};
    }
    constexpr TextStyle Shadowed(Color shade, Vec2 offset = {0, -2}) const
    {
        return {format, color, gradient, outline, {shade, offset}};
    }
};

} // namespace Engine
