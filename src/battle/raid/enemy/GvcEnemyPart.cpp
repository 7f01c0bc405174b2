/*
 * Draws a part's points on its own small bar, picks its states for skills, and hides it at death.
 */
#include "battle/raid/enemy/GvcEnemyPart.h"

#include "battle/raid/enemy/GvcBossHpGage.h"
#include "engine/scene/Object.h"

namespace {

constexpr Seconds kSkillTime = 2s;
constexpr Seconds kDownTime = 2s;

} // namespace

void GvcEnemyPart::SetAttribute(int attribute)
{
    EnemyHpGage->SetSprite(GvcBossHpGage::AttributeSprite("GvcEnemyHpGage", attribute));
}

void GvcEnemyPart::SetHp(std::int64_t current, std::int64_t max)
{
    GvcEnemy::SetHp(current, max);
    // 30 of 120 points scale the bar to 0.25; more points than the maximum still give 1.
    EnemyHpBar->SetScale(
        {Clamp01(Ratio(static_cast<double>(current), static_cast<double>(max))), 1});
}

void GvcEnemyPart::Dead()
{
    GvcEnemy::Dead();
    SetActive(false);
}

Seconds GvcEnemyPart::Skill(const JsonObject& action)
{
    const bool hits = action.ContainsKey("attacked_user_list");
    // A hit with side effects attacks; either one alone plays the skill.
    if (hits && HasSideEffect(action)) {
        Attack();
    } else if (hits || HasSideEffect(action)) {
        Perform("Skill");
    }
    return kSkillTime;
}

Routine GvcEnemyPart::Down()
{
    Perform("Down");
    co_await Wait(kDownTime);
    // Dead hides the part, so it has to wait until the fall has been seen.
    Dead();
}
