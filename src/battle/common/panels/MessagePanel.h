#pragma once

#include "battle/common/panels/MessageRow.h"
#include "battle/common/panels/PanelLink.h"

/// A list of messages that is loaded whenever it is shown, and rebuilt whole from each answer.
class MessagePanel : public Component {
public:
    void Reload();
    void Close();
    Ref<IPanelLink> connector;
    Ref<Object> contents;
    /// Turns while the list is empty and an answer is on its way. May be absent.
    Ref<Object> loading;
    /// Says that an answer brought nothing to show. May be absent.
    Ref<Object> emptyNote;
    Ref<Button> uiReloadButton;
    /// Picks the entries that have no icon. Without it all have one.
    std::function<bool(const JsonObject&)> lacksIcon;

protected:
    explicit MessagePanel(MessageKeys keys) : keys(keys) {}

    virtual void loadLogs() = 0;
    /// A handler for the link that rebuilds the list, for a request that starts now.
    AnswerHandler Rebuilder();

private:
    void OnCreate() override;
    void OnEnable() override { loadLogs(); }
    /// A panel whose list was asked for and dropped unanswered waits for nothing that comes, its
    /// earlier rows or none: it closes, without a sound.
    void CloseIfWaiting();
    void buildLogs(const JsonObject& reply);
    void registerLog(const JsonObject& entry);

    MessageKeys keys;
    /// Whether a list asked for is still on its way.
    bool isListAwaited = false;
};
