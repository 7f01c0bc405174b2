#pragma once

#include "engine/data/Text.h"

/// Query strings as the game server reads and signs them.
namespace QueryUtil {

/// A space becomes "+"; letters, digits and "()*-._~" stay; every other byte becomes %XX.
inline std::string UrlEncode(std::string_view text)
{
    return FormEncode(text);
}

/// "a=1&b=2". A last pair that repeats an earlier one is followed by one more "&".
std::string GetQueryString(const TextPairs& pairs);

} // namespace QueryUtil
