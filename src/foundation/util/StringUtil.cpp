/*
 * Cleans up text by plain replacement, and measures or escapes it by UTF-16 unit. `StringWidth`
 * and `WrapByStringWidth` both add up `CharWidth`, so a change to its ranges moves line breaks as
 * well as measured widths.
 */
#include "foundation/util/StringUtil.h"

#include "engine/data/Text.h"
#include "foundation/util/DateTime.h"

#include <fmt/core.h>

namespace {

constexpr char16_t kFirstPrintable = 0x0020;
constexpr char16_t kFirstWide = 0x2000;
constexpr char16_t kFirstHalfWidthKana = 0xFF61;
constexpr char16_t kLastHalfWidthKana = 0xFF9F;

bool IsLowSurrogate(char16_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

} // namespace

std::string StringUtil::CorrectDirectorySeparator(std::string_view path)
{
    return ReplaceAll(path, "\\", "/");
}

std::string StringUtil::CombinePath(std::initializer_list<std::string_view> parts)
{
    std::string path = Join({parts.begin(), parts.end()}, "/");
    // "/a" and "b" join to "/a/b" and end as "a/b". When there are only slashes, the search gives
    // `npos`, and erasing that many characters leaves an empty path.
    return path.erase(0, path.find_first_not_of('/'));
}

std::string StringUtil::ShortenDateTime(const DateTime& date, bool includeSeconds)
{
    const DateTime::Fields at = date.Calendar();
    const std::string text =
        fmt::format("{:02}/{:02} {:02}:{:02}", at.month, at.day, at.hour, at.minute);
    return includeSeconds ? fmt::format("{}:{:02}", text, at.second) : text;
}

std::string StringUtil::StripJsonMetaChars(std::string_view text)
{
    return ReplaceAll(text, "\\/", "/");
}

std::string StringUtil::UnescapeJson(std::string_view text)
{
    return ReplaceAll(text, "\\\"", "\"");
}

std::string StringUtil::HtmlToNative(std::string_view text)
{
    // The second replacement looks for two characters, a backslash and an "n", not for a real line
    // feed.
    return ReplaceAll(ReplaceAll(text, "<br>", "\n"), "\\n", "\n");
}

std::string StringUtil::UnicodeEscape(std::string_view text)
{
    std::string escaped;
    for (const char16_t unit : ToUtf16(text)) {
        // A character outside the Basic Multilingual Plane comes out as two escapes, one for each
        // surrogate.
        escaped += fmt::format("\\u{:04x}", static_cast<int>(unit));
    }
    return escaped;
}

int StringUtil::CharWidth(char16_t unit)
{
    if (unit < kFirstPrintable) {
        return 0;
    }
    // Half-width kana lie above `kFirstWide`, so they need a test of their own to count as narrow.
    const bool isHalfWidthKana = unit >= kFirstHalfWidthKana && unit <= kLastHalfWidthKana;
    // Surrogates fall in the wide range, so a character made of a pair counts as 4.
    return unit < kFirstWide || isHalfWidthKana ? 1 : 2;
}

int StringUtil::StringWidth(std::string_view text)
{
    int width = 0;
    for (const char16_t unit : ToUtf16(text)) {
        width += CharWidth(unit);
    }
    return width;
}

std::string StringUtil::WrapByStringWidth(std::string_view text, int width,
                                          std::string_view separator)
{
    std::u16string wrapped;
    int pieceWidth = 0;
    // The width is tested before a unit is added, so no separator follows the last piece. With
    // width 3, three full-width kana split after the second, when the piece is 4 wide. The test
    // for an empty result keeps a width of 0 from putting a separator first.
    for (const char16_t unit : ToUtf16(text)) {
        // A separator inside a surrogate pair would destroy the character.
        if (!wrapped.empty() && pieceWidth >= width && !IsLowSurrogate(unit)) {
            wrapped += ToUtf16(separator);
            pieceWidth = 0;
        }
        wrapped += unit;
        pieceWidth += CharWidth(unit);
    }
    return ToUtf8(wrapped);
}
