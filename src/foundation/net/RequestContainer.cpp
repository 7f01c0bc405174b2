/*
 * Takes a game-server request through its attempts. `WaitForResponse` holds a lease on the
 * container and awaits `Attempt`; if that calls for a retry, `WaitingRetry` alternates the dialog
 * with further attempts. `DropUnanswered` sets a flag that is checked after each wait, and a
 * dropped request leaves its caller suspended instead of resuming it.
 */
#include "foundation/net/RequestContainer.h"

#include "foundation/defines/GlobalDefine.h"
#include "foundation/platform/NativeDialogManager.h"
#include "foundation/platform/WebviewSchedule.h"

#include "engine/scene/Scenes.h"

namespace Lumbra {
namespace {

// A location of "/page?a=1" becomes "/page?a=1&redirected=true" and, being relative, is completed
// by `CreateConnectionUrl`; one with a scheme only gets the suffix.
std::string RedirectUrl(const Transfer& answer)
{
    // The server expects the "&" even when the location has no query.
    const std::string url = answer.Header("LOCATION") + "&redirected=true";
    const bool isAbsolute = url.starts_with("http://") || url.starts_with("https://");
    return isAbsolute ? url : GlobalDefine::CreateConnectionUrl(url);
}

} // namespace

/// Destroys the container when its caller's wait ends in any way.
class RequestContainer::Lease {
public:
    explicit Lease(RequestContainer& container) : container(container) {}
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;
    ~Lease()
    {
        // Empty when the container is already gone, in which case its `OnDestroy` has closed the
        // dialog.
        if (container) {
            NativeDialogManager::Close(container->dialog);
            container->GetObject().Destroy();
        }
    }

private:
    Ref<RequestContainer> container;
};

RequestContainer::RequestContainer(HttpRequest request, OnFailure onFailure)
    : request(std::move(request)), onFailure(onFailure), scene(Scenes::Serial())
{
}

Task<Transfer> RequestContainer::WaitForResponse()
{
    const Lease lease(*this);
    co_await Attempt();
    if (NeedsRetry()) {
        retrying = Start(WaitingRetry());
        co_await retrying;
    }
    if (isDropped) {
        // Until the caller ends, which destroys the container.
        co_await Until([] { return false; });
    }
    co_return *requestWWW;
}

void RequestContainer::DropUnanswered()
{
    for (const Ref<RequestContainer>& container : FindAllOfType<RequestContainer>()) {
        // Containers outlive scenes, so the search may also find some that an earlier visit asked
        // for; those are left alone.
        if (container->scene == Scenes::Serial()) {
            container->Drop();
        }
    }
    Dropped().Raise();
}

Event<>& RequestContainer::Dropped()
{
    static Event<> dropped;
    return dropped;
}

// Does not stop a transfer in flight: it runs to its end, and the flag keeps its answer from being
// used.
void RequestContainer::Drop()
{
    isDropped = true;
    NativeDialogManager::Close(dialog);
}

void RequestContainer::OnDestroy()
{
    NativeDialogManager::Close(dialog);
}

// All three signs must be present; a "LOCATION" header alone is treated as an ordinary answer.
bool RequestContainer::IsRedirected(const Transfer& answer)
{
    return answer.Headers().contains("LOCATION") && Contains(answer.Header("STATUS"), "300") &&
           Contains(ToLower(answer.Header("CONTENT-TYPE")), "text/html");
}

Routine RequestContainer::Attempt()
{
    // Set anew for each attempt, so a retry carries the session cookie as it is then, not as it
    // was when the request was made.
    request.headers = {{"Content-Type", "application/x-www-form-urlencoded"},
                       {"Cookie", WWWClient::GetSessionCookie()},
                       {"User-Agent", WWWClient::GetUserAgent()}};
    requestWWW = co_await Fetch(request, TimeoutSec);
    if (!isDropped && IsRedirected(*requestWWW)) {
        co_await EndOfFrame();
        OpenWebview(RedirectUrl(*requestWWW));
        co_await NextFrame();
    }
}

Routine RequestContainer::WaitingRetry()
{
    while (NeedsRetry()) {
        // Set before the dialog exists, because its callback clears the flag; in the other order
        // an early press could be overwritten and the wait would not end.
        isWaitingOperation = true;
        dialog = NativeDialogManager::Instance().CreateDefaultNetworkConnectionErrorDialog(
            true, Owned(this, [this] { isWaitingOperation = false; }));
        co_await Until([this] { return !isWaitingOperation || isDropped; });
        if (isDropped) {
            // The caller's wait goes on, and ends the container with itself.
            co_return;
        }
        co_await Attempt();
    }
    GetObject().Destroy();
}

bool RequestContainer::NeedsRetry() const
{
    // A redirect is never retried, even if its transfer counts as failed, since it has already
    // opened its page. `requestWWW` must hold a transfer, so call this only after an attempt.
    return onFailure == OnFailure::Retry && !isDropped && !requestWWW->Succeeded() &&
           !IsRedirected(*requestWWW);
}

} // namespace Lumbra
