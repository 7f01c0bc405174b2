#pragma once

#include <string>
#include <string_view>

/// Keeps emoji, which the servers do not take, out of what a player writes.
namespace EmojiUtil {

/// The text without emoji and without any character outside the Basic Multilingual Plane.
std::string TrimSurrogates(std::string_view text);

} // namespace EmojiUtil
