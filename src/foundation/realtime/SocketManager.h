#pragma once

#include "engine/core/Seconds.h"
#include "foundation/platform/SingletonComponent.h"
#include "foundation/realtime/SocketClient.h"

#include <map>

namespace Lumbra {

/// Holds the current reflector connection and one room client for each namespace.
class SocketManager : public Orvell::Common::SingletonComponent<SocketManager> {
public:
    static constexpr Seconds DEFAULT_TIMEOUT_SEC = 30s;

    /// Makes the connection that new room clients will use. Nothing is sent until one opens.
    void CreateConnection(std::string_view roomId, Seconds timeout);
    /// The same, to the guild battle's reflector.
    void CreateConnectionGvg(std::string_view roomId, Seconds timeout);

    /// The namespace's room client. It stays on the connection that it was made on, so a battle
    /// that starts over closes and releases it first. Throws when no connection was ever created.
    std::shared_ptr<SocketClient> GetSocketClient(const std::string& nameSpace = "/");
    void ReleaseSocketClient(const std::string& nameSpace);

private:
    std::shared_ptr<SocketIoClient> connection;
    std::map<std::string, std::shared_ptr<SocketClient>> socketClientsDictionary;
};

} // namespace Lumbra
