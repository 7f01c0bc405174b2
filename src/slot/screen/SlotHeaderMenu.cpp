/*
 * Slides a panel between x 0 and CLOSE_POS, and raises events for its opener and entries. The lock
 * is checked at each click as well as shown on the buttons.
 */
#include "slot/screen/SlotHeaderMenu.h"

#include "engine/tween/Tween.h"

void SlotHeaderMenu::SetLock(bool locked)
{
    m_bisLock = locked;
    if (m_btnOpener) {
        m_btnOpener->SetInteractable(!locked);
    }
    // An entry still in sight as the menu slides away from a spin takes no tap.
    for (const Ref<Button>& entry : m_btnEntries) {
        entry->SetInteractable(!locked);
    }
}

void SlotHeaderMenu::Close()
{
    SetLock(false);
    Slide(false);
}

void SlotHeaderMenu::OnClickOpener()
{
    // Raised before the lock is tested, so a listener that locks the menu here still keeps it from
    // moving. It is raised for a closing tap too.
    OnOpen.Raise();
    if (!m_bisLock) {
        Slide(!m_bIsOpen);
    }
}

void SlotHeaderMenu::OnClickEntry(const Event<>& entry) const
{
    if (!m_bisLock) {
        entry.Raise();
    }
}

void SlotHeaderMenu::Slide(bool open)
{
    // Stores the new state and stops if nothing changes. m_bIsOpen starts as true so that the
    // Close in OnStart does move the panel away.
    if (std::exchange(m_bIsOpen, open) == open) {
        return;
    }
    const auto place = [this](float x) { m_goDispRoot->SetAnchoredPosition({x, 0}); };
    Tween::Value(this, m_goDispRoot->AnchoredPosition().x, open ? 0 : CLOSE_POS, MOVE_TIME, place)
        .With(Ease::InQuint)
        .Driving("slide");
}
