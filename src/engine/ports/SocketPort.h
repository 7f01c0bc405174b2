#pragma once

#include "engine/core/Seconds.h"

#include <memory>
#include <optional>
#include <string>

inline namespace Engine {

/// One WebSocket that carries text. Destroying it closes it, after what was sent has left.
class SocketLink {
public:
    virtual ~SocketLink() = default;

    virtual void Send(const std::string& message) = 0;
    /// The oldest message not yet taken.
    virtual std::optional<std::string> Receive() = 0;
    /// Why the link could not be made or has ended; nothing while it lives.
    virtual std::optional<std::string> EndReason() const = 0;
    /// From now on the link ends when the peer says nothing for this long.
    virtual void SetSilenceLimit(Seconds limit) = 0;
};

/// Opens WebSockets.
class SocketPort {
public:
    virtual ~SocketPort() = default;

    /// Starts connecting to a "ws://" or "wss://" address and returns at once.
    virtual std::unique_ptr<SocketLink> Open(const std::string& url) = 0;
};

} // namespace Engine
