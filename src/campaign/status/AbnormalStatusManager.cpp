/*
 * Tracks timed status effects of members and enemies, and works out the intervals and SP regain
 * that result from them. Facts from the room feed every state action, and the timer's ticks let
 * effects run out by server time. The getters look up the latest status of one target and add its
 * signed value to a base figure. Listeners and facts share the same subjects, which are kept per
 * kind of state and per id.
 */
#include "campaign/status/AbnormalStatusManager.h"

#include "campaign/model/UsoloDataStore.h"
#include "campaign/room/EventTimer.h"
#include "engine/core/Services.h"
#include "engine/scene/Object.h"

#include <algorithm>

namespace SingleCampaign {
namespace {

using namespace Structure;
using Status = StatusInfo;

/// The value of the target's status: as it is for the code `rising`, and negated for the other.
double SignedValue(const StateAction::Subjects& subjects, int id, int rising)
{
    // A lookup with find, unlike operator[], adds no subject for an unknown id. That matters
    // because HasMyStateAction takes the mere presence of an entry as its answer.
    const auto subject = subjects.find(id);
    if (subject == subjects.end() || !subject->second.LatestStatus) {
        return 0;
    }
    const StatusInfo& status = *subject->second.LatestStatus;
    // With the slow-down code as `rising`, a slow-down of 2 gives 2 and a speed-up of 2 gives -2.
    return status.status_effect == rising ? status.value : -status.value;
}

} // namespace

Ref<AbnormalStatusManager> AbnormalStatusManager::Instance()
{
    return Service<Ref<AbnormalStatusManager>>();
}

// Later calls do nothing while an instance exists, whatever parent they pass.
void AbnormalStatusManager::CreateInstance(Object& parent)
{
    if (auto& instance = Service<Ref<AbnormalStatusManager>>(); !instance) {
        instance = parent.AddChild("AbnormalStatusManager").Add<AbnormalStatusManager>();
    }
}

// Paired effects, such as speed up and speed down, belong to one kind and so share one latest
// status per target; SignedValue tells them apart by their code.
AbnormalStatusManager::AbnormalStatusManager()
    : stateActions{
          {StateKind::Confusion, {Status::StatusEffectCategory_CONFUSION}},
          {StateKind::Paralysis, {Status::StatusEffectCategory_PARALYSIS}},
          {StateKind::Poison, {Status::StatusEffectCategory_POISON}},
          {StateKind::Healing, {Status::StatusEffectCategory_HEALING}},
          {StateKind::Blindness, {Status::StatusEffectCategory_BLINDNESS}},
          {StateKind::ActionSpeed,
           {Status::StatusEffectCategory_ACTION_SPEED_UP,
            Status::StatusEffectCategory_ACTION_SPEED_DOWN}},
          {StateKind::SpSpeed,
           {Status::StatusEffectCategory_SP_SPEED_UP, Status::StatusEffectCategory_SP_SPEED_DOWN}},
          {StateKind::UAttackGuage,
           {Status::StatusEffectCategory_UATTACK_GUAGE_SPEED_UP,
            Status::StatusEffectCategory_UATTACK_GUAGE_SPEED_DOWN}},
          {StateKind::DamageQuantityUp, {Status::StatusEffectCategory_DAMAGEQUANTITY_UP}},
          {StateKind::DamageQuantityCut, {Status::StatusEffectCategory_DAMAGEQUANTITY_DOWN}},
      }
{
}

// The result of the search is dereferenced unchecked, so each kind asked for must have an entry in
// the constructor's table.
StateAction& AbnormalStatusManager::GetStateAction(StateKind kind)
{
    return *std::ranges::find(stateActions, kind, &StateAction::Kind);
}

// Indexing creates the member's subject in every kind if it is not there yet.
void AbnormalStatusManager::AddMemberEventListener(int memberId, const Listener& listener)
{
    for (StateAction& action : stateActions) {
        action.memberSubjects[memberId].AddActionListener(listener);
    }
}

void AbnormalStatusManager::AddEnemyEventListener(int enemyId, const Listener& listener)
{
    for (StateAction& action : stateActions) {
        // This relies on the order in which StateKind is declared: kinds after ActionSpeed get no
        // enemy listener, so moving an enumerator changes what enemies report.
        if (action.Kind() <= StateKind::ActionSpeed) {
            action.enemySubjects[enemyId].AddActionListener(listener);
        }
    }
}

void AbnormalStatusManager::UpdateInitializeFactInfo(const InitializeFactInfo& fact)
{
    for (StateAction& action : stateActions) {
        action.Apply(fact.enemies, fact.members, EventTimer::ServerTime());
    }
}

void AbnormalStatusManager::UpdateSkillFactInfo(const SkillAttackFactInfo& fact)
{
    for (StateAction& action : stateActions) {
        action.Apply(fact.enemies, fact.members, EventTimer::ServerTime());
    }
}

void AbnormalStatusManager::EventTimer_OnTick()
{
    for (StateAction& action : stateActions) {
        action.EventTimer_OnTick(EventTimer::ServerTime());
    }
}

// `side` picks the member or the enemy subjects. The result is positive for a slow-down, as it
// lengthens the wait, negative for a speed-up, and 0 without a status.
double AbnormalStatusManager::ActionDelay(StateAction::Subjects StateAction::* side, int id)
{
    // The clock may be stopped, and an effect that has run out must not count.
    StateAction& speed = GetStateAction(StateKind::ActionSpeed);
    speed.EventTimer_OnTick(EventTimer::ServerTime());
    return SignedValue(speed.*side, id, Status::StatusEffectCategory_ACTION_SPEED_DOWN);
}

// An interval of 10 becomes 12 under a slow-down of 2, and 8 under a speed-up of 2.
double AbnormalStatusManager::GetProsessedEnemyActionInterval(const EnemyInfo& enemy)
{
    return enemy.action_interval +
           ActionDelay(&StateAction::enemySubjects, enemy.usolo_battle_enemy_data_id);
}

double AbnormalStatusManager::GetProcessedMemberSkillActionInterval(const MemberInfo& member)
{
    return member.auto_action_interval +
           ActionDelay(&StateAction::memberSubjects, member.usolo_battle_user_data_id);
}

// True as soon as the player has an action-speed subject, even one without a status. SkillParam
// then takes its cool-down from GetProcessedMySkillActionInterval, where a missing status simply
// adds 0.
bool AbnormalStatusManager::HasMyStateAction()
{
    const auto mainView = UsoloDataStore::GetModel<MainViewInfo>();
    const StateAction::Subjects& subjects = GetStateAction(StateKind::ActionSpeed).memberSubjects;
    return mainView && subjects.contains(mainView->user.usolo_battle_user_data_id);
}

double AbnormalStatusManager::GetProcessedMySkillActionInterval(int skillId)
{
    const auto mainView = UsoloDataStore::GetModel<MainViewInfo>();
    if (!mainView) {
        Log::Error("GetProcessedSkillActionInterval Error: "
                   "MyInfoがMainViewInfoの中に見つかりませんでした。1");
        return kLeastSkillInterval;
    }
    const MyUserInfo& user = mainView->user;
    // The search runs from the back, so if an id occurs twice the last skill with it counts.
    const auto skill = std::ranges::find(user.skills.rbegin(), user.skills.rend(), skillId,
                                         &SkillInfo::usolo_battle_skill_data_id);
    if (skill == user.skills.rend()) {
        Log::Error("GetProcessedSkillActionInterval Error: "
                   "{}というusolo_battle_skill_data_idのスキルは見つかりませんでした",
                   skillId);
        return kLeastSkillInterval;
    }
    const double delay = ActionDelay(&StateAction::memberSubjects, user.usolo_battle_user_data_id);
    // The lower limit keeps a strong speed-up from pushing the cool-down to zero or below.
    return std::max(kLeastSkillInterval, skill->action_interval + delay);
}

double AbnormalStatusManager::GetProcessedMySpRegain(const MemberInfo& member)
{
    // Here the speed-up is the rising code, the reverse of the intervals: a regain of 3 becomes 4
    // with a speed-up of 1, and 2 with a slow-down of 1.
    return member.sp_regain + SignedValue(GetStateAction(StateKind::SpSpeed).memberSubjects,
                                          member.usolo_battle_user_data_id,
                                          Status::StatusEffectCategory_SP_SPEED_UP);
}

} // namespace SingleCampaign
