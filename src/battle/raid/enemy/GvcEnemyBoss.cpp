/*
 * Sends the boss's points and attribute to the screen's gauge and its anger to setAngerMode, and
 * picks a state for each skill. Both have to be set before Initialize, which may already call
 * them.
 */
#include "battle/raid/enemy/GvcEnemyBoss.h"

#include "battle/raid/enemy/GvcBossHpGage.h"

namespace {

constexpr Seconds kSkillTime = 2s;
constexpr Seconds kSpecialAttackTime = 3s;
constexpr Seconds kDownTime = 3.5s;

} // namespace

void GvcEnemyBoss::SetAttribute(int attribute)
{
    BossHpGage->SetBossAttribute(attribute);
}

void GvcEnemyBoss::SetHp(std::int64_t current, std::int64_t max)
{
    GvcEnemy::SetHp(current, max);
    BossHpGage->UpdateHpBar(current, max);
}

void GvcEnemyBoss::Dead()
{
    GvcEnemy::Dead();
    // Progress 1 starts the state at its end, so a boss that is dead when set up does not fall
    // again.
    Perform("Down_002", {}, 1, 1);
}

void GvcEnemyBoss::AngerCools()
{
    GvcEnemy::AngerCools();
    setAngerMode(false);
}

Seconds GvcEnemyBoss::Skill(const JsonObject& action)
{
    const bool isSpecial = action.GetObject("skill").GetBoolean("is_special_attack");
    const bool hits = action.ContainsKey("attacked_user_list");
    // A hit that also buffs takes the plain attack, unless the skill is special.
    if (isSpecial || (hits && !HasSideEffect(action))) {
        Perform("Attack_002", "special_attack");
    } else if (hits) {
        Attack();
    } else if (HasSideEffect(action)) {
        Perform("Skill", "skill");
    }
    return isSpecial ? kSpecialAttackTime : kSkillTime;
}

Routine GvcEnemyBoss::Down()
{
    Perform("Down_002", "down");
    co_await Wait(kDownTime);
    // Its own Dead would play the fall's state a second time.
    GvcEnemy::Dead();
}
