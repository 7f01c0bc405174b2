/*
 * Works on UTF-16 units in two passes: the first drops every surrogate, and the second drops
 * keycap sequences and the listed emoji while copying the rest. The result is converted back to
 * UTF-8.
 */
#include "foundation/util/EmojiUtil.h"

#include "engine/data/Text.h"

namespace {

/// The emoji of the Basic Multilingual Plane; all others are surrogate pairs.
constexpr std::u16string_view kEmoji =
    u"\u00A9\u00AE\u2002\u2003\u2005\u203C\u2049\u2122\u2139\u2194\u2195\u2196\u2197\u2198"
    u"\u2199\u21A9\u21AA\u231A\u231B\u23E9\u23EA\u23EB\u23EC\u23F0\u23F3\u24C2\u25AA\u25AB"
    u"\u25B6\u25C0\u25FB\u25FC\u25FD\u25FE\u2600\u2601\u260E\u2611\u2614\u2615\u261D\u263A"
    u"\u2648\u2649\u264A\u264B\u264C\u264D\u264E\u264F\u2650\u2651\u2652\u2653\u2660\u2663"
    u"\u2665\u2666\u2668\u267B\u267F\u2693\u26A0\u26A1\u26AA\u26AB\u26BD\u26BE\u26C4\u26C5"
    u"\u26CE\u26D4\u26EA\u26F2\u26F3\u26F5\u26FA\u26FD\u2702\u2705\u2708\u2709\u270A\u270B"
    u"\u270C\u270F\u2712\u2714\u2716\u2728\u2733\u2734\u2744\u2747\u274C\u274E\u2753\u2754"
    u"\u2755\u2757\u2764\u2795\u2796\u2797\u27A1\u27B0\u2934\u2935\u2B05\u2B06\u2B07\u2B1B"
    u"\u2B1C\u2B50\u2B55\u3030\u303D\u3297\u3299";

// These are ordinary characters that must stay in normal text, so they are kept out of `kEmoji`
// and go only together with the mark that follows them.
constexpr std::u16string_view kKeycapFaces = u"#123456789";
constexpr char16_t kKeycapMark = u'\u20E3';

bool IsSurrogate(char16_t unit)
{
    return unit >= 0xD800 && unit <= 0xDFFF;
}

bool IsAmong(char16_t unit, std::u16string_view units)
{
    return units.find(unit) != std::u16string_view::npos;
}

} // namespace

std::string EmojiUtil::TrimSurrogates(std::string_view text)
{
    std::u16string units = ToUtf16(text);
    // Both halves of a pair lie in the tested range, so they can be erased unit by unit without
    // matching them up.
    std::erase_if(units, IsSurrogate);

    std::u16string kept;
    for (std::size_t index = 0; index < units.size(); ++index) {
        // For "12" followed by the mark, "1" is kept, and "2" goes together with the mark. At the
        // last unit, `index + 1` reads the terminating null of the string, which does not match
        // the mark.
        if (IsAmong(units[index], kKeycapFaces) && units[index + 1] == kKeycapMark) {
            ++index;
        } else if (!IsAmong(units[index], kEmoji)) {
            kept += units[index];
        }
    }
    return ToUtf8(kept);
}
