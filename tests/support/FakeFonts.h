#pragma once

#include "engine/ports/FontPort.h"

/// Fonts of solid blocks: ASCII characters are half as wide as they are high, all others square.
class FakeFonts : public FontPort {
public:
    float Advance(Font, char32_t character) override { return character < 0x80 ? 0.5f : 1.0f; }

    GlyphBitmap Draw(const GlyphKey& glyph) override
    {
        ++glyphsDrawn;
        if (glyph.character == U' ') {
            return {};
        }
        const int height = glyph.pixelSize;
        const int width = glyph.character < 0x80 ? height / 2 : height;
        const auto area = static_cast<std::size_t>(width * height);
        return {0, height * 7 / 8, width, height, std::vector<std::uint8_t>(area, 255)};
    }

    int glyphsDrawn = 0;
};
