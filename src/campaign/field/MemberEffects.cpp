/*
 * Plays the effects of a member's skill on their targets. Present picks a Command for the effect's
 * category, lets Stagger walk the side that the effect is meant for, and steps through the other
 * side itself. Both use StepMember and StepEnemy, which find the target and hand the command's
 * method to RunStep. Both loops compare serial with the value they started from and stop once it
 * has changed, so that an old effect does not run on into a newer one.
 */
#include "campaign/field/MemberEffects.h"

#include "campaign/field/EnemyActionPlayer.h"
#include "campaign/field/FieldModels.h"
#include "campaign/field/SoldierAction.h"
#include "campaign/field/SoundManager.h"
#include "campaign/field/ViewManager.h"
#include "engine/data/Text.h"
#include "engine/ui/Label.h"

namespace SingleCampaign {

namespace {

using Effect = Structure::EffectInfo;
using Messages = Structure::EAutoMessageCategories;

constexpr Seconds kStagger = 0.3s;

std::string_view PrefixOf(const Effect& effect)
{
    // The default serves both kinds of recovery, the only other categories that CommandOf lets
    // through.
    switch (effect.category) {
    case Effect::EffectCategory_ATTACK:
        return "001";
    case Effect::EffectCategory_BUFF:
        return "003";
    case Effect::EffectCategory_DEBUFF:
        return "004";
    default:
        return "002";
    }
}

} // namespace

std::optional<MemberEffects::Command> MemberEffects::CommandOf(int category)
{
    using Self = MemberEffects;
    // The flag chooses the staggered side: enemies for attacks and debuffs, members for the rest.
    // A cure has its own step for members but shares the recovery step for enemies.
    switch (category) {
    case Effect::EffectCategory_ATTACK:
        return Command{&Self::DamageMember, &Self::DamageEnemy, true};
    case Effect::EffectCategory_BUFF:
        return Command{&Self::BuffMember, &Self::BuffEnemy, false, Messages::Buff};
    case Effect::EffectCategory_DEBUFF:
        return Command{&Self::DebuffMember, &Self::DebuffEnemy, true};
    case Effect::EffectCategory_RECOVER:
        return Command{&Self::RecoverMember, &Self::RecoverEnemy, false, Messages::Heal};
    case Effect::EffectCategory_ABNORMAL_RECOVER:
        return Command{&Self::CureMember, &Self::RecoverEnemy, false, Messages::Heal};
    default:
        return std::nullopt;
    }
}

bool MemberEffects::Present(const Effect& effect)
{
    // Done before the category is checked, so members are refreshed even by an effect that has
    // nothing to play.
    for (const Structure::MemberInfo& member : effect.members) {
        view->UpdateMemberStatus(member.usolo_battle_user_data_id);
    }
    const auto command = CommandOf(effect.category);
    if (!command || (effect.members.empty() && effect.enemies.empty())) {
        return false;
    }
    // A big attack gets a single picture on one side of the view, so DamageEnemy leaves out the
    // picture on each enemy.
    if (effect.category == Effect::EffectCategory_ATTACK && IsBig(effect)) {
        ShowBigEffect("SkillEffect_" + CodeOf(PrefixOf(effect), effect),
                      effect.enemies.empty() ? *view->Left : *view->Right);
    }

    // Started ahead of the loop below, whose steps may change serial: a stagger begun after such a
    // change would take the new value for its own and carry on with the old effect.
    Start(Stagger(effect, *command));
    const int attack = serial;
    const std::size_t atOnce =
        command->isForEnemies ? effect.members.size() : effect.enemies.size();
    for (std::size_t index = 0; index < atOnce && attack == serial; ++index) {
        if (command->isForEnemies) {
            StepMember(effect, *command, index);
        } else {
            StepEnemy(effect, *command, index);
        }
    }
    return true;
}

// Both parameters are copies, because the coroutine goes on after Present has returned and its
// local command is gone.
Routine MemberEffects::Stagger(Effect effect, Command command)
{
    const int attack = serial;
    const int user = fact.use_skill.usolo_battle_user_data_id;
    const std::size_t count = command.isForEnemies ? effect.enemies.size() : effect.members.size();
    std::vector<int> helped;
    for (std::size_t index = 0; index < count; ++index) {
        // Three targets step at about 0, 0.3 and 0.6 seconds. The serial is checked after each
        // wait, since it may have changed meanwhile.
        co_await Wait(index == 0 ? 0s : kStagger);
        if (attack != serial) {
            co_return;
        }
        // A member counts as helped once he is found, even if his step started no reaction; the
        // skill's user is left out, so that he does not thank himself.
        if (command.isForEnemies) {
            StepEnemy(effect, command, index);
        } else if (const int id = effect.members[index].usolo_battle_user_data_id;
                   StepMember(effect, command, index) && id != user) {
            helped.push_back(id);
        }
    }
    if (const auto members = FieldModels::Members(); members && command.thanks && !helped.empty()) {
        members->PostAutoChatMessage(*command.thanks, helped);
    }
}

bool MemberEffects::StepMember(const Effect& effect, const Command& command, std::size_t index)
{
    const auto target = ViewManager::FindMember(effect.members[index].uuid);
    // The step dereferences target, so RunStep may call it only for one that was found. The second
    // argument marks the last target of this side.
    RunStep(target, index + 1 == effect.members.size(),
            [&] { return (this->*command.onMember)(*target, effect, index); });
    return static_cast<bool>(target);
}

void MemberEffects::StepEnemy(const Effect& effect, const Command& command, std::size_t index)
{
    const auto target = ViewManager::FindEnemy(effect.enemies[index].usolo_battle_enemy_data_id);
    RunStep(target, index + 1 == effect.enemies.size(),
            [&] { return (this->*command.onEnemy)(*target, effect, index); });
}

/// Only the first target of a side sounds.
void MemberEffects::PlaySound(const Effect& effect, std::size_t index)
{
    if (index == 0) {
        Sound::PlaySE("SE_CS_SkillEffect_" + CodeOf(PrefixOf(effect), effect));
    }
}

bool MemberEffects::DamageMember(SoldierAction& target, const Effect& effect, std::size_t index)
{
    target.DamageNum->SetText(std::to_string(effect.members[index].damage));
    target.PlayDamage(Advancer());
    return true;
}

bool MemberEffects::DamageEnemy(EnemyActionPlayer& target, const Effect& effect, std::size_t index)
{
    // fact.enemies is read below with an index into effect.enemies, which fits only if both lists
    // are equally long.
    if (fact.enemies.size() != effect.enemies.size()) {
        return false;
    }
    // Without an attribute the attacker's job chooses sound and picture: effect 7 plays
    // SE_CS_AttackEffect_007 but passes a bare "7" to PlayAttackEffect. If the attacker is missing
    // from the store, both are skipped and the damage still plays.
    if (effect.attribute != 0) {
        PlaySound(effect, index);
        if (!IsBig(effect)) {
            target.PlaySkillEffect(CodeOf(PrefixOf(effect), effect));
        }
    } else if (const auto attacker = FieldModels::Member(soldier->BattleDataId)) {
        if (index == 0) {
            Sound::PlaySE(fmt::format("SE_CS_AttackEffect_{:03}", attacker->job_attack_effect));
        }
        if (!IsBig(effect)) {
            target.PlayAttackEffect(std::to_string(attacker->job_attack_effect));
        }
    }
    target.DamageNum->SetText(std::to_string(effect.enemies[index].damage));
    target.PlayDamage(Advancer(), fact.enemies[index], fact.attribute);
    return true;
}

bool MemberEffects::ScanAndSound(FieldActor& target, const ScanRule& rule, const Effect& effect,
                                 std::size_t index)
{
    const bool shown = ScanStatuses(target, rule);
    if (shown) {
        PlaySound(effect, index);
    }
    return shown;
}

bool MemberEffects::BuffMember(SoldierAction& target, const Effect& effect, std::size_t index)
{
    return ScanAndSound(target, {&FieldActor::PlayBuff, AlwaysShown::OfBuffs}, effect, index);
}

bool MemberEffects::BuffEnemy(EnemyActionPlayer& target, const Effect& effect, std::size_t index)
{
    return ScanAndSound(target, {&FieldActor::PlayBuff}, effect, index);
}

bool MemberEffects::DebuffMember(SoldierAction& target, const Effect& effect, std::size_t index)
{
    // Sounds whatever the scan finds, while a buff sounds only if its scan shows something.
    PlaySound(effect, index);
    return ScanStatuses(target, {.reaction = &FieldActor::PlayDebuff, .playedAdvances = true});
}

bool MemberEffects::DebuffEnemy(EnemyActionPlayer& target, const Effect& effect, std::size_t index)
{
    const ScanRule rule{&FieldActor::PlayDebuff, AlwaysShown::OfDebuffs};
    // An enemy that is not standing is still scanned, but without a sound.
    return target.IsStanding() ? ScanAndSound(target, rule, effect, index)
                               : ScanStatuses(target, rule);
}

bool MemberEffects::RecoverMember(SoldierAction& target, const Effect& effect, std::size_t index)
{
    PlaySound(effect, index);
    target.RecoverNum->SetText(NumberText(effect.members[index].recovery_hp));
    target.PlayRecover(Advancer());
    return true;
}

bool MemberEffects::RecoverEnemy(EnemyActionPlayer& target, const Effect& effect, std::size_t index)
{
    PlaySound(effect, index);
    // Cures on enemies come here too, so their recovery_hp is written as well.
    target.RecoverNum->SetText(NumberText(effect.enemies[index].recovery_hp));
    target.PlayRecover(Advancer());
    return true;
}

bool MemberEffects::CureMember(SoldierAction& target, const Effect& effect, std::size_t index)
{
    PlaySound(effect, index);
    target.PlayAbnormalEffectRecover(Advancer());
    return true;
}

} // namespace SingleCampaign
