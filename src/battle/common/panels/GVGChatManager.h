#pragma once

#include "battle/common/panels/MessagePanel.h"

/// The chat of both guilds, with a line to post in.
class GVGChatManager : public MessagePanel {
public:
    /// In UTF-16 units.
    static constexpr int kLongestPost = 50;

    GVGChatManager() : MessagePanel({.time = "time", .text = "message"}) {}

    /// Posts what is typed, unless that is nothing or too long, or a post awaits its answer.
    void Send();

    Ref<TextInput> uiInput;
    /// Rests while a post awaits its answer.
    Ref<Button> sendButton;

private:
    void OnUpdate() override { sendButton->SetInteractable(!connector->IsPostAwaited()); }
    void loadLogs() override { connector->RecieveText(Rebuilder()); }
};
