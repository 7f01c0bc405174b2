#pragma once

#include "engine/data/Text.h"
#include "engine/scene/Component.h"
#include "foundation/net/IProtocol.h"

namespace Orvell::Http {

/// Why a request failed: the transport's error, "408 Request Timeout", or what a handler threw.
class OrvellHttpException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class HttpRequestMethodType { POST = 1, GET = 2 };

/// One request for the dispatcher. Its creator fills the fields and hands it to
/// `APIClient::RegistAPI`; the dispatcher destroys it when it ends.
///
/// It outlives scenes: wrap a handler that captures `this` in `Owned`.
class APIRequest : public Component {
public:
    using FinishHandler = std::function<void(const Transfer&)>;
    using ErrorHandler = std::function<void(const OrvellHttpException&)>;
    using ResultHandler = std::function<void(const JsonValue&)>;

    /// A request fails when its progress has not risen for this much game time.
    static constexpr Seconds TIME_OUT = 15s;

    /// A request on an object of that name under the dispatcher's.
    static APIRequest& Create(std::string objectName, std::string url);

    std::string url;
    HttpRequestMethodType httpMethodType = HttpRequestMethodType::POST;
    /// A GET is sent without them.
    HttpHeaders headers;
    /// The body of a POST; failing that the form is, and failing that one zero byte.
    std::optional<std::string> postData;
    std::optional<TextPairs> form;

    /// Called every frame while the transfer runs.
    std::function<void(float)> onProgress;
    /// If one throws, the rest are skipped and the request fails after all.
    std::vector<FinishHandler> onFinish;
    std::vector<ErrorHandler> onError;

    /// Adds a success handler that gives `onResult` the answer as the protocol reads it.
    void AddResultHandler(std::shared_ptr<const IProtocol> protocol, ResultHandler onResult);

    /// Sends it now; this is the dispatcher's to call.
    void StartConnection() { Start(Connect()); }
    /// Calls the failure handlers: its own and, once it has started, the dispatcher's.
    void FailLoadConnection(const OrvellHttpException& exception);

private:
    HttpRequest WireRequest() const;
    Routine Connect();
    Task<Transfer> Exchange();

    bool started = false;
};

} // namespace Orvell::Http
