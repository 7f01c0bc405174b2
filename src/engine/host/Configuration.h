#pragma once

#include "engine/core/Result.h"

#include <string>
#include <string_view>

inline namespace Engine {

/// The servers to play against and the credentials for them: `Service<Configuration>()`.
/// Hosts have no scheme and may carry a port.
struct Configuration {
    struct OAuth {
        std::string consumerKey;
        std::string consumerSecret;
        std::string token;
        std::string tokenSecret;
    };

    std::string lookupHost;
    std::string apiHost;
    std::string identityHost;
    std::string reflectorHost;
    std::string guildReflectorHost;
    /// The scheme of the one outside app to which pages may link.
    std::string outsideUrlScheme;
    std::string cipherKey;
    OAuth oauth;
    /// One more certificate to trust; empty when there is none.
    std::string extraCaFile;

    /// Reads the JSON form. An error names the missing or malformed key, never its value.
    static Result<Configuration> Parse(std::string_view json);
};

} // namespace Engine
