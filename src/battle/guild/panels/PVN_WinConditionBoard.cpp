/*
 * Fills the board from a rule and closes it when a request to end the battle is dropped. The flag
 * behind the buttons' state tells CloseIfWaiting whether such a request is open.
 */
#include "battle/guild/panels/PVN_WinConditionBoard.h"

#include "engine/ui/Label.h"
#include "foundation/net/RequestContainer.h"

#include <algorithm>

void PVN_WinConditionBoard::Initialize(const JsonObject& rule) const
{
    m_txtTime->SetText(rule.GetString("limit_time"));
    m_txtPosition->SetText(rule.GetString("party_sequence"));
    ShowLines(*m_goWinRoot, rule.GetArray("rule_win_condition"));
    ShowLines(*m_goLoseRoot, rule.GetArray("rule_lose_condition"));
}

void PVN_WinConditionBoard::SetButtonsUsable(bool isUsable)
{
    isEndAwaited = !isUsable;
    for (const Ref<Button>& button : buttons) {
        button->SetInteractable(isUsable);
    }
}

void PVN_WinConditionBoard::OnCreate()
{
    Lumbra::RequestContainer::Dropped().Add(this, &PVN_WinConditionBoard::CloseIfWaiting);
}

void PVN_WinConditionBoard::CloseIfWaiting()
{
    // Drops concern other requests too, so the board reacts just while its own buttons rest.
    if (isEndAwaited && OnFinishedEvent) {
        OnFinishedEvent();
    }
}

void PVN_WinConditionBoard::ShowLines(Object& root, const JsonArray& conditions) const
{
    constexpr int kFewestLines = 4;
    // Clears the lines of an earlier rule, which would otherwise stay above the new ones.
    root.DestroyChildrenNow();
    // Two conditions still give four lines, the last two read from past the array's end; six
    // conditions give six.
    for (int i = 0; i < std::max(conditions.Length(), kFewestLines); ++i) {
        root.AddChild("Condition", m_prefContitionText)
            .GetBelow<Label>()
            ->SetText(conditions[i].AsString());
    }
}
