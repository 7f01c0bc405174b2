#pragma once

#include "foundation/net/APIClient.h"

#include <vector>

/// The base of a task that sends a batch of requests through the dispatcher.
class ConnectionTask {
public:
    virtual ~ConnectionTask() = default;

    /// A task fills `apis` here.
    virtual void Init() { apis.clear(); }
    virtual void Run()
    {
        Init();
        for (const auto& api : apis) {
            Orvell::Http::APIClient::RegistAPI(api);
        }
    }
    virtual bool IsWorking() const { return Orvell::Http::APIClient::IsWorking(); }

protected:
    std::vector<Ref<Orvell::Http::APIRequest>> apis;
};
