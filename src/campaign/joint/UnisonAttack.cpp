/*
 * Plays the end of a joint attack in steps that are started from outside: the splash, the effect,
 * and the server's result on the enemies. The effect's hit comes from its clip or, at the latest,
 * from the end of its animation. Both ways lead through Hit, which completes the attack at the
 * manager once per effect. The damage routine first brings the models up to date and then lets the
 * enemies react.
 */
#include "campaign/joint/UnisonAttack.h"

#include "campaign/field/EnemyActionPlayer.h"
#include "campaign/field/SoundManager.h"
#include "campaign/field/ViewManager.h"
#include "campaign/joint/MemberStaging.h"
#include "campaign/joint/VarothAttackEffect.h"
#include "campaign/joint/VarothAttackManager.h"
#include "campaign/model/UsoloDataStore.h"
#include "engine/data/Text.h"
#include "foundation/content/AssetLoader.h"
#include "foundation/sound/SoundMapper.h"

#include <algorithm>

namespace SingleCampaign {

using namespace Structure;

namespace {

const EnemyInfo* RecordOf(const EnemyActionPlayer& actor, const std::vector<EnemyInfo>& records)
{
    // The pointer leads into the given vector, so it holds just as long as that vector is
    // unchanged.
    const auto found =
        std::ranges::find(records, actor.BattleDataId, &EnemyInfo::usolo_battle_enemy_data_id);
    return found == records.end() ? nullptr : &*found;
}

} // namespace

std::vector<int> UnisonAttack::ElementsOf(int attribute)
{
    const std::vector<std::vector<int>> elements{{1}, {2}, {3}, {1, 2}, {2, 3}, {1, 3}};
    // The attribute less one is the index: 6 gives 1 and 3. For 0 or 7 the list is empty, and the
    // effect's name ends after the level.
    const bool isKnown = attribute >= 1 && attribute <= std::ssize(elements);
    return isKnown ? elements[attribute - 1] : std::vector<int>();
}

std::string UnisonAttack::EffectName(std::string_view level, int attribute)
{
    std::string name = "VarothAttackEffect_" + ToUpper(level);
    for (const int element : ElementsOf(attribute)) {
        name += fmt::format("_{:03}", element);
    }
    return name;
}

Routine UnisonAttack::enterBushinKyougekiAsync() const
{
    layers.HideCard();
    view->StopBGM();
    layers.unisonAttackSplashContainer->SetActive(true);
    // The splash stands for 2 seconds in all: 1.6 after the old music stops, then 0.4 more once
    // the new music has begun.
    co_await Wait(1.6s);
    view->UpdateBGM(Lumbra::SoundMapper::Solve("BGM_SC_VAROTH_ATTACK"), false);
    co_await Wait(0.4s);
    layers.unisonAttackSplashContainer->SetActive(false);
}

void UnisonAttack::startBushinKyougeki(const VarothAttackInfo& attack)
{
    const std::string name = EffectName(attack.effect_level, attack.attribute);
    const Template build = Lumbra::AssetLoader::Instance().GetAsset(kEffectBundle, name, false);
    // Without an effect nothing would call Hit, so the attack is completed here instead of staying
    // open.
    if (!build) {
        Log::Error("the unison effect {} is missing", name);
        manager->Complete();
        return;
    }
    Sound::PlayPriorSE("SE_CS_" + name);
    layers.unisonAttackText->SetText(attack.name);
    layers.unisonAttackContainer->SetActive(true);
    IsDamageEffectPlayed = false;
    effect = layers.unisonAttackContainer->AddChild(name, build);
    effect->MoveToBack();
    // An effect without this component still hits, but not until EndEffect reaches the end of its
    // animation.
    if (const Ref<VarothAttackEffect> moment = effect->Get<VarothAttackEffect>()) {
        moment->OnDamage.Add(this, &UnisonAttack::Hit);
    }
    staging->poseToUnisonAttack();
    Start(EndEffect());
}

Routine UnisonAttack::EndEffect()
{
    co_await Wait(effect->Get<Animator>()->StateLength());
    // Does nothing if the clip has already hit. Cancel comes last because it also stops this
    // routine.
    Hit();
    Cancel();
}

void UnisonAttack::Hit()
{
    // The flag is set before Complete runs, so a further call from inside its listeners is ignored
    // too.
    if (!std::exchange(IsDamageEffectPlayed, true)) {
        manager->Complete();
    }
}

void UnisonAttack::Cancel()
{
    // Stops EndEffect first, so that it cannot hit after its effect has been taken away.
    StopAllRoutines();
    if (effect) {
        effect->DestroyNow();
    }
    layers.unisonAttackContainer->SetActive(false);
}

void UnisonAttack::stripInvincibleArmor() const
{
    for (const Ref<EnemyActionPlayer>& enemy : view->Enemies()) {
        enemy->isInvincible = false;
    }
}

// The routine holds its own share of the result, so the records stay valid while it waits, even if
// the manager lets go of them.
Routine UnisonAttack::dealBushinKyougekiDamage(std::shared_ptr<const VarothAttackFireInfo> result)
{
    if (const auto wave = UsoloDataStore::GetModel<ActiveEnemiesInfo>()) {
        wave->UpdateEnemiesInfo(result->enemies);
    }
    if (const auto room = UsoloDataStore::GetModel<ActiveMembersInfo>()) {
        room->UpdateMembersInfo(result->members);
    }
    view->UpdateMemberStatus();

    stripInvincibleArmor();

    std::vector<Ref<EnemyActionPlayer>> hit;
    for (const Ref<EnemyActionPlayer>& enemy : view->Enemies()) {
        const auto* outcome = RecordOf(*enemy, result->enemies);
        // Damage figures come from the first attack entry alone. Without one no enemy counts as
        // hit, though the outcomes are still merged.
        const auto* blow = result->varoth_attack.empty()
                               ? nullptr
                               : RecordOf(*enemy, result->varoth_attack.front().enemies);
        if (outcome) {
            enemy->EnemyParam->Merge(*outcome);
        }
        const bool falls = outcome && outcome->hp <= 0;
        if (falls) {
            enemy->DisposeInformationUI();
        }
        enemy->HPUpdate();
        // An enemy with both an outcome and a blow is queued to reel. One who has fallen without a
        // blow goes straight to his end, and the others just have their HP display updated.
        if (outcome && blow) {
            enemy->DamageNum->SetText(std::to_string(blow->damage));
            hit.push_back(enemy);
        } else if (falls) {
            enemy->IsFinal = true;
            enemy->PlayDeadEnd();
        }
    }
    if (hit.empty()) {
        co_return;
    }

    Sound::PlaySE("SE_SC_UATTACK_DAMAGE_001");
    // Shared with the callbacks, so that the flag outlives this routine if one of them runs later.
    const auto isShown = std::make_shared<bool>(false);
    for (const Ref<EnemyActionPlayer>& enemy : hit) {
        enemy->IsFinal = enemy == hit.back();
        // Needs no null check, because an enemy enters the list only with an outcome from these
        // same records.
        const EnemyInfo& record = *RecordOf(*enemy, result->enemies);
        enemy->PlayDamage([isShown] { *isShown = true; }, record, enemy->EnemyParam->attribute);
    }
    // Also ends when the last enemy's object is gone, since its callback might then never come.
    co_await Until([&] { return *isShown || !hit.back(); });
}

} // namespace SingleCampaign
