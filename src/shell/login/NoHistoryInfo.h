#pragma once

#include <string>
#include <string_view>

namespace Lumbra::Structure {

/// A pattern of the pages that must not enter the navigation history.
class NoHistoryInfo {
public:
    /// The tens say which part of a URL is compared, and the ones how.
    enum class EMatchType {
        urlPrefix = 11,
        urlPerfect,
        urlSuffix,
        domainPrefix = 21,
        domainPerfect,
        domainSuffix,
        pathPrefix = 31,
        pathPerfect,
        pathSuffix,
    };

    /// A match type that is none of the above matches nothing.
    NoHistoryInfo(std::string pattern, int matchType);

    /// Letter case counts. What is not an absolute URL matches nothing.
    bool IsMatchPattern(std::string_view absoluteUrl) const;

private:
    std::string pattern;
    EMatchType MatchType;
};

} // namespace Lumbra::Structure
