/*
 * Runs the cycle of the member list: clear the icons, ask the server, then fill both rows from the
 * answer. A single request handle keeps two such cycles from overlapping. A failed or dropped
 * request closes the panel through the action given to Initialize. Picking a member opens the
 * popup, whose yes sends the change and closes the panel.
 */
#include "battle/guild/panels/ShowGuildMembers.h"

#include "battle/common/WantedPicture.h"
#include "battle/common/link/BattleLink.h"
#include "battle/guild/panels/GVGSealStatusController.h"
#include "battle/guild/panels/PopupChangeGuildMember.h"
#include "battle/guild/status/SealCntxController.h"
#include "foundation/defines/GlobalDefine.h"
#include "foundation/net/RequestContainer.h"
#include "foundation/net/WWWClient.h"

#include <algorithm>

namespace {

/// The rule battle asks under this path too.
constexpr char kPartyListPath[] = "gvg/change_party_list_fact_v2";
constexpr int kSpMax = 200;

} // namespace

void ShowGuildMembers::Initialize(const Ref<IGuildPanelLink>& link, std::function<void()> onClose,
                                  const Ref<SealCntxController>& seals)
{
    jsonHolder = link;
    closeAction = std::move(onClose);
    sealCntxController = seals;
    // The seal controller needs the keeper before the list is asked for, because filling an icon
    // looks up its seals there.
    sealStatusController->sealCntxController = seals;
    Refresh();
}

void ShowGuildMembers::Refresh()
{
    if (!request.IsRunning()) {
        request = Start(RequestPartyList());
    }
}

void ShowGuildMembers::OnCreate()
{
    Lumbra::RequestContainer::Dropped().Add(this, &ShowGuildMembers::CloseIfWaiting);
}

void ShowGuildMembers::CloseIfWaiting()
{
    // The seal face is filled while the figures show, for when the player turns to it.
    const auto isSealFaceAwaited = [](const Icons& row) {
        return std::ranges::any_of(row, [](const Ref<GuildMemberIconBridge>& icon) {
            return icon->seal && WantedPicture::IsAwaitedIn(*icon->seal);
        });
    };
    // The panel also closes if the list has come but a picture on it is still awaited. The seal
    // faces are checked one by one, apart from the panel's own object.
    if (request.IsRunning() || WantedPicture::IsAwaitedIn(GetObject()) ||
        isSealFaceAwaited(front_members) || isSealFaceAwaited(back_members)) {
        Close();
    }
}

Routine ShowGuildMembers::RequestPartyList()
{
    // Clearing at once keeps members of an earlier list from being pressed while the new one is on
    // its way.
    for (const Icons* row : {&front_members, &back_members}) {
        for (const Ref<GuildMemberIconBridge>& icon : *row) {
            icon->Clear();
        }
    }
    spMeter.Show({0, kSpMax});

    const Transfer answer =
        co_await WWWClient::Get(Lumbra::GlobalDefine::CreateConnectionUrl(kPartyListPath));
    if (!answer.Error().empty()) {
        Close();
        co_return;
    }
    const JsonObject list = answer.Json();
    // Parsed before the rows are filled, since each icon reads its seals from the keeper as it is
    // initialized.
    if (sealCntxController) {
        sealCntxController->Parse(list);
    }
    spMeter.Show({list.GetInt("gvg_sp"), kSpMax});
    FillRow(front_members, list.GetArray("front_member"));
    FillRow(back_members, list.GetArray("back_member"));
}

void ShowGuildMembers::FillRow(const Icons& icons, const JsonArray& members) const
{
    const std::vector<JsonObject> row = members.Objects();
    // A row with more members than icons is not drawn in part: its icons stay cleared.
    if (row.size() > icons.size()) {
        return;
    }
    const int playerId = player().id;
    // With three members and five icons, icons 0 to 2 show members and icons 3 and 4 become empty
    // places.
    for (std::size_t i = 0; i < icons.size(); ++i) {
        if (i < row.size()) {
            icons[i]->Initialize(*jsonHolder, row[i], playerId);
        } else {
            icons[i]->InitializeEmpty();
        }
    }
}

void ShowGuildMembers::ShowPopup(Object& icon, const std::string& uid)
{
    // The uid is copied into the action, which runs when the player answers, after this call has
    // returned.
    m_popupChangeGuildMember->Open(icon, Owned(this, [this, uid] {
                                       jsonHolder->vanguardChangeReceiver(uid);
                                       Close();
                                   }));
    // Set on each opening, because the button keeps the state that the last opening left it in.
    m_popupChangeGuildMember->yesButton->SetInteractable(!IsChangeAwaited());
    if (IsChangeAwaited()) {
        Start(RestYesUntilAnswered());
    }
}

bool ShowGuildMembers::IsChangeAwaited() const
{
    return jsonHolder->IsAwaited(BattleLink::kPartySequenceCommand);
}

// Opening the popup again during the wait starts another of these. They all end on the same
// condition and set the same state, so that does no harm.
Routine ShowGuildMembers::RestYesUntilAnswered()
{
    co_await Until([this] { return !IsChangeAwaited(); });
    m_popupChangeGuildMember->yesButton->SetInteractable(true);
}
