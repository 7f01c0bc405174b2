/*
 * Turns marked-up text into a flat list of letters, each with its own size and colour. ReadLetters
 * cuts the text at each "<" and hands the pieces to a LetterReader, whose two stacks hold the open
 * sizes and colours. A letter takes the top of both stacks when it is appended, so the text before
 * a tag has to be appended before that tag is applied.
 */
#include "engine/ui/RichText.h"

#include "engine/data/Text.h"

#include <charconv>

inline namespace Engine {

namespace {

// The search for ">" covers this many bytes after "<", so a tag holds 23 at most and a stray "<"
// costs no long scan.
constexpr std::size_t kLongestTag = 24;
constexpr int kLargestSize = 500;

constexpr std::pair<std::string_view, int> kNamedColors[] = {
    {"black", 0x000000}, {"white", 0xffffff},  {"grey", 0x808080},
    {"red", 0xff0000},   {"green", 0x008000},  {"blue", 0x0000ff},
    {"cyan", 0x00ffff},  {"yellow", 0xffff00}, {"orange", 0xffa500},
};

std::optional<Color> ParseColor(std::string_view text)
{
    for (const auto& [name, rgb] : kNamedColors) {
        if (text == name) {
            return Color::Hex(rgb);
        }
    }
    // Nine characters are "#" and eight digits, the last two for alpha: "#ff000080" gives 0xff0000
    // with alpha 128 / 255, about 0.5.
    const bool hasAlpha = text.size() == 9;
    if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha)) {
        return std::nullopt;
    }
    std::uint32_t value = 0;
    const char* const end = text.data() + text.size();
    // Parsing stops at the first character that is no hex digit, so stopping short of the end
    // means a malformed colour.
    if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) {
        return std::nullopt;
    }
    const Color opaque = Color::Hex(static_cast<int>(hasAlpha ? value >> 8 : value));
    return hasAlpha ? opaque.WithAlpha((value & 255) / 255.0) : opaque;
}

/// Collects letters under the tags that are open.
class LetterReader {
public:
    explicit LetterReader(float size) : sizes_{size} {}

    /// Takes what stands between the angle brackets; false when that is no tag.
    bool ApplyTag(std::string_view tag)
    {
        const auto [name, value] = SplitOnce(ToLower(tag), "=");
        if (const auto color = ParseColor(value); color && name == "color") {
            colors_.push_back(color);
        } else if (const int size = ParseInt(value).value_or(0);
                   name == "size" && size > 0 && size <= kLargestSize) {
            // The bottom entry is never popped, as Append needs a back() to read; a closing tag
            // too many is refused.
            sizes_.push_back(static_cast<float>(size));
        } else if (name == "/color" && colors_.size() > 1) {
            colors_.pop_back();
        } else if (name == "/size" && sizes_.size() > 1) {
            sizes_.pop_back();
        } else if (tag == "lt") {
            Append("<");
        } else {
            return false;
        }
        return true;
    }

    void Append(std::string_view text)
    {
        const std::u16string units = ToUtf16(text);
        for (std::size_t i = 0; i < units.size(); ++i) {
            char32_t character = units[i];
            // Joins a surrogate pair: d83d de00 becomes 0x10000 + 0xf400 + 0x200 = 0x1f600.
            if ((character & 0xfc00) == 0xd800 && i + 1 < units.size()) {
                character = 0x10000 + ((character & 0x3ff) << 10) + (units[++i] & 0x3ff);
            }
            if (character >= U' ' || character == U'\n') {
                letters.push_back({character, sizes_.back(), colors_.back()});
            }
        }
    }

    std::vector<Letter> letters;

private:
    std::vector<float> sizes_;
    std::vector<std::optional<Color>> colors_{std::nullopt};
};

} // namespace

std::vector<Letter> ReadLetters(std::string_view text, const TextFormat& format)
{
    LetterReader reader(format.size);
    while (format.rich && Contains(text, "<")) {
        const std::size_t open = text.find('<');
        reader.Append(text.substr(0, open));
        text.remove_prefix(open + 1);
        const std::size_t close = text.substr(0, kLongestTag).find('>');
        if (close != std::string_view::npos && reader.ApplyTag(text.substr(0, close))) {
            text.remove_prefix(close + 1);
        } else {
            // Only the "<" is used up, so a real tag right after it is still found.
            reader.Append("<");
        }
    }
    reader.Append(text);
    return std::move(reader.letters);
}

std::string EscapeTags(std::string_view text)
{
    return ReplaceAll(text, "<", "<lt>");
}

} // namespace Engine
