/*
 * Holds one question at a time: opening it replaces the icon and the action of the previous one.
 */
#pragma once

#include "battle/guild/panels/GuildMemberIconBridge.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Place.h"

/// Asks whether to change rows with a member, showing a copy of that member's icon.
class PopupChangeGuildMember : public Component {
public:
    void Open(const Object& icon, std::function<void()> yesAction)
    {
        onYes = std::move(yesAction);
        m_goContentsRoot->DestroyChildrenNow();
        Object& copy = icon.Copy(m_goContentsRoot);
        copy.SetAnchoring(Centered(icon.Size().x, icon.Size().y));
        // Lifts the absence cover from the copy, even for a member who is away.
        copy.Get<GuildMemberIconBridge>()->SetLogin(true);
        SetActive(true);
    }
    void Yes()
    {
        // Hides first, so an action that opens the popup again is not undone.
        SetActive(false);
        onYes();
    }
    void No() { SetActive(false); }

    Ref<Object> m_goContentsRoot;
    Ref<Button> yesButton;

private:
    std::function<void()> onYes;
};
