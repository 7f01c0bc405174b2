/*
 * Starts the reactions to each effect of an enemy's attack. Present chooses the side by category
 * and gives each target to RunStep, with Harm as the step for members and Help for enemies. Both
 * hand an Advance to the reaction, directly or through ScanStatuses, and that is what brings the
 * queue to the next effect.
 */
#include "campaign/field/EnemyEffects.h"

#include "campaign/field/EnemyActionPlayer.h"
#include "campaign/field/SoldierAction.h"
#include "campaign/field/ViewManager.h"
#include "engine/data/Text.h"
#include "engine/ui/Label.h"

namespace SingleCampaign {

namespace {

constexpr char kDamagePrefix[] = "001";
constexpr Seconds kIconDelay = 1s;

} // namespace

bool EnemyEffects::Present(const Effect& effect)
{
    switch (effect.category) {
    case Effect::EffectCategory_ATTACK:
        // A big effect, from level 4 up, plays once over the whole side, and Harm then leaves out
        // the effect on the single member. At level 3 it is the reverse.
        if (IsBig(effect)) {
            ShowBigEffect("SkillAttackEffect_" + CodeOf(kDamagePrefix, effect), *view->Left);
        }
        [[fallthrough]];
    case Effect::EffectCategory_DEBUFF:
        for (const Structure::MemberInfo& record : effect.members) {
            const auto target = ViewManager::FindMember(record.uuid);
            // Comparing addresses finds the last record even if two records hold the same values.
            // The step may dereference the target, since RunStep calls it only if there is one.
            RunStep(target, &record == &effect.members.back(),
                    [&] { return Harm(*target, effect, record); });
        }
        // With no targets there is no reaction to move the queue on, so false makes the queue skip
        // the effect.
        return !effect.members.empty();
    case Effect::EffectCategory_BUFF:
    case Effect::EffectCategory_RECOVER:
    case Effect::EffectCategory_ABNORMAL_RECOVER:
        for (const Structure::EnemyInfo& record : effect.enemies) {
            const auto target = ViewManager::FindEnemy(record.usolo_battle_enemy_data_id);
            RunStep(target, &record == &effect.enemies.back(),
                    [&] { return Help(*target, effect, record); });
        }
        return !effect.enemies.empty();
    default:
        return false;
    }
}

bool EnemyEffects::Harm(SoldierAction& target, const Effect& effect,
                        const Structure::MemberInfo& record)
{
    if (effect.category == Effect::EffectCategory_DEBUFF) {
        return ScanStatuses(target, {&FieldActor::PlayDebuff, AlwaysShown::OfDebuffs});
    }
    if (effect.attribute != 0 && !IsBig(effect)) {
        target.PlayAttackEffect(CodeOf(kDamagePrefix, effect));
    }
    target.DamageNum->SetText(std::to_string(record.damage));
    target.PlayDamage(Advancer());
    return true;
}

bool EnemyEffects::Help(EnemyActionPlayer& target, const Effect& effect,
                        const Structure::EnemyInfo& record)
{
    if (effect.category == Effect::EffectCategory_BUFF) {
        // PlayBuff refreshes the icons itself, but a scan that finds nothing new never calls it,
        // so this refresh covers that case too.
        target.After(kIconDelay, [&target] { target.StatusChange(); });
        return ScanStatuses(target, {&FieldActor::PlayBuff, AlwaysShown::OfBuffs});
    }
    if (effect.category == Effect::EffectCategory_RECOVER) {
        target.RecoverNum->SetText(NumberText(record.recovery_hp));
        target.PlayRecover(Advancer());
    } else {
        target.PlayAbnormalRecover(Advancer());
    }
    return true;
}

} // namespace SingleCampaign
