#pragma once

#include "engine/scene/Component.h"
#include "foundation/net/WWWClient.h"

namespace Lumbra {

/// Runs one game-server request, with its retries and its redirect, from an object of its own that
/// outlives scenes. `WWWClient` makes it.
class RequestContainer : public Component {
public:
    RequestContainer(HttpRequest request, OnFailure onFailure)
        : request(std::move(request)), onFailure(onFailure)
    {
    }

    /// The time-out of one attempt, in game time.
    Seconds TimeoutSec = WWWClient::DEFAULT_TIMEOUT_SEC;

    /// Sends the request and gives the last attempt; the container is then destroyed. It also ends
    /// with its caller, unless the error dialog has opened: a promised retry is still made.
    Task<Transfer> WaitForResponse();

    /// Whether the answer is one that sends the app to a page in the web view.
    static bool IsRedirected(const Transfer& answer);

private:
    class Lease;

    Routine Attempt();
    Routine WaitingRetry();
    bool NeedsRetry() const;

    HttpRequest request;
    OnFailure onFailure;
    std::optional<Transfer> requestWWW;
    bool isWaitingOperation = false;
    RoutineHandle retrying;
};

} // namespace Lumbra
