/*
 * Moves requests from a waiting queue into a list of those in flight, and destroys a request's
 * object once it reports success or failure. The request reports through the shared instance,
 * which raises the matching event before it drops the request, so listeners still receive a live
 * one.
 */
#include "foundation/net/APIDispatcher.h"

#include "engine/core/Services.h"
#include "engine/scene/Object.h"

namespace Orvell::Http {

APIDispatcher& APIDispatcher::Instance()
{
    auto& instance = Service<Ref<APIDispatcher>>();
    if (!instance) {
        Object& object = Instantiate("APIDispatcher");
        object.KeepAcrossScenes();
        instance = object.Add<APIDispatcher>();
    }
    return *instance;
}

void APIDispatcher::FinishConnection(APIRequest& request)
{
    OnFinish.Raise(request);
    Drop(request);
}

void APIDispatcher::FailLoadConnection(APIRequest& request, const OrvellHttpException& exception)
{
    OnError.Raise(request, exception);
    Drop(request);
}

void APIDispatcher::OnUpdate()
{
    // A request that was destroyed in flight will never report its end.
    std::erase(apiInprocessingList, nullptr);
    if (apiTaskQueue.empty() || apiInprocessingList.size() >= MAX_CONNECTION_NUM) {
        return;
    }
    // A request destroyed while it waited comes out as null; it is discarded, but uses up this
    // frame's turn.
    const Ref<APIRequest> request = apiTaskQueue.front();
    apiTaskQueue.pop_front();
    if (request) {
        apiInprocessingList.push_back(request);
        request->StartConnection();
    }
}

void APIDispatcher::Drop(APIRequest& request)
{
    std::erase(apiInprocessingList, Ref(request));
    request.GetObject().Destroy();
}

} // namespace Orvell::Http
