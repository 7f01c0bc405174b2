/*
 * Keeps the state of one joint attack between the broadcasts and reports each change through
 * events. Join opens the window and collects members, perform closes it at the deadline, and Fire
 * takes the result. Complete and Abort both pass through End, which settles the battle and wave
 * models, and Reset then clears the state for the next attack. On each update perform also aborts
 * an attack whose fire request or fire broadcast is overdue.
 */
#include "campaign/joint/VarothAttackManager.h"

#include "campaign/model/UsoloDataStore.h"
#include "campaign/room/BehaviourController.h"
#include "campaign/room/EventTimer.h"

#include <algorithm>

namespace SingleCampaign {

using namespace Structure;

double VarothAttackManager::Gauge()
{
    const auto me = UsoloDataStore::Me();
    return me ? me->uattack_gage : 0;
}

void VarothAttackManager::Charge(double gauge)
{
    // Caps the gauge, so 130 is stored as 100. Without an own member nothing is stored, but
    // listeners are still told.
    if (const auto me = UsoloDataStore::Me()) {
        me->uattack_gage = std::min(gauge, GAUGE_MAX);
    }
    OnCharge.Raise();
}

bool VarothAttackManager::IsControllable() const
{
    return StateDetector ? StateDetector->IsControllable() : isControllable;
}

void VarothAttackManager::SetControllable(bool controllable)
{
    // The own flag is kept even when a detector answers, so that it is right if there is none
    // later.
    isControllable = controllable;
    if (StateDetector) {
        StateDetector->SetControllable(controllable);
    }
}

bool VarothAttackManager::IsAttackOngoing() const
{
    // End clears the flag, but a detector can keep the attack ongoing while its pictures are still
    // in sight.
    return isAttackOngoing || (StateDetector && StateDetector->IsAttackOngoing());
}

void VarothAttackManager::Join(const VarothAttackJoinInfo& broadcast)
{
    isAttackOngoing = true;
    // The broadcast replaces the last one, while the member list only grows: ids 7 and then 7, 9
    // give 7, 9 in order of first appearance. A member absent from a later broadcast stays in it.
    joinInfo = std::make_shared<VarothAttackJoinInfo>(broadcast);
    for (const JoinedMemberInfo& member : broadcast.members) {
        if (member.IsEmpty()) {
            continue;
        }
        const int id = member.usolo_battle_user_data_id;
        if (std::ranges::find(joinedMembers, id, &JoinedMember::dataId) == joinedMembers.end()) {
            joinedMembers.push_back({id, member.uuid});
        }
    }
    if (!chanceToAttack) {
        // Both flags are set before the event, so its listeners already find the window open.
        chanceToAttack = true;
        awaitsReady = true;
        OnStarted.Raise();
    }
    OnJoin.Raise();
}

void VarothAttackManager::perform()
{
    const DateTime now = EventTimer::ServerTime();
    // An open window implies a joinInfo, since Join sets both and Reset clears both. The same
    // holds for awaitsReady below.
    if (chanceToAttack && joinInfo->deadline <= now) {
        chanceToAttack = false;
        elapsedTimeFromReady = now;
        OnReady.Raise();
    }
    // With a deadline of 12:00:00 the attack is given up after 12:00:05, unless a fire request or
    // broadcast has ended this wait. The second limit runs for 10 seconds from the moment the
    // window closed.
    const bool neverReady = awaitsReady && joinInfo->deadline + TIME_LIMIT_AWAING_READY < now;
    const bool neverFired =
        elapsedTimeFromReady && *elapsedTimeFromReady + TIME_LIMIT_AWAING_FIRE < now;
    if (neverReady || neverFired) {
        Abort();
    }
}

void VarothAttackManager::Fire(const VarothAttackFireInfo& broadcast)
{
    chanceToAttack = false;
    awaitsReady = false;
    if (joinInfo && joinInfo->id == 0) {
        // The broadcast is dropped, so only the time limit can end this attack.
        elapsedTimeFromReady = EventTimer::ServerTime();
        return;
    }
    elapsedTimeFromReady.reset();
    fireInfo = std::make_shared<VarothAttackFireInfo>(broadcast);
    if (const auto sequence = UsoloDataStore::GetModel<UsoloSequenceRevisionChecker>()) {
        sequence->UpdateSequenceId(broadcast.id);
    }
    // A result for another wave is not played. fireInfo is already set here, so End can still take
    // over whether the stage is finished.
    if (!FiredInCurrentWave()) {
        Abort();
        return;
    }
    // As with an attack fact, a won wave or quest counts from the broadcast, and its playback
    // shows what has already been decided.
    if (const auto battle = UsoloDataStore::GetModel<CurrentBattleInfo>()) {
        battle->UpdateIsFinishStage(fireInfo->is_finish_stage);
    }
    // The model needs no check, since FiredInCurrentWave has just found it.
    UsoloDataStore::GetModel<CurrentWaveInfo>()->UpdateIsFinishWave(fireInfo->is_finish_wave);
    if (controller) {
        controller->LetGoAtTheEnd();
    }
    OnFire.Raise();
}

void VarothAttackManager::End(const Event<>& ended)
{
    isAttackOngoing = false;
    const auto battle = UsoloDataStore::GetModel<CurrentBattleInfo>();
    const auto wave = UsoloDataStore::GetModel<CurrentWaveInfo>();
    // Decided before the event, because a listener may call Reset, which clears fireInfo.
    const bool needsReload = fireInfo && !(battle && wave);
    if (fireInfo && battle) {
        battle->UpdateIsFinishStage(fireInfo->is_finish_stage);
    }
    if (controller) {
        controller->LetGoAtTheEnd();
    }
    // An attack that ends without a fire, or with one for another wave, leaves the wave as it is.
    if (FiredInCurrentWave()) {
        wave->UpdateIsFinishWave(fireInfo->is_finish_wave);
    }

    ended.Raise();

    // With the battle or wave model absent the result could not be fully applied, so the state is
    // loaded anew.
    if (needsReload) {
        controller->ForceReload(battle ? battle->usolo_battle_data_id
                                       : BattleInfo::INVALID_USOLO_BATTLE_DATA_ID);
    }
    // Taking the flag away as it is read keeps a new member from being reloaded twice.
    if (std::exchange(controller->IsNewMember, false)) {
        Start(ReloadAfterAttack());
    }
}

Routine VarothAttackManager::ReloadAfterAttack()
{
    // The own flag is already down here, so this waits for the detector's pictures to go.
    co_await Until([this] { return !IsAttackOngoing(); });
    controller->ForceReload();
}

void VarothAttackManager::Reset()
{
    joinInfo = nullptr;
    fireInfo = nullptr;
    joinedMembers.clear();
    chanceToAttack = false;
    awaitsReady = false;
    elapsedTimeFromReady.reset();
    isControllable = true;
    isAttackOngoing = false;
    // Raised last, so that listeners find the cleared state.
    OnReset.Raise();
}

void VarothAttackManager::SendJoinRequest(int slot) const
{
    // Without a joinInfo there is no deadline to respect, and the request goes out. At the exact
    // deadline nothing is sent, in step with perform, which closes the window at that same moment.
    if (!joinInfo || EventTimer::ServerTime() < joinInfo->deadline) {
        controller->EmitVarothAttackJoin(slot);
    }
}

void VarothAttackManager::SendCpuJoinRequest(const std::vector<int>& memberIds) const
{
    controller->EmitVarothAttackCpuJoin(memberIds);
}

void VarothAttackManager::SendFireRequest()
{
    // Ends the wait for the request; from here the limit on the fire broadcast keeps watch.
    awaitsReady = false;
    controller->EmitVarothAttackFire();
}

void VarothAttackManager::OnTrigger_CauseError(bool refusesJoin)
{
    // A refusal is passed on only while no attack is on. During one, an error aborts it just when
    // the controller has reached its time limit.
    if (!IsAttackOngoing()) {
        if (refusesJoin) {
            OnRefused.Raise();
        }
    } else if (controller->IsReachedToTimeLimit) {
        Abort();
    }
}

bool VarothAttackManager::FiredInCurrentWave() const
{
    const auto wave = UsoloDataStore::GetModel<CurrentWaveInfo>();
    return fireInfo && wave &&
           wave->usolo_battle_wave_data_id == fireInfo->wave.usolo_battle_wave_data_id;
}

} // namespace SingleCampaign
