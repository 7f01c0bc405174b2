#pragma once

#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "foundation/realtime/SocketClient.h"

/// A developer's panel for trying a reflector by hand. Its four operations are for buttons.
class SocketTestLumbra : public Component {
public:
    /// Shows the newest line first.
    Ref<Label> log;
    /// Whether dump messages are logged.
    Ref<Toggle> showsDumps;

    void Join();
    void SendServer();
    void SendBroadcast();
    void SendUnicast();

private:
    void OnStart() override;
    Lumbra::SocketClient::PayloadHandler Logger(std::string label);
    void AddLine(const std::string& text);

    std::shared_ptr<Lumbra::SocketClient> client;
};
