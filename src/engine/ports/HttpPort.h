#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

inline namespace Engine {

using HttpHeaders = std::map<std::string, std::string, std::less<>>;

/// A POST when it has a body, else a GET.
struct HttpRequest {
    std::string url;
    HttpHeaders headers{};
    std::optional<std::string> body{};
    /// Whether the transport may send it again by itself, as it does with one whose connection
    /// closes before the answer comes. A request that the server may act on must say no: it goes
    /// out once, and its failure is the caller's.
    bool mayResend = true;
};

/// How an exchange ended.
struct HttpResponse {
    /// Empty on success. An answer with an error status gives its code and reason: "404 Not Found".
    std::string error{};
    /// Under upper-case names, with the status line under "STATUS". The values of a repeated
    /// "SET-COOKIE" are joined by line feeds.
    HttpHeaders headers{};
    std::string body{};
};

/// One request under way. Dropping it does not call the request back: the server still gets it.
class HttpExchange {
public:
    virtual ~HttpExchange() = default;

    /// How much of the answer has arrived, from 0 to 1.
    virtual float Progress() const = 0;
    /// Hands over the outcome once there is one.
    virtual std::optional<HttpResponse> TakeResponse() = 0;
    /// Gives up on the answer and frees the connection at once. Nothing is handed over after it.
    virtual void Cancel() = 0;
    /// Gives up on the answer, but lets the request go out whole first if it has not yet, so the
    /// server gets it; the connection is freed once it has. Nothing is handed over after it.
    virtual void LetGo() { Cancel(); }
};

/// Speaks HTTP and HTTPS. It keeps no cookies, and leaves a 300 answer unfollowed.
class HttpPort {
public:
    virtual ~HttpPort() = default;

    virtual std::unique_ptr<HttpExchange> Send(const HttpRequest& request) = 0;
};

} // namespace Engine
