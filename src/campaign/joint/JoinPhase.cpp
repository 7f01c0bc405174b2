/*
 * Gathers the members of a joint attack from the join broadcasts until the request to fire goes
 * out. raiseYourSword opens the layer and sends the CPU allies' join; raiseYourVoice starts
 * staggered cut-ins for the listed members and may join for a player in auto mode. A cut-in ends
 * by comparing the joined members with those whose gauge is full, and the first to find them
 * complete asks to fire. The stored starting time doubles as the mark that this was done, and
 * outlives Close until Reset.
 */
#include "campaign/joint/JoinPhase.h"

#include "campaign/field/PlayerLoad.h"
#include "campaign/field/SoldierAction.h"
#include "campaign/field/SoundManager.h"
#include "campaign/field/ViewManager.h"
#include "campaign/joint/JointGauge.h"
#include "campaign/joint/JointMembers.h"
#include "campaign/joint/MemberStaging.h"
#include "campaign/joint/VarothAttackManager.h"
#include "campaign/model/UsoloDataStore.h"
#include "campaign/room/BehaviourController.h"
#include "campaign/screen/MainUI.h"
#include "engine/core/Time.h"
#include "engine/data/Text.h"
#include "foundation/content/TextureLoader.h"
#include "foundation/defines/GlobalDefine.h"
#include "foundation/presentation/FrameOrder.h"

#include <algorithm>

