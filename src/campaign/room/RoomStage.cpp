/*
 * Moves the battle through its three statuses, from InInitialize to InBattle to BattleFinish and
 * back, and keeps the stored models in step with the room's broadcasts. An initialize fact fills
 * the models and, if it answers this client's own request, also builds the battlefield. At a
 * wave's end the finalize and initialize requests take turns with their broadcasts; clients change
 * status for themselves, but the requests are sent just by one that acts for the room. Models are
 * replaced before the view is told to redraw from them, and ongoingWaveDataId names the wave that
 * broadcasts are checked against.
 */
#include "campaign/room/RoomStage.h"

#include "campaign/field/ViewManager.h"
#include "campaign/joint/VarothAttackManager.h"
#include "campaign/room/AttackFacts.h"
#include "campaign/room/BehaviourController.h"
#include "campaign/room/EventTimer.h"
#include "campaign/room/RoomLink.h"
#include "campaign/room/RoomNotices.h"
#include "campaign/room/RoomRecovery.h"
#include "campaign/screen/MainUI.h"
#include "campaign/status/AbnormalStatusManager.h"
#include "engine/core/Log.h"
#include "foundation/util/DelayUtil.h"

#include <algorithm>

namespace SingleCampaign {
namespace {

using namespace Structure;
using Store = UsoloDataStore;

/// Takes the server's account of the battle, and allows for what the current wave can drop.
void MergeBattle(const BattleInfo& account)
{
    // Both models must exist. Callers make the current wave first, since the maxima are taken from
    // it and would otherwise be those of the wave before.
    const auto battle = Store::GetModel<CurrentBattleInfo>();
    const auto wave = Store::GetModel<CurrentWaveInfo>();
    battle->Merge(account);
    battle->UpdateAcquirableVirtualMoneyMax(wave->AcquirableVirtualMoneyMax);
    battle->UpdateAcquirableExpMax(wave->AcquirableExpMax);
}

} // namespace

void RoomStage::ListenTo(Lumbra::SocketClient& client)
{
    // The battle broadcasts are not listened to yet, as their handlers need models that the
    // initialize fact brings. The seat waits here until EnterBattle hands it to ListenInBattle.
    freshSeat = client;
    client.AddEventListener(this, "response:initialize_fact",
                            [this](Uuid sender, const JsonObject& payload) {
                                room.Start(initializeFact(sender, payload));
                            });
}

void RoomStage::ListenInBattle()
{
    // The battle can be entered more than once on one seat. Taking the seat out of the field adds
    // these listeners a single time, where a second set would handle each broadcast twice.
    if (const auto seat = std::exchange(freshSeat, nullptr)) {
        seat->AddEventListener(this, "response:finalize_wave", &RoomStage::OnTrigger_FinalizeWave);
        seat->AddEventListener(this, "response:initialize_wave_fact",
                               &RoomStage::OnTrigger_InitializeWaveFact);
        room.attacks->ListenInBattle(*seat);
        room.notices->ListenInBattle(*seat);
    }
    auto& automaticMessages = Store::GetModel<ActiveMembersInfo>()->OnPostChatMessageTiming;
    // The members model outlives a new initialize fact, and so does a handler added earlier.
    // Without the removal, a second entry would post each automatic message twice.
    automaticMessages.RemoveOwnedBy(this);
    automaticMessages.Add(this, [this](std::vector<PostMessageCommandInfo> commands) {
        // Once the quest is won or its failure is shown, the members speak of nothing but its
        // clear. A player who has only asked to give up still speaks for them.
        if (room.HasEnded() || Store::IsStageFinished()) {
            std::erase_if(commands, [](const PostMessageCommandInfo& command) {
                return command.category != static_cast<int>(EAutoMessageCategories::QuestClear);
            });
        }
        if (!commands.empty()) {
            room.link->EmitMessageChat(commands, false);
        }
    });
}

void RoomStage::RequestInitializeFact()
{
    // The status goes back before the request, because the answer enters the battle just while it
    // is InInitialize.
    battleStageStatus = EStageStatus::InInitialize;
    room.link->Request("initialize_fact");
}

// Runs for this client's own fact and for those of other members who join. The arguments are
// copies, as the routine may sleep over several frames and outlive the broadcast that started it.
Routine RoomStage::initializeFact(std::string sender, JsonObject payload)
{
    while (!room.isLoadedAssetBundlesOnMemory) {
        co_await NextFrame();
    }
    // Read after the wait, since the stored main view may have changed or gone meanwhile.
    const auto mainView = Store::GetModel<MainViewInfo>();
    if (!mainView) {
        co_return;
    }
    const bool isOwn = sender == mainView->user.uuid;
    InitializeFactInfo fact;
    try {
        fact = Read<InitializeFactInfo>(payload);
    } catch (const Structure::ModelError& error) {
        Log::Error("an unreadable initialize_fact: {}", error.what());
        if (isOwn && battleStageStatus == EStageStatus::InInitialize) {
            // Waiting for the start watch would leave the player under the cover for a minute.
            room.recovery->FailBattleStart();
        }
        co_return;
    }
    StoreInitializeFact(fact, isOwn);

    if (isOwn) {
        room.recovery->StopWatch();
        ++Store::Instance().InitializeBattleCount;
        Store::Instance().InclimentInitializeWaveCount(room.ongoingWaveDataId);
        Store::MakeModel<InitializeTimeInfo>(InitializeTimeInfo{fact.current_time});
        room.timer->SynchronizeServerTime();
        // An own fact that arrives outside InInitialize has refreshed the models and the clock by
        // now; the field is not built a second time.
        if (battleStageStatus != EStageStatus::InInitialize) {
            co_return;
        }
        EnterBattle(fact);
    } else if (room.VarothAttackManager->IsAttackOngoing()) {
        // A newcomer during a joint attack is only noted. Neither the greeting nor the abnormal
        // statuses are touched until later.
        room.IsNewMember = true;
        co_return;
    } else if (room.IsInBattle) {
        WelcomeNewMember(fact.new_member);
    }
    // EnterBattle creates this instance, so it can be absent when another member's fact comes
    // before this client has entered.
    if (const auto statuses = AbnormalStatusManager::Instance()) {
        statuses->UpdateInitializeFactInfo(fact);
    }
}

void RoomStage::StoreInitializeFact(const InitializeFactInfo& fact, bool isOwn)
{
    // The members model is kept and refilled so that its listeners survive, while the enemies are
    // replaced outright.
    const auto members = Store::GetOrMakeModel<ActiveMembersInfo>();
    members->ClearActiveMembers();
    members->UpdateMembersInfo(fact.members);
    Store::MakeModel<InitializeFactInfo>(fact);
    Store::MakeModel<ActiveEnemiesInfo>(fact.enemies);

    // Another member's fact leaves the wave alone if there is one, so a join does not reset the
    // wave being fought.
    if (isOwn || !Store::GetModel<CurrentWaveInfo>()) {
        // The room may have gone on to another wave while this client was cut off.
        const int waveId = fact.wave.usolo_battle_wave_data_id;
        // Worked out before the model and the id are replaced. If wave 31 was finished and the
        // fact names 31, it stays finished; if the fact names 32, the new wave starts unfinished.
        const bool isFinished = Store::IsWaveFinished() && waveId == room.ongoingWaveDataId;
        Store::MakeModel<CurrentWaveInfo>(fact.wave, isFinished, fact.enemies);
        room.ongoingWaveDataId = waveId;
    }
    MergeBattle(fact.battle);
}

// Needs the models that StoreInitializeFact made. The status manager is created here so that
// initializeFact can hand it the fact on return.
void RoomStage::EnterBattle(const InitializeFactInfo& fact)
{
    ViewManager& view = *room.UsoloViewManager;
    Store::MakeModel<UsoloSequenceRevisionChecker>();
    AbnormalStatusManager::CreateInstance(room.GetObject());
    ListenInBattle();
    view.CleanMembers();
    view.Initialize(Owned(this, [this] { OnFinishIntroAnimation(); }));
    view.MainUIBoard->ReloadedExp();
    view.MainUIBoard->ReloadedMoney();
    room.timer->StartTickTimer();
    room.VarothAttackManager->Initialize();
    room.recovery->OnRestored();
    // If the start animation has already played there is no entrance to wait for, and the battle
    // opens at once.
    if (view.IsFinishedQuestStartAnim()) {
        battleStageStatus = EStageStatus::InBattle;
    } else {
        BeginAfterEntrance(fact.enemies);
    }
}

void RoomStage::OnFinishIntroAnimation() const
{
    // A player who must be offered a continue gets that in place of the greeting.
    if (room.attacks->MustOfferContinue()) {
        room.link->Request("continue_info");
    } else if (const auto members = Store::GetModel<ActiveMembersInfo>()) {
        members->PostAutoChatMessage(EAutoMessageCategories::StartGreeting);
    }
}

void RoomStage::WelcomeNewMember(const MemberInfo& member) const
{
    room.UsoloViewManager->UpdateMember(member.uuid);
    if (const auto members = Store::GetModel<ActiveMembersInfo>()) {
        members->PostAutoChatMessage(EAutoMessageCategories::JoinGreeting,
                                     std::vector{member.usolo_battle_user_data_id});
    }
}

void RoomStage::BeginAfterEntrance(const std::vector<EnemyInfo>& enemies)
{
    // One boss among the enemies is enough for the boss's entrance time. Until it has passed the
    // status is not InBattle, so EmitFinalizeWave does nothing.
    const Seconds entrance = std::ranges::any_of(enemies, &EnemyInfo::is_boss)
                                 ? ViewManager::WAIT_TIME_BOSS_APPEAR_ANIMATION
                                 : ViewManager::WAIT_TIME_SWITCH_NEW_WAVE;
    Lumbra::DelayUtil::InvokeWaitDelay(room, entrance,
                                       [this] { battleStageStatus = EStageStatus::InBattle; });
}

void RoomStage::EmitFinalizeWave()
{
    // Leaving InBattle at the first call makes later calls for the same wave return here, so the
    // request goes out once.
    if (battleStageStatus != EStageStatus::InBattle) {
        return;
    }
    battleStageStatus = EStageStatus::BattleFinish;
    if (room.ActsForTheRoom()) {
        room.link->Request("finalize_wave",
                           fmt::format("&usolo_battle_wave_data_id={}", room.ongoingWaveDataId));
    }
}

void RoomStage::EmitInitializeWave()
{
    // The new wave is asked for just after this client has finished the old one. If it is still
    // InBattle, it waits for the broadcast that another member's request brings.
    if (battleStageStatus != EStageStatus::BattleFinish) {
        return;
    }
    battleStageStatus = EStageStatus::InInitialize;
    if (room.ActsForTheRoom()) {
        room.link->Request("initialize_wave_fact");
    }
}

void RoomStage::OnTrigger_FinalizeWave(Uuid, const JsonObject& payload)
{
    const auto ending = Read<FinalizeWaveInfo>(payload);
    const auto wave = Store::GetModel<CurrentWaveInfo>();
    // A broadcast is passed over if this client's wave has not finished or is no longer the
    // ongoing one, as it would clear enemies still being fought.
    if (!wave->is_finish_wave || wave->usolo_battle_wave_data_id != room.ongoingWaveDataId) {
        return;
    }
    ViewManager& view = *room.UsoloViewManager;
    const auto battle = Store::GetModel<CurrentBattleInfo>();
    // After the last wave the enemies are left in place, and no further wave is requested below.
    if (!battle->is_finish_stage) {
        view.CleanEnemies();
        Store::GetModel<ActiveEnemiesInfo>()->ClearEnemy();
    }
    Store::GetModel<ActiveMembersInfo>()->UpdateMembersInfo(ending.members);
    if (ending.HasValue("battle")) {
        battle->Merge(ending.battle);
        view.UpdateMoney();
        view.UpdateExp();
    }
    if (!ending.effects.empty()) {
        view.ApplyEndRearWaveEffect(ending.effects);
        view.UpdateMemberStatus();
    }
    if (!wave->AcquirableDropObjectCounts.empty()) {
        // The exchange empties the wave's counts as they are added, so a repeated broadcast cannot
        // credit the same drops twice.
        battle->AddObtainedDropObjectCounts(std::exchange(wave->AcquirableDropObjectCounts, {}));
        view.NotifyChangeDropObjectCounts();
    }
    if (!battle->is_finish_stage) {
        EmitInitializeWave();
    }
}

void RoomStage::OnTrigger_InitializeWaveFact(Uuid, const JsonObject& payload)
{
    const auto start = Read<InitializeWaveInfo>(payload);
    // A member whose wave-clear banner was still playing when the room finalised the wave never
    // left the battle; during the entrance every member drops the enemies' blows alike.
    battleStageStatus = EStageStatus::InInitialize;
    BeginAfterEntrance(start.enemies);
    Store::GetModel<ActiveMembersInfo>()->UpdateMembersInfo(start.members);
    Store::MakeModel<ActiveEnemiesInfo>(start.enemies);
    // The wave is made before MergeBattle, which reads its maxima, and both come before the view
    // builds the new wave.
    Store::MakeModel<CurrentWaveInfo>(start.wave, false, start.enemies);
    MergeBattle(start.battle);
    room.ongoingWaveDataId = start.wave.usolo_battle_wave_data_id;
    Store::Instance().InclimentInitializeWaveCount(room.ongoingWaveDataId);

    // A joint attack left from the wave before is broken off before the view sets up the new one.
    if (room.VarothAttackManager->IsAttackOngoing()) {
        room.VarothAttackManager->Abort();
    }
    room.UsoloViewManager->InitializeNewWave();
    room.timer->StartTickTimer();
}

} // namespace SingleCampaign
