#pragma once

#include "engine/core/Event.h"
#include "engine/data/Json.h"
#include "engine/ports/SocketPort.h"

#include <map>

inline namespace Engine {

/// One Socket.IO connection over a WebSocket, with any number of namespaces.
///
/// Events arrive early in a frame. Besides the server's own, a namespace hears "connect" when the
/// server has admitted it, and "disconnect", with the reason, when it is refused, times out or is
/// cut off. The client answers pings and never reconnects by itself. Destroying it closes it.
class SocketIoClient {
public:
    /// Listeners get an event's first argument, or null when it has none.
    using Listeners = Event<const JsonValue&>;

    /// Sends nothing yet. `url` is "http(s)://host/path/"; `connectTimeout` counts real time.
    static std::shared_ptr<SocketIoClient> Create(std::string url, Seconds connectTimeout);

    /// Asks for the namespace, connecting first if need be. Does nothing if it is already asked
    /// for.
    void Open(const std::string& nameSpace);
    /// Leaves every namespace and ends the connection. No "disconnect" is raised.
    void Close();
    /// Whether the namespace is admitted or waiting to be.
    bool IsOpen(const std::string& nameSpace) const;

    Listeners& On(const std::string& nameSpace, const std::string& event);
    void RemoveAllListeners(const std::string& nameSpace);
    /// Waits while the namespace is being admitted, and is dropped when the namespace is not open.
    void Emit(const std::string& nameSpace, std::string_view event, const JsonValue& argument);

    /// Takes in what has arrived. The engine calls this every frame.
    void Poll();

private:
    enum class Stage { Closed, Joining, Joined };

    struct Channel {
        Stage stage = Stage::Closed;
        Seconds deadline{};
        std::vector<std::string> outbox;
        std::map<std::string, Listeners> listeners;
    };

    SocketIoClient(std::string url, Seconds connectTimeout);

    void TakeFrame(std::string_view frame);
    void TakeHandshake(const JsonObject& handshake);
    void TakePacket(char type, std::string_view packet);
    void Send(char type, const std::string& nameSpace, std::string_view data = {});
    void Raise(const std::string& nameSpace, const std::string& event, const JsonValue& argument);
    void End(const std::string& reason, const std::optional<std::string>& onlyNameSpace = {});

    std::string url_;
    Seconds connectTimeout_;
    std::unique_ptr<SocketLink> link_;
    bool greeted_ = false;
    std::map<std::string, Channel> channels_;
};

} // namespace Engine
