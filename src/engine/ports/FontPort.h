#pragma once

#include <cstdint>
#include <vector>

inline namespace Engine {

/// The game's typefaces.
enum class Font : std::uint8_t {
    Body,  ///< A plain gothic for running text.
    Bold,  ///< The same, heavier: names, figures, anything small over a picture.
    Serif, ///< A heavy mincho: buttons and captions.
    Brush, ///< Calligraphy: headings and banners.
};

/// One character at one size on the screen.
struct GlyphKey {
    Font font = Font::Body;
    char32_t character = 0;
    int pixelSize = 0; ///< The height of the em square.
    int spread = 0;    ///< How far the shape is thickened all round, in half pixels.

    bool operator==(const GlyphKey&) const = default;
};

/// The ink of a character. Blank characters have no size.
struct GlyphBitmap {
    int left = 0; ///< From the pen rightwards to the first column.
    int top = 0;  ///< From the baseline upwards to the first row.
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage; ///< A byte a pixel, top row first.
};

/// Measures and draws single characters; the engine does the wrapping and keeps the atlas.
class FontPort {
public:
    virtual ~FontPort() = default;

    /// How far the pen moves after `character`, as a fraction of the font size.
    virtual float Advance(Font font, char32_t character) = 0;

    virtual GlyphBitmap Draw(const GlyphKey& glyph) = 0;
};

} // namespace Engine
