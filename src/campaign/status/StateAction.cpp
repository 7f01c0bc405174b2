/*
 * Mirrors one family of status effects for members and enemies and tells the target's listeners
 * when a status begins, works or ends. Apply passes the server's lists through updateStatus into
 * one entry per target id. Between those lists, EventTimer_OnTick works on the stored copies:
 * poison and healing change hp in the data store's models, and what has run out ends. Both paths
 * end a status through Release.
 */
#include "campaign/status/StateAction.h"

#include "campaign/model/UsoloDataStore.h"
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>

namespace SingleCampaign {
namespace {

using namespace Structure;

/// Poison never defeats its target.
constexpr double POISON_ACTION_HP_LOWER_LIMIT_VALUE = 1;

// Counts whole seconds since the start: with a period of 5, 10.7 seconds is cut to 10 and is due,
// 11.2 to 11 and is not. Second 0 is due as well.
bool IsPeriodDue(const StatusInfo& status, const DateTime& now)
{
    const auto mainView = UsoloDataStore::GetModel<MainViewInfo>();
    const double elapsed = std::trunc((now - status.start_date).count());
    return mainView && std::fmod(elapsed, mainView->battle.status_update_sec) == 0;
}

} // namespace

void StateActionSubject::AddActionListener(const Ref<IAbnormalStateEventListener>& listener)
{
    std::erase_if(ActionListeners, [&](const auto& known) { return !known || known == listener; });
    ActionListeners.push_back(listener);
}

StateAction::StateAction(StateKind family, std::vector<int> statusEffects)
    : kind(family), codes(std::move(statusEffects))
{
}

void StateAction::Apply(std::span<const EnemyInfo> enemies, std::span<const MemberInfo> members,
                        const DateTime& now)
{
    for (const EnemyInfo& enemy : enemies) {
        for (const StatusInfo& status : enemy.statuses) {
            updateStatus(enemySubjects, enemy.usolo_battle_enemy_data_id, status, now);
        }
    }
    for (const MemberInfo& member : members) {
        for (const StatusInfo& status : member.statuses) {
            updateStatus(memberSubjects, member.usolo_battle_user_data_id, status, now);
        }
    }
}

void StateAction::updateStatus(Subjects& subjects, int id, const StatusInfo& status,
                               const DateTime& now) const
{
    if (std::ranges::count(codes, status.status_effect) == 0) {
        return;
    }
    StateActionSubject& subject = subjects[id];
    const bool isTimeout = status.duration_date <= now;
    if (!status.valid || isTimeout) {
        Release(subject, status, isTimeout);
        return;
    }
    // A newer status of the family replaces the stored one without a call, so overlapping statuses
    // are announced once.
    if (!subject.LatestStatus) {
        subject.EachActionListener([&](auto& listener) { listener.OnPossession(kind, status); });
    }
    subject.LatestStatus = status;
}

// Takes the status by value because Tick passes a reference into LatestStatus, which the reset
// below destroys.
void StateAction::Release(StateActionSubject& subject, StatusInfo status, bool isTimeout) const
{
    // Cleared first: a listener that asks about the action speed ticks this handler again.
    subject.LatestStatus.reset();
    subject.EachActionListener(
        [&](auto& listener) { listener.OnRelease(kind, status, isTimeout); });
}

template <class Target>
void StateAction::Tick(StateActionSubject& subject, Target* target, const DateTime& now) const
{
    if (!subject.LatestStatus) {
        return;
    }
    const StatusInfo& status = *subject.LatestStatus;
    if (status.duration_date <= now) {
        Release(subject, status, true);
        return;
    }
    // Expiry is checked before this, so a status also ends on a target that has fallen or has no
    // model.
    if (!target || target->hp <= 0 || !IsPeriodDue(status, now)) {
        return;
    }
    const int oldhp = target->hp;
    if (kind == StateKind::Poison) {
        // A share of max_hp: 0.05 of 1000 takes 50, so 30 hp falls to 1, and listeners still get
        // the whole 50.
        const double loss = status.value * target->max_hp;
        target->hp = ToInt(std::max(POISON_ACTION_HP_LOWER_LIMIT_VALUE, oldhp - loss));
        subject.EachActionListener(
            [&](auto& listener) { listener.OnPoisonDamage(loss, oldhp, target->hp); });
    } else if (kind == StateKind::Healing) {
        // An absolute amount, unlike poison's: 80 on 950 of 1000 gives 1000, and listeners get 80.
        const double gain = status.value;
        target->hp = ToInt(std::min<double>(target->max_hp, oldhp + gain));
        subject.EachActionListener(
            [&](auto& listener) { listener.OnHealHP(gain, oldhp, target->hp); });
    }
}

void StateAction::EventTimer_OnTick(const DateTime& now)
{
    const auto members = UsoloDataStore::GetModel<ActiveMembersInfo>();
    for (auto& [id, subject] : memberSubjects) {
        Tick(subject, members ? members->GetMemberInfoById(id).get() : nullptr, now);
    }
    const auto enemies = UsoloDataStore::GetModel<ActiveEnemiesInfo>();
    for (auto& [id, subject] : enemySubjects) {
        Tick(subject, enemies ? enemies->GetEnemyInfoById(id).get() : nullptr, now);
    }
}

} // namespace SingleCampaign
