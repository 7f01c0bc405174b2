#pragma once

#include "engine/ui/Glyphs.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Widget.h"

#include <string>

inline namespace Engine {

/// Text in a rectangle. It is laid out again only when the text, the format or the rectangle has
/// changed, and drawn at the screen's own resolution.
class Label : public Widget {
public:
    static constexpr bool kCopyable = true;

    explicit Label(std::string text = {}, const TextStyle& style = {});

    const std::string& Text() const { return text_; }
    void SetText(std::string text);
    /// Sets the colour and the four fields below.
    void SetStyle(const TextStyle& style);

    /// The width of the text at its full size, broken only at line feeds.
    float PreferredWidth() const;
    /// The height of the text at its full size in the label's present width.
    float PreferredHeight() const;
    /// The text as it is shown.
    const TextLayout& Layout();

    TextFormat format;
    /// Runs down each line.
    Gradient gradient;
    TextOutline outline;
    TextShadow shadow;

    /// Colours of its own while its control is unavailable, in place of the control's grey: for a
    /// caption that the grey would leave too faint on its greyed face.
    struct GreyedColours {
        Color letters;
        Color edge;
    };
    std::optional<GreyedColours> greyed;

    /// Whether a letter that the mask cuts at its left or right fades as it is cut, and is gone
    /// once half of it is, so that none shows as half a letter that reads as another: for text that
    /// scrolls in a window.
    bool fadesCutLetters = false;

private:
    /// A letter's pictures, with their areas in pixels from the label's lower left corner.
    struct Stamp {
        Glyph body;
        Glyph edge;
        float baseline = 0;
        float size = 0;
        std::optional<Color> color;
    };

    void Paint(const Painter& painter) override;
    void Rasterize(float screenScale);
    void PaintEdges(const Painter& painter, Color color, Vec2 offset) const;
    /// In their own colours, or all in `flat`.
    void PaintBodies(const Painter& painter, std::optional<Color> flat) const;
    /// How strongly the letter is drawn: 1 but where the mask cuts it.
    float Strength(const Painter& painter, const Stamp& stamp) const;

    std::string text_;
    std::optional<TextLayout> layout_;
    TextFormat laidFormat_;
    Vec2 laidBox_;

    std::vector<Stamp> stamps_;
    /// Pixels of the stamps to a unit of the label; 0 when they are out of date.
    float stampScale_ = 0;
    float stampOutline_ = 0;
    float lastScreenScale_ = 0;
};

} // namespace Engine
