#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

inline namespace Engine {

/// What a web page tells the app, sent as a URL: `scheme:path?name=value&...`.
struct PageMessage {
    using Arguments = std::vector<std::pair<std::string, std::string>>;

    /// In lower case.
    std::string scheme;
    /// The command, in the case in which the page wrote it.
    std::string path;
    /// Decoded, in the page's order. A repeated name keeps its first place and its last value.
    Arguments arguments;
    /// The whole URL.
    std::string rawMessage;

    /// Splits any text; what is not there stays empty. Slashes after the scheme are dropped.
    static PageMessage Parse(std::string url);

    std::optional<std::string> Find(std::string_view name) const;
};

} // namespace Engine