namespace SingleCampaign {

using namespace Structure;

namespace {

constexpr Seconds kCutinInterval = 1s;
constexpr Seconds kFromRequestToAttack = 4s;
/// The own member takes the first place, and the others the next ones.
constexpr std::size_t kOtherPlaces = 4;

std::vector<int> findJoinReadyCpuUserIds()
{
    std::vector<int> ids;
    for (const auto& member : FullPoweredMembers()) {
        if (!UsoloDataStore::GetModel<ActiveMembersInfo>()->IsActive(
                member->usolo_battle_user_data_id)) {
            ids.push_back(member->usolo_battle_user_data_id);
        }
    }
    return ids;
}

std::size_t countFullPoweredUsers()
{
    // With no room members the count falls back to the maximum of 5. A 0 would make the test at
    // the end of a cut-in true at once, and ask to fire too early.
    return RoomMembers().empty() ? JoinPhase::NUM_MAX_VAROTH_ATTACK_MEMBERS
                                 : FullPoweredMembers().size();
}

std::vector<SpritePtr> SoldierFrames(std::string_view uuid)
{
    const Ref<SoldierAction> actor = ViewManager::FindMember(uuid);
    return actor ? actor->figure->sheet->GetObject().Get<FrameOrder>()->Sol
                 : std::vector<SpritePtr>();
}

} // namespace

void JoinPhase::raiseYourSword() const
{
    if (layers.joinInContainer->IsActive()) {
        return;
    }
    Sound::PlayPriorSE("SE_CS_VarothAttackStartBackgroundAnim");
    layers.HideJoinIn();
    layers.HideTransit();
    layers.joinInContainer->SetActive(true);
    // An open message area would hide the join button and the cards.
    ui->CloseMessageAreas();
    // The sign is for a player who can still join: the gauge must be ready, and the one who began
    // the attack has joined already.
    layers.joinInReady->SetActive(gauge->IsState(JointGaugeView::STATE_READY) &&
                                  !gauge->isMeInitiator());
    // First, because a request that cannot be sent aborts the attack and frees them again.
    ui->LockSkills();
    manager->SendCpuJoinRequest(findJoinReadyCpuUserIds());
}

void JoinPhase::raiseYourVoice()
{
    const auto broadcast = manager->JoinInfo();
    if (!layers.joinInContainer->IsActive() || !broadcast || broadcast->members.empty()) {
        return;
    }
    for (int index = 0; const JoinedMemberInfo& member : broadcast->members) {
        // An empty place is nobody, and holds up no one after it.
        if (!member.IsEmpty()) {
            // The delay counts only occupied places: with a member, an empty place and another
            // member, the cut-ins get delays of 0 s and 1 s.
            Start(popJoinCutinObject(member.uuid, member.attack_card, kCutinInterval * index++));
        }
    }
    JoinAutomatically();
}

void JoinPhase::JoinAutomatically() const
{
    // The room takes no join from a player who has fallen or given up, whose join button rests
    // for the same reason.
    const auto me = UsoloDataStore::Me();
    if (!me || me->hp <= 0 || gauge->controller->IsOver() || gauge->HasAskedToJoin() ||
        !UsoloDataStore::AutoModeIsTurnedOn() ||
        me->uattack_gage < VarothAttackManager::GAUGE_MAX) {
        return;
    }
    const auto& listed = manager->JoinInfo()->members;
    if (std::ranges::find(listed, me->usolo_battle_user_data_id,
                          &JoinedMemberInfo::usolo_battle_user_data_id) == listed.end()) {
        gauge->SetVisible(false);
        // The automatic join plays slot 0, the first card.
        gauge->rideAllBrave(0);
    }
}

Routine JoinPhase::popJoinCutinObject(std::string uuid, std::string card, Seconds rampUpTime)
{
    const JoinCutinView* cutin = solveJoinCutinObject(uuid);
    if (!cutin) {
        co_return;
    }
    const std::string spirit = fmt::format("img/gvg/cutin/{}_kakusei.png", PercentEncode(card));
    co_await texturesForSpirit->LoadTextureAsync(
        Lumbra::GlobalDefine::CreateConnectionUrl(spirit),
        [cutin](TexturePtr picture) { cutin->spirit->SetTexture(std::move(picture)); });
    const int attribute = solveAttributeByCardMstId(card);
    cutin->ShowAttribute(attribute);
    cutin->ShowSoldier(SoldierFrames(uuid));
    // The delay begins only when picture and soldier are in place, so a slow picture puts its own
    // cut-in off further.
    co_await Wait(rampUpTime);

    Sound::PlayPriorSE("SE_CS_VarothAttackStartGeneralCutinAnim");
    if (attribute != 0) {
        MemberStaging::PlayAuraSound(attribute);
    }
    cutin->root->SetActive(true);
    co_await Wait(kCutinInterval);

    // Several cut-ins may get here with the group complete; singTheEpicSymphony lets only the
    // first through.
    if (manager->JoinedMembers().size() >= countFullPoweredUsers()) {
        singTheEpicSymphony(kCutinInterval);
    }
}

// Gives place 0 to the own member and 1 to 4 to the others in room order. In a room of A, the own
// member and B, A gets 1 and B gets 2, because the own member is not counted. An unknown uuid or a
// fifth other member gets null, and so no cut-in.
const JoinCutinView* JoinPhase::solveJoinCutinObject(std::string_view uuid) const
{
    const auto me = UsoloDataStore::Me();
    if (me && me->uuid == uuid) {
        return &layers.JoinCutinOf(0);
    }
    std::size_t before = 0;
    for (const auto& member : RoomMembers()) {
        if (member->uuid == uuid && before < kOtherPlaces) {
            return &layers.JoinCutinOf(1 + before);
        }
        before += member != me ? 1 : 0;
    }
    return nullptr;
}

void JoinPhase::singTheEpicSymphony(Seconds delay)
{
    if (HasAskedToFire()) {
        return;
    }
    gauge->hideLeftoverPopup();
    Start(showAwaitingEffect(delay));
    // Set before CloseJoining, whose test of the join button reads HasAskedToFire. With a delay of
    // 1 s the attack begins 5 s from now.
    attackBegins = Time::RealNow() + delay + kFromRequestToAttack;
    gauge->CloseJoining();
    manager->SendFireRequest();
}

Routine JoinPhase::showAwaitingEffect(Seconds delay) const
{
    co_await Wait(delay);
    layers.joinInReady->SetActive(false);
    layers.joinInFilled->SetActive(true);
}

Seconds JoinPhase::TimeUntilAttack() const
{
    return attackBegins ? *attackBegins - Time::RealNow() : 0s;
}

void JoinPhase::Close()
{
    // Also drops cut-ins that are still waiting, and with them their test for the fire request.
    StopAllRoutines();
    layers.HideJoinIn();
    texturesForSpirit->Clear();
}

} // namespace SingleCampaign
