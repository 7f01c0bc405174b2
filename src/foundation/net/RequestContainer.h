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
    /// with its caller, the error dialog's retry with it: an answer of a scene that has been left
    /// is of no use.
    Task<Transfer> WaitForResponse();

    /// Drops the requests under way whose address begins with `prefix`, as a battle does with its
    /// commands at its end: none of them opens the error dialog or sends again, and none hands its
    /// answer on; their callers wait until they end with their scene.
    static void DropUnanswered(std::string_view prefix);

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
    bool isDropped = false;
    RoutineHandle retrying;
};

} // namespace Lumbra
