#pragma once

#include "engine/data/Text.h"

/// Signs a POST with OAuth 1.0 and HMAC-SHA1, in the game server's dialect: values are form-encoded
/// where the standard percent-encodes them.
namespace HttpOAuth {

/// The value of the "Authorization" header, with a fresh nonce and the current time.
/// Throws when a parameter's name is used twice or is one of OAuth's own.
std::string CreateOAuthForBruxServer(std::string_view url, const TextPairs& parameters,
                                     const std::string& consumerKey,
                                     std::string_view consumerSecret, const std::string& token,
                                     std::string_view tokenSecret);

/// The same for given OAuth parameters, which are all but the signature.
std::string Create(std::string_view url, const TextPairs& parameters,
                   std::string_view consumerSecret, std::string_view tokenSecret,
                   const TextPairs& oauthParameters);

/// The Base64 of the text's HMAC-SHA1.
std::string HMACSHA1Encode(std::string_view text, std::string_view key);

} // namespace HttpOAuth
