/*
 * Fills the row-change panel from the server's answer and sends the member chosen in it. PullList
 * asks for the candidates, Initialize shows the answer, and selectMember sends the uid that
 * FillEntry left as the entry's name. The entries cannot be used while a change of rows is
 * awaited; the connector is asked for that state, so a change sent from elsewhere counts too.
 */
#include "battle/common/panels/ChangeVanguard.h"

#include "battle/common/WantedPicture.h"
#include "battle/common/link/BattleLink.h"
#include "battle/common/panels/PanelParts.h"
#include "battle/common/screen/BattleScreen.h"
#include "engine/data/Text.h"
#include "foundation/net/RequestContainer.h"

void ChangeVanguard::PullList()
{
    listing = Start(
        BattleScreen::RestUntilAnswered({reloadButton}, connector->vanguardChangeListReceiver()));
}

void ChangeVanguard::Initialize(const JsonObject& reply)
{
    const PlayerState state = player();
    spMeter.Show(state.sp);
    front.panel->SetActive(!state.isVanguard);
    back.panel->SetActive(state.isVanguard);
    backScroll->ScrollTo(0);

    // The list holds the other row: a player in the vanguard picks from `back`, one outside it
    // from `front`.
    const List& list = state.isVanguard ? back : front;
    list.costNote->SetText(state.rowChangeCost == 0
                               ? std::string(wording.freeNote)
                               : "(" + NumberText(state.rowChangeCost) + "SP消費)");
    const std::vector<JsonObject> members = reply.GetArray("party_list").Objects();
    // The entries are a fixed set: with 3 members and 5 entries, the last two are hidden. Members
    // past the last entry are left out.
    for (std::size_t i = 0; i < list.entries.size(); ++i) {
        list.entries[i]->SetActive(i < members.size());
        if (i < members.size()) {
            FillEntry(*list.entries[i], members[i]);
        }
    }
    list.blankText->SetActive(members.empty());
    RestWhileAwaited();
}

void ChangeVanguard::FillEntry(Builder entry, const JsonObject& member) const
{
    const auto number = [&](const char* key) { return member.Get(key).AsNumber(); };
    const auto write = [&](const char* path, std::string text) {
        entry[path].Get<Label>().SetText(std::move(text));
    };

    entry->SetName(NumberText(number("uid")));
    PanelParts::ShowCardIcon(*connector, entry["IconPlayer"], number("card_mst_id"));
    write("PlayerName", member.GetString("name"));
    write("NumPower", PanelParts::RoundedText(number("total_power")));
    write("NumOmikuji", NumberText(number("fortune_num")));
    // Entries built without this part show no effects.
    if (entry->FindChild("BuffInfo")) {
        write("BuffInfo/NumAt", EffectText(number("attack_effect")));
        write("BuffInfo/NumDef", EffectText(number("defense_effect")));
    }
}

std::string ChangeVanguard::EffectText(double value) const
{
    const std::string text =
        wording.roundsEffects ? PanelParts::RoundedText(value) : NumberText(value);
    // The plus sign is added by hand, zero included: 12 becomes "+12" and 0 becomes "+0".
    return value >= 0 ? PanelParts::Colored("#00BAFFFF", "+" + text)
                      : PanelParts::Colored("#FD0000FF", text);
}

void ChangeVanguard::panelClose()
{
    MainPanel->SetActive(false);
}

void ChangeVanguard::OnCreate()
{
    Lumbra::RequestContainer::Dropped().Add(this, &ChangeVanguard::CloseIfWaiting);
}

void ChangeVanguard::CloseIfWaiting()
{
    if (listing.IsRunning() || WantedPicture::IsAwaitedIn(*MainPanel)) {
        panelClose();
    }
}

void ChangeVanguard::selectMember(const Object& entry)
{
    // Sent first, so that the check that follows finds the command awaited and rests the entries.
    connector->vanguardChangeReceiver(entry.Name());
    RestWhileAwaited();
    panelClose();
}

bool ChangeVanguard::IsChangeAwaited() const
{
    return connector->IsAwaited(BattleLink::kPartySequenceCommand);
}

void ChangeVanguard::RestWhileAwaited()
{
    const bool isAwaited = IsChangeAwaited();
    ShowEntriesUsable(!isAwaited);
    // Initialize and selectMember can both come here during one change; this test keeps it to a
    // single waiting routine.
    if (isAwaited && !resting.IsRunning()) {
        resting = Start(RestEntries());
    }
}

Routine ChangeVanguard::RestEntries()
{
    co_await Until([this] { return !IsChangeAwaited(); });
    ShowEntriesUsable(true);
}

void ChangeVanguard::ShowEntriesUsable(bool isUsable) const
{
    // Both lists are set, since the player's row, and with it the list on show, may differ by the
    // time the answer comes.
    for (const List* list : {&front, &back}) {
        for (const Ref<Object>& entry : list->entries) {
            entry->Get<Button>()->SetInteractable(isUsable);
        }
    }
}
