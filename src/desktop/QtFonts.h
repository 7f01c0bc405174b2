#pragma once

#include "engine/ports/FontPort.h"

#include <QFont>
#include <array>

/// The system's fonts, through Qt. Needs the application object.
class QtFonts : public FontPort {
public:
    QtFonts();

    float Advance(Font font, char32_t character) override;
    GlyphBitmap Draw(const GlyphKey& glyph) override;

private:
    const QFont& FaceOf(Font font, char32_t character) const;

    std::array<QFont, 4> faces_;
};
