#pragma once

#include "engine/ports/SocketPort.h"

#include <QObject>

/// WebSockets through Qt. It must outlive the links that it opened.
class QtSockets final : public SocketPort {
public:
    explicit QtSockets(std::string extraCaFile = {}) : extraCaFile_(std::move(extraCaFile)) {}

    std::unique_ptr<SocketLink> Open(const std::string& url) override;

private:
    std::string extraCaFile_;
    /// Owns the sockets, which outlast their links by the closing handshake.
    QObject sockets_;
};
