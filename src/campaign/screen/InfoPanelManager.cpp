/*
 * Asks for the members' details each time the area is enabled, and builds the panels when they
 * arrive. The waiting flag spans that time, so that dropped requests close an area still waiting,
 * while one already filled stays open. CreateView works from the stored models alone and can be
 * run again, as it clears the old panels first.
 */
#include "campaign/screen/InfoPanelManager.h"

#include "campaign/model/UsoloDataStore.h"
#include "campaign/room/BehaviourController.h"
#include "campaign/screen/InfoPanel.h"
#include "campaign/screen/MainUI.h"
#include "foundation/content/AssetLoader.h"
#include "foundation/net/RequestContainer.h"

namespace SingleCampaign {

namespace {

constexpr Vec2 kFirstPanel{12, -36};
constexpr float kPanelGap = 14;
constexpr Vec2 kBesideLeftMenu{135, -4.5};

} // namespace

void InfoPanelManager::OnCreate()
{
    Lumbra::RequestContainer::Dropped().Add(this, &InfoPanelManager::CloseIfWaiting);
}

void InfoPanelManager::CloseIfWaiting()
{
    if (GetObject().IsShown() && isWaiting) {
        Close();
    }
}

void InfoPanelManager::OnStart()
{
    BehaviourController->OnForceReload.Add(this, &InfoPanelManager::Close);
    if (MainUI::ChosenMenuPlace().isLeft) {
        PlayerInfoes->SetAnchoredPosition(kBesideLeftMenu);
    }
}

void InfoPanelManager::OnEnable()
{
    // Set before the request goes out, so that a drop at any moment after it finds the flag true.
    isWaiting = true;
    BehaviourController->SendAsynchonusMemberInfo(Owned(this, [this] {
        isWaiting = false;
        CreateView();
    }));
}

void InfoPanelManager::CreateView()
{
    // The old panels must be gone at once, since the child count below serves as the row number.
    PlayerInfoes->DestroyChildrenNow();
    const Template build = Lumbra::AssetLoader::Instance().GetAsset(kPanelBundle, kPanelTemplate);
    const auto details = UsoloDataStore::GetModel<Structure::MemberDetailInfo>();
    const auto room = UsoloDataStore::GetModel<Structure::ActiveMembersInfo>();
    if (!build || !details || !room) {
        return;
    }
    for (const int place : DISPLAY_ORDER) {
        // With three members, places 3 and 4 are logged and skipped, and the panels come in the
        // order 1, 0, 2.
        if (place >= std::ssize(details->members)) {
            Log::Error("DISPLAY_ORDERが異常です。プログラムを確認してください 異常値={}", place);
            continue;
        }
        const Structure::MemberDetail& detail = details->members[place];
        const auto member = room->GetMemberInfoById(detail.usolo_battle_user_data_id);
        if (!member) {
            continue;
        }
        // Counting panels rather than places leaves no gap for a skipped member. In row 2, a panel
        // 100 high lands at y = -36 - 2 * 114 = -264.
        const int row = PlayerInfoes->ChildCount();
        Object& object = PlayerInfoes->AddChild(kPanelTemplate, build);
        object.SetAnchoredPosition(kFirstPanel - Vec2(0, object.Size().y + kPanelGap) * row);
        const InfoPanel& panel = *object.Get<InfoPanel>();
        panel.Show(*member, detail);
        panel.SetIsCpuUser(!room->IsActive(detail.usolo_battle_user_data_id));
        if (member == room->me) {
            panel.MarkAsMine();
        }
    }
}

} // namespace SingleCampaign
