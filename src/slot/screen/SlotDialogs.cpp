/*
 * Two pop-ups whose root object's active state is also their open state. SlotShowError lets a
 * routine wait for the close; SlotCheckWindow reports the answer through events.
 */
#include "slot/screen/SlotDialogs.h"

#include "engine/scene/Object.h"

Routine SlotShowError::Show(std::string title, std::string body)
{
    m_txtTitle->SetText(title);
    m_txtBody->SetText(body);
    m_goDispRoot->SetActive(true);
    // Watches the root rather than the button, so hiding it in another way ends the wait too.
    co_await Until([this] { return !m_goDispRoot->IsActive(); });
}

void SlotShowError::OnClickClose()
{
    m_goDispRoot->SetActive(false);
}

void SlotCheckWindow::Initialize(std::string message, std::function<void()> onYes)
{
    if (!IsActive()) {
        m_txtMessage->SetText(std::move(message));
        m_goDispRoot->SetActive(true);
        OnYes.Add(this, std::move(onYes));
    }
}

bool SlotCheckWindow::IsActive() const
{
    return m_goDispRoot->IsActive();
}

void SlotCheckWindow::Answer(const Event<>& answer)
{
    m_goDispRoot->SetActive(false);
    answer.Raise();
    // A No drops the Yes handler as well, or it would run at a later Yes. Listeners of OnNo stay.
    OnYes.RemoveAll();
}
