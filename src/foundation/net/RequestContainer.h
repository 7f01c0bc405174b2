#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "foundation/net/WWWClient.h"

namespace Lumbra {

/// Runs one game-server request, with its retries and its redirect, from an object of its own that
/// outlives scenes. `WWWClient` makes it. The request belongs to the scene that asked for it.
class RequestContainer : public Component {
public:
    RequestContainer(HttpRequest request, OnFailure onFailure);

    /// The time-out of one attempt, in game time.
    Seconds TimeoutSec = WWWClient::DEFAULT_TIMEOUT_SEC;

    /// Sends the request and gives the last attempt; the container is then destroyed. It also ends
    /// with its caller, and the error dialog that it has open closes with it: an answer of a scene
    /// that has been left is of no use.
    Task<Transfer> WaitForResponse();

    /// Drops every request that the current scene has asked for and still awaits, whatever its
    /// address, as a battle does at its end: none of them hands its answer on, opens the error
    /// dialog or sends again, and the dialog that one has open closes. Their callers wait until
    /// they end with their scene.
    static void DropUnanswered();
    /// Raised once `DropUnanswered` has dropped them. A window that is still waiting for what it
    /// asked, as a panel for its list, closes on it: nothing will fill it any more.
    static Event<>& Dropped();

    /// Whether the answer is one that sends the app to a page in the web view.
    static bool IsRedirected(const Transfer& answer);

private:
    class Lease;

    void OnDestroy() override;

    Routine Attempt();
    Routine WaitingRetry();
    bool NeedsRetry() const;
    void Drop();

    HttpRequest request;
    OnFailure onFailure;
    /// The visit of the scene that asked for it.
    int scene;
    std::optional<Transfer> requestWWW;
    /// The network-error dialog while it is open.
    Ref<Object> dialog;
    bool isWaitingOperation = false;
    bool isDropped = false;
    RoutineHandle retrying;
};

} // namespace Lumbra
