#pragma once

#include "engine/ui/TextStyle.h"

#include <optional>
#include <string_view>
#include <vector>

inline namespace Engine {

/// A character with what the tags around it say.
struct Letter {
    char32_t character = 0;
    float size = 0;
    /// None for the label's own colour.
    std::optional<Color> color;
};

/// Splits UTF-8 text into letters. In rich text, colour and size tags nest, and <lt> is a "<"; a
/// tag that is unknown, malformed or closes nothing stays as ordinary text.
std::vector<Letter> ReadLetters(std::string_view text, const TextFormat& format);

/// What rich text shows as `text` stands, under the tags around it: for names and anything else
/// that comes from outside.
std::string EscapeTags(std::string_view text);

} // namespace Engine
