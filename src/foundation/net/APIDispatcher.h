#pragma once

#include "engine/core/Event.h"
#include "foundation/net/APIRequest.h"

#include <deque>

namespace Orvell::Http {

/// Starts the queued requests in order, one a frame, and destroys each when it ends.
class APIDispatcher : public Component {
public:
    /// The most requests in flight.
    static constexpr std::size_t MAX_CONNECTION_NUM = 5;

    /// Makes it, on an object that outlives scenes, when there is none.
    static APIDispatcher& Instance();

    /// Raised for every request, after the request's own handlers.
    Event<APIRequest&> OnFinish;
    Event<APIRequest&, const OrvellHttpException&> OnError;

    /// Queues the request; nothing is sent in this call.
    void RegistAPI(Ref<APIRequest> request) { apiTaskQueue.push_back(std::move(request)); }
    /// Takes the request out of the queue. One that has started goes on.
    void UnRegistAPI(const Ref<APIRequest>& request) { std::erase(apiTaskQueue, request); }
    /// Whether a request is queued or in flight.
    bool IsWorking() const { return !apiTaskQueue.empty() || !apiInprocessingList.empty(); }

    void FinishConnection(APIRequest& request);
    void FailLoadConnection(APIRequest& request, const OrvellHttpException& exception);

private:
    void OnUpdate() override;
    void Drop(APIRequest& request);

    std::deque<Ref<APIRequest>> apiTaskQueue;
    std::vector<Ref<APIRequest>> apiInprocessingList;
};

} // namespace Orvell::Http
