/*
 * Builds the OAuth header for a POST. `CreateOAuthForBruxServer` gathers the OAuth fields and
 * hands them to `Create`, which joins the method, the base address and the sorted parameters into
 * one text, signs it with both secrets and lists the fields together with the signature. The
 * request's own parameters are signed but do not appear in the header, so the request must carry
 * the same values that were passed in here.
 */
#include "foundation/net/HttpOAuth.h"

#include "engine/core/Time.h"
#include "engine/data/Crypto.h"

#include <map>
#include <stdexcept>

namespace HttpOAuth {
namespace {

using SortedPairs = std::map<std::string, std::string>;

// Cuts off the query and one slash before it: "/a/?x=1" gives "/a", while "/a/" without a query
// keeps its slash. Parameters in the query are therefore signed only if the caller also passes
// them in the list.
std::string BaseUrl(std::string_view url)
{
    const auto query = url.find('?');
    std::string_view base = url.substr(0, query);
    if (query != std::string_view::npos && base.ends_with('/')) {
        base.remove_suffix(1);
    }
    return std::string(base);
}

// Takes the map by value because the request's parameters are merged into it, and the caller's map
// must keep only the OAuth fields for the header.
std::string ParameterString(SortedPairs all, const TextPairs& parameters)
{
    for (const auto& [name, value] : parameters) {
        if (!all.emplace(FormEncode(name), FormEncode(value)).second) {
            throw std::invalid_argument("the parameter " + name + " cannot be signed twice");
        }
    }
    std::vector<std::string> fields;
    for (const auto& [name, value] : all) {
        fields.push_back(name + "=" + value);
    }
    return Join(fields, "&");
}

} // namespace

std::string CreateOAuthForBruxServer(std::string_view url, const TextPairs& parameters,
                                     const std::string& consumerKey,
                                     std::string_view consumerSecret, const std::string& token,
                                     std::string_view tokenSecret)
{
    // Dividing by a second drops the fraction, so 1999 milliseconds give the timestamp 1.
    const auto now = std::chrono::milliseconds(Time::UnixMilliseconds());
    return Create(url, parameters, consumerSecret, tokenSecret,
                  {{"oauth_consumer_key", consumerKey},
                   {"oauth_nonce", NewGuid()},
                   {"oauth_signature_method", "HMAC-SHA1"},
                   {"oauth_timestamp", std::to_string(now / 1s)},
                   {"oauth_token", token},
                   {"oauth_version", "1.0"}});
}

std::string Create(std::string_view url, const TextPairs& parameters,
                   std::string_view consumerSecret, std::string_view tokenSecret,
                   const TextPairs& oauthParameters)
{
    SortedPairs oauth(oauthParameters.begin(), oauthParameters.end());
    // Parameters end up encoded twice here: a real line break becomes "%0A" and then "%250A",
    // whereas the literal text "%0A" becomes "%250A" and then "%25250A", the form replaced below.
    const std::string base =
        "POST&" + FormEncode(BaseUrl(url)) + "&" + FormEncode(ParameterString(oauth, parameters));
    const std::string key = FormEncode(consumerSecret) + "&" + FormEncode(tokenSecret);
    // A value that holds "%0A" reaches the server as a line break, so it is signed as one.
    oauth["oauth_signature"] = HMACSHA1Encode(ReplaceAll(base, "%25250A", "%250A"), key);

    std::vector<std::string> fields;
    for (const auto& [name, value] : oauth) {
        fields.push_back(name + "=\"" + FormEncode(value) + "\"");
    }
    return "OAuth " + Join(fields, ", ");
}

std::string HMACSHA1Encode(std::string_view text, std::string_view key)
{
    return ToBase64(HmacSha1(key, text));
}

} // namespace HttpOAuth
