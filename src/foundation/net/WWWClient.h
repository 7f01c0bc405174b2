#pragma once

#include "engine/data/Text.h"
#include "engine/net/Transfer.h"

namespace Lumbra {
class RequestContainer;
}

/// What becomes of a game-server request that fails or times out.
enum class OnFailure {
    /// The network-error dialog opens and the request is sent again, until it succeeds.
    Retry,
    /// The caller gets the transfer: with an error text, or not done after a time-out.
    Report,
};

/// Talks to the game server with the session cookie, the user agent and a time-out.
///
///     const JsonObject answer = co_await WWWClient::GetJson(url);
///     const Transfer poll = co_await WWWClient::Get(url, OnFailure::Report);
///
/// When the server redirects to a page, the web view replaces the scene and a caller that belongs
/// to the scene never resumes.
class WWWClient {
public:
    static constexpr Seconds DEFAULT_TIMEOUT_SEC = 30s;

    WWWClient() = delete;

    static Task<Transfer> Get(std::string url, OnFailure onFailure = OnFailure::Retry);
    static Task<Transfer> Post(std::string url, TextPairs form,
                               OnFailure onFailure = OnFailure::Retry);
    /// Missing when the request failed or its answer is not a JSON object.
    static Task<JsonObject> GetJson(std::string url, OnFailure onFailure = OnFailure::Retry);

    /// A request that is not sent yet: a POST of the form if there is one, else a GET.
    static Lumbra::RequestContainer& CreateContainer(std::string url, std::optional<TextPairs> form,
                                                     OnFailure onFailure);

    static const std::string& GetUserAgent();
    /// The value of the "Cookie" header.
    static std::string GetSessionCookie();
};
