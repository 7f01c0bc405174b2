/*
 * Breaks a text into lines, shrinks or cuts it to fit a box, and gives each letter its place. Make
 * builds one Typesetter, which measures the letters once at full size, then calls Break, perhaps
 * again at smaller scales, and Place at the end. The lines stay in unscaled units until Place
 * multiplies them. Place reads the lines of the latest Break, so Elide, which changes the letters,
 * has to be followed by another Break.
 */
#include "engine/ui/TextLayout.h"

#include "engine/core/Services.h"
#include "engine/ui/Glyphs.h"

#include <algorithm>
#include <limits>

inline namespace Engine {

namespace {

/// From one baseline to the next, in font sizes.
constexpr float kLinePitch = 1.35F;
// Tested before each step, so the scale can end a little below it: 23 steps of 0.96 give about
// 0.39.
constexpr float kSmallestFit = 0.4F;
constexpr float kFitStep = 0.96F;
/// Keeps rounding from breaking a line in a box of exactly its preferred width.
constexpr float kTolerance = 0.01F;
constexpr float kUnlimited = std::numeric_limits<float>::infinity();

constexpr char32_t kFirstWideCharacter = 0x2e80;
constexpr std::u32string_view kNeverFirst =
    U" 、。，．・：；！？）」』】〉》ー…～ぁぃぅぇぉっゃゅょァィゥェォッャュョ々,.:;!?)]%";
constexpr std::u32string_view kNeverLast = U"（「『【〈《([";
/// What ends a phrase, after which a line may break when phrases are kept whole.
constexpr std::u32string_view kPhraseEnds = U" 、。，．！？☆♪,.!?";
constexpr char32_t kEllipsis = U'…';

/// Japanese breaks almost anywhere, Latin only after a space; whole phrases only after their end.
bool MayBreakBetween(char32_t before, char32_t after, bool phrases)
{
    // These lists come first, so a line does not start with a full stop even where a wide
    // character would allow the break.
    if (kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos) {
        return false;
    }
    if (phrases) {
        return kPhraseEnds.find(before) != kPhraseEnds.npos;
    }
    return before == U' ' || std::max(before, after) >= kFirstWideCharacter;
}

/// Breaks one text into lines, at any width that is asked for.
class Typesetter {
public:
    Typesetter(std::string_view text, const TextFormat& format)
        : format_(format), letters_(ReadLetters(text, format))
    {
        Glyphs& glyphs = Service<Glyphs>();
        ++glyphs.layoutCount;
        for (const Letter& letter : letters_) {
            const bool isFeed = letter.character == U'\n';
            advances_.push_back(
                isFeed ? 0 : glyphs.Advance(format.font, letter.character) * letter.size);
        }
    }

    /// Returns the size of the lines.
    Vec2 Break(float width)
    {
        lines_.clear();
        Vec2 size;
        // LineEnd returns an index past its start in every case, so the loop comes to an end. A
        // feed that ends the text opens no further line.
        for (std::size_t next = 0; next < letters_.size(); next = lines_.back().end) {
            Line line = Measure(next, LineEnd(next, width));
            // Only later lines have a gap above them: two lines of size 20 at spacing 1 take 20 +
            // 27 = 47.
            const float gap = lines_.empty() ? 0 : kLinePitch * format_.lineSpacing - 1;
            size = {std::max(size.x, line.width), size.y + line.height * (1 + gap)};
            line.bottom = size.y;
            lines_.push_back(line);
        }
        return size;
    }

    /// Keeps what fits in `width` of the first line, and ends it in an ellipsis.
    void Elide(float width)
    {
        if (letters_.empty()) {
            return;
        }
        // Copied before the letters are cut, so that the ellipsis has the first letter's size and
        // colour even if no letter is kept.
        Letter ellipsis = letters_.front();
        ellipsis.character = kEllipsis;
        const float ellipsisAdvance =
            Service<Glyphs>().Advance(format_.font, kEllipsis) * ellipsis.size;
        // Room for the ellipsis is set aside first: with an ellipsis of 20 and letters of 30, a
        // width of 100 keeps two letters.
        float used = ellipsisAdvance;
        std::size_t kept = 0;
        while (kept < letters_.size() && letters_[kept].character != U'\n' &&
               used + advances_[kept] <= width + kTolerance) {
            used += advances_[kept];
            ++kept;
        }
        while (kept > 0 && letters_[kept - 1].character == U' ') {
            --kept;
        }
        letters_.resize(kept);
        advances_.resize(kept);
        letters_.push_back(ellipsis);
        advances_.push_back(ellipsisAdvance);
    }

    void Place(Vec2 box, TextLayout& layout) const
    {
        // Heights count up from the bottom of the box: a text 40 high, centred in a box of 100,
        // has its top at 70.
        const float top = Lerp(layout.size.y, box.y, format_.align.y);
        for (const Line& line : lines_) {
            const float baseline = line.bottom - line.height * (1 - TextLayout::kAscent);
            Vec2 pen{(box.x - line.width * layout.scale) * format_.align.x,
                     top - baseline * layout.scale};
            for (std::size_t i = line.begin; i < line.end; ++i) {
                if (letters_[i].character != U'\n') {
                    layout.letters.push_back({letters_[i], pen});
                    layout.letters.back().size *= layout.scale;
                }
                pen.x += advances_[i] * layout.scale;
            }
        }
    }

private:
    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0;
        float height = 0;
        /// Down from the top of the text.
        float bottom = 0;
    };

    std::size_t LineEnd(std::size_t begin, float width) const
    {
        std::size_t lastBreak = begin;
        float used = 0;
        for (std::size_t i = begin; i < letters_.size(); ++i) {
            const char32_t character = letters_[i].character;
            // The feed belongs to the line that it ends, so the next line begins after it.
            if (character == U'\n') {
                return i + 1;
            }
            if (i > begin &&
                MayBreakBetween(letters_[i - 1].character, character, format_.phrases)) {
                lastBreak = i;
            }
            used += advances_[i];
            // A space may hang over the edge, since Measure leaves it out. With advances of 10,
            // "ab cd" in a width of 35 overflows at "c" and breaks after the space. The first
            // letter is taken however wide it is.
            if (used > width + kTolerance && i > begin && character != U' ') {
                if (lastBreak > begin) {
                    return lastBreak;
                }
                // A phrase too long for the line runs on to its end, and is shrunk if it may be.
                if (!format_.phrases) {
                    return i;
                }
            }
        }
        return letters_.size();
    }

    Line Measure(std::size_t begin, std::size_t end) const
    {
        Line line{begin, end};
        std::size_t inked = end;
        // Spaces and feeds at a line's end do not count towards its width, except at the end of
        // the whole text, where TextInput relies on a typed space to move its caret. One letter is
        // kept in any case, so an empty line gets its height from its feed.
        while (end < letters_.size() && inked > begin + 1 &&
               letters_[inked - 1].character <= U' ') {
            --inked;
        }
        for (std::size_t i = begin; i < inked; ++i) {
            line.width += advances_[i];
            line.height = std::max(line.height, letters_[i].size);
        }
        return line;
    }

    TextFormat format_;
    std::vector<Letter> letters_;
    std::vector<float> advances_;
    std::vector<Line> lines_;
};

} // namespace

TextLayout TextLayout::Make(std::string_view text, const TextFormat& format, Vec2 box)
{
    Typesetter typesetter(text, format);
    const bool bounded = box.x > 0;
    TextLayout layout;
    while (true) {
        // Widens the box instead of shrinking the letters: at scale 0.5, a box of 200 is broken at
        // 400.
        const float width = format.wrap && bounded ? box.x / layout.scale : kUnlimited;
        layout.size = typesetter.Break(width) * layout.scale;
        const bool fits =
            layout.size.x <= box.x + kTolerance && layout.size.y <= box.y + kTolerance;
        if (fits || !format.bestFit || !bounded || layout.scale <= kSmallestFit) {
            break;
        }
        layout.scale *= kFitStep;
    }
    // Reached only after best fit has done what it can, so a text is cut only if it is still too
    // wide at its final scale.
    if (format.elide && bounded && !format.wrap && layout.size.x > box.x + kTolerance) {
        typesetter.Elide(box.x / layout.scale);
        layout.size = typesetter.Break(kUnlimited) * layout.scale;
    }
    typesetter.Place(box, layout);
    return layout;
}

} // namespace Engine
