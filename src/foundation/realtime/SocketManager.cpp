/*
 * Keeps one current connection and one client for each namespace. A connection must be created
 * first, as asking for a client without one throws. A client keeps the connection it was made
 * with, so after a new one is created, a namespace must be released before it gets a client on it.
 */
#include "foundation/realtime/SocketManager.h"

#include "engine/net/SocketIoClient.h"
#include "foundation/defines/GlobalDefine.h"

namespace Lumbra {

void SocketManager::CreateConnection(std::string_view roomId, Seconds timeout)
{
    connection = SocketIoClient::Create(GlobalDefine::GetReflectorServerUrl(roomId), timeout);
}

void SocketManager::CreateConnectionGvg(std::string_view roomId, Seconds timeout)
{
    connection = SocketIoClient::Create(GlobalDefine::GetReflectorServerUrlGvg(roomId), timeout);
}

std::shared_ptr<SocketClient> SocketManager::GetSocketClient(const std::string& nameSpace)
{
    if (!connection) {
        throw std::logic_error("a room client was asked for before any connection was created");
    }
    std::shared_ptr<SocketClient>& client = socketClientsDictionary[nameSpace];
    if (!client) {
        client = std::make_shared<SocketClient>(nameSpace, connection);
    }
    return client;
}

void SocketManager::ReleaseSocketClient(const std::string& nameSpace)
{
    // Anyone who still holds the client keeps it alive; the next request makes a new one.
    socketClientsDictionary.erase(nameSpace);
}

} // namespace Lumbra
