#pragma once

#include "foundation/net/APIDispatcher.h"

/// The front of the dispatcher.
namespace Orvell::Http::APIClient {

/// Queues the requests in order; nothing is sent in this call.
template <class... Requests>
void RegistAPI(Requests&&... requests)
{
    (APIDispatcher::Instance().RegistAPI(std::forward<Requests>(requests)), ...);
}

inline void UnRegistAPI(const Ref<APIRequest>& request)
{
    APIDispatcher::Instance().UnRegistAPI(request);
}
inline bool IsWorking()
{
    return APIDispatcher::Instance().IsWorking();
}

inline ListenerId RegistFinishHander(Owner owner, std::function<void(APIRequest&)> handler)
{
    return APIDispatcher::Instance().OnFinish.Add(std::move(owner), std::move(handler));
}

inline void UnRegistFinishHander(ListenerId handler)
{
    APIDispatcher::Instance().OnFinish.Remove(handler);
}
/// Removes them all.
inline void UnRegistFinishHander()
{
    APIDispatcher::Instance().OnFinish.RemoveAll();
}

inline ListenerId
RegistErrorHandler(Owner owner,
                   std::function<void(APIRequest&, const OrvellHttpException&)> handler)
{
    return APIDispatcher::Instance().OnError.Add(std::move(owner), std::move(handler));
}

inline void UnRegistErrorHandler(ListenerId handler)
{
    APIDispatcher::Instance().OnError.Remove(handler);
}
/// Removes them all.
inline void UnRegistErrorHandler()
{
    APIDispatcher::Instance().OnError.RemoveAll();
}

} // namespace Orvell::Http::APIClient
