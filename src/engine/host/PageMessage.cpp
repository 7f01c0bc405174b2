#include "engine/host/PageMessage.h"

#include "engine/data/Text.h"

#include <algorithm>

inline namespace Engine {
namespace {

TextPairs WithoutRepeats(const TextPairs& pairs)
{
    TextPairs unique;
    for (const auto& [name, value] : pairs) {
        const auto known = std::ranges::find(unique, name, &TextPairs::value_type::first);
        if (known != unique.end()) {
            known->second = value;
        } else if (!name.empty()) {
            unique.emplace_back(name, value);
        }
    }
    return unique;
}

} // namespace

PageMessage PageMessage::Parse(std::string url)
{
    const auto [scheme, rest] = SplitOnce(SplitOnce(url, "#").first, ":");
    const auto [path, query] = SplitOnce(rest, "?");
    return {ToLower(scheme), path.starts_with("//") ? path.substr(2) : path,
            WithoutRepeats(DecodeQuery(query)), std::move(url)};
}

std::optional<std::string> PageMessage::Find(std::string_view name) const
{
    const auto found = std::ranges::find(arguments, name, &Arguments::value_type::first);
    return found == arguments.end() ? std::nullopt : std::optional(found->second);
}

} // namespace Engine
