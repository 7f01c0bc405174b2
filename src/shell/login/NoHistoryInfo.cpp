/*
 * Tests a URL against one pattern from the login answer. The URL is first brought into three
 * forms, the whole, the host and the path; the match type then picks one of them and decides
 * whether the pattern must begin it, equal it or end it. The pattern is compared just as it was
 * given.
 */
#include "shell/login/NoHistoryInfo.h"

#include "engine/data/Text.h"

#include <optional>

namespace Lumbra::Structure {
namespace {

/// An absolute URL in the forms that patterns are compared with.
struct UrlParts {
    std::string whole;
    /// In lower case, without a port.
    std::string host;
    /// Decoded; "/" at the least.
    std::string path;
};

std::optional<UrlParts> SplitUrl(std::string_view url)
{
    const auto [scheme, rest] = SplitOnce(url, "://");
    if (rest.empty() || scheme.empty() || scheme.find_first_of("/?#") != std::string::npos) {
        return std::nullopt;
    }
    // Lower-casing keeps the length, so the size of the authority also marks where the tail
    // begins.
    const std::string authority = ToLower(rest.substr(0, rest.find_first_of("/?#")));
    std::string tail = rest.substr(authority.size());
    if (!tail.starts_with('/')) {
        tail.insert(0, "/");
    }
    return UrlParts{.whole = ToLower(scheme) + "://" + authority + tail,
                    .host = UrlHost(url),
                    .path = PercentDecode(tail.substr(0, tail.find_first_of("?#")))};
}

} // namespace

NoHistoryInfo::NoHistoryInfo(std::string pattern, int matchType)
    : pattern(std::move(pattern)), MatchType(EMatchType{matchType})
{
}

bool NoHistoryInfo::IsMatchPattern(std::string_view absoluteUrl) const
{
    const std::optional<UrlParts> url = SplitUrl(absoluteUrl);
    if (!url) {
        return false;
    }
    switch (MatchType) {
    case EMatchType::urlPrefix:
        return url->whole.starts_with(pattern);
    case EMatchType::urlPerfect:
        return url->whole == pattern;
    case EMatchType::urlSuffix:
        return url->whole.ends_with(pattern);
    case EMatchType::domainPrefix:
        return url->host.starts_with(pattern);
    case EMatchType::domainPerfect:
        return url->host == pattern;
    case EMatchType::domainSuffix:
        return url->host.ends_with(pattern);
    case EMatchType::pathPrefix:
        return url->path.starts_with(pattern);
    case EMatchType::pathPerfect:
        return url->path == pattern;
    case EMatchType::pathSuffix:
        return url->path.ends_with(pattern);
    }
    return false;
}

} // namespace Lumbra::Structure
