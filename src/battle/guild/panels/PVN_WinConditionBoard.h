#pragma once

#include "battle/guild/panels/GuildPanelLink.h"
#include "engine/scene/Object.h"
#include "engine/ui/Controls.h"

/// A rule battle's conditions of victory and defeat. The state graph on its object runs the
/// buttons: retiring, claiming the win and closing.
class PVN_WinConditionBoard : public Component {
public:
    /// Shows a context's "battle_rule".
    void Initialize(const JsonObject& rule) const;
    void Show(std::function<void()> onFinished) { OnFinishedEvent = std::move(onFinished); }
    /// Lets the board's buttons be pressed, or rests them while a request to end the battle is
    /// unanswered, when they could do nothing.
    void SetButtonsUsable(bool isUsable);
    /// Is to hide the board.
    std::function<void()> OnFinishedEvent;

    Ref<IGuildPanelLink> m_jsonHolder;
    Ref<Label> m_txtTime;
    Ref<Label> m_txtPosition;
    Ref<Object> m_goWinRoot;
    Ref<Object> m_goLoseRoot;
    Ref<Object> m_goRetireCheck;
    std::vector<Ref<Button>> buttons;
    /// Builds a line of a list; it must carry a label.
    Template m_prefContitionText;

private:
    void OnCreate() override;
    /// A board whose request to end the battle was dropped unanswered, whose buttons would rest
    /// for good, closes.
    void CloseIfWaiting();
    void ShowLines(Object& root, const JsonArray& conditions) const;

    bool isEndAwaited = false;
};
