/*
 * Measures single characters and draws them as coverage bitmaps. Both start from faces set to one
 * large design size: Advance divides the measured width by it, while Draw scales the outline to
 * the wanted pixel size, thickens it and rasterises it. Both choose the face through FaceOf, so a
 * character's width and picture come from the same font.
 */
#include "desktop/QtFonts.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace {

/// Outlines are taken at this size and scaled, so that text wraps alike in every window.
constexpr int kDesignSize = 256;
/// The brush font's hairlines vanish on a small screen unless they are thickened by this part of
/// the font size.
constexpr double kBrushWeight = 0.014;
/// Characters below this one (Latin, digits, punctuation) are too wispy in the brush font.
constexpr char32_t kFirstBrushCharacter = 0x3041;

QFont MakeFace(const QString& family, QFont::Weight weight)
{
    QFont face;
    face.setFamilies({family, "Noto Sans CJK JP"});
    face.setWeight(weight);
    face.setPixelSize(kDesignSize);
    // Hinting would bend the outline to the pixel grid of the design size, which means nothing
    // after scaling.
    face.setHintingPreference(QFont::PreferNoHinting);
    return face;
}

bool IsBrushed(Font font, char32_t character)
{
    return font == Font::Brush && character >= kFirstBrushCharacter;
}

} // namespace

QtFonts::QtFonts()
    : faces_{MakeFace("Noto Sans CJK JP", QFont::Normal), MakeFace("Noto Sans CJK JP", QFont::Bold),
             MakeFace("Noto Serif CJK JP", QFont::Bold), MakeFace("KouzanBrushFont", QFont::Normal)}
{
}

const QFont& QtFonts::FaceOf(Font font, char32_t character) const
{
    if (font == Font::Brush && !IsBrushed(font, character)) {
        font = Font::Serif;
    }
    // The font's number is the index, so the constructor must list the faces in the order of the
    // enumeration.
    return faces_.at(static_cast<std::size_t>(font));
}

float QtFonts::Advance(Font font, char32_t character)
{
    const QFontMetricsF metrics(FaceOf(font, character));
    const double advance = metrics.horizontalAdvance(QString::fromUcs4(&character, 1));
    // The result is a fraction of the font size: 128 units of 256 give 0.5.
    return static_cast<float>(advance / kDesignSize);
}

GlyphBitmap QtFonts::Draw(const GlyphKey& glyph)
{
    QPainterPath outline;
    // The default odd-even rule would leave holes where strokes of a character overlap.
    outline.setFillRule(Qt::WindingFill);
    outline.addText(0, 0, FaceOf(glyph.font, glyph.character),
                    QString::fromUcs4(&glyph.character, 1));
    if (outline.isEmpty()) {
        return {};
    }
    const double scale = static_cast<double>(glyph.pixelSize) / kDesignSize;
    outline = QTransform::fromScale(scale, scale).map(outline);

    const double weight = IsBrushed(glyph.font, glyph.character) ? kBrushWeight : 0;
    // How far the ink reaches past the outline on each side. A brushed glyph of 100 pixels with a
    // spread of 4 gets 2 + 1.4 = 3.4. The pen below is twice as wide, since half of its stroke
    // falls inside the outline.
    const double spread = glyph.spread / 2.0 + weight * glyph.pixelSize;
    const QRect box =
        outline.boundingRect().adjusted(-spread, -spread, spread, spread).toAlignedRect();

    QImage image(box.size(), QImage::Format_Alpha8);
    image.fill(0);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(-box.topLeft());
    painter.fillPath(outline, Qt::black);
    if (spread > 0) {
        painter.strokePath(outline,
                           QPen(Qt::black, 2 * spread, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
    painter.end();

    // Qt's y axis points down, so a top edge at -40 is passed on as 40 above the baseline.
    GlyphBitmap bitmap{box.left(), -box.top(), box.width(), box.height(), {}};
    for (int row = 0; row < box.height(); ++row) {
        // QImage pads each line to a multiple of four bytes, so rows are copied one by one,
        // without the padding.
        const uchar* const line = image.constScanLine(row);
        bitmap.coverage.insert(bitmap.coverage.end(), line, line + box.width());
    }
    return bitmap;
}
