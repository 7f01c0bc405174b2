#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Label.h"

/// The window that shows a server's refusal.
class SlotShowError : public Component {
public:
    /// Shows it, and ends when the player has closed it.
    Routine Show(std::string title, std::string body);
    void OnClickClose();

    Ref<Object> m_goDispRoot;
    Ref<Label> m_txtTitle;
    Ref<Label> m_txtBody;
};

/// The yes-or-no window.
class SlotCheckWindow : public Component {
public:
    /// Opens it; ignored while it is open. `onYes` is used once.
    void Initialize(std::string message, std::function<void()> onYes);
    void OnClickYes() { Answer(OnYes); }
    void OnClickNo() { Answer(OnNo); }
    bool IsActive() const;

    Ref<Object> m_goDispRoot;
    Ref<Label> m_txtMessage;
    Event<> OnYes;
    Event<> OnNo;

private:
    void Answer(const Event<>& answer);
};
