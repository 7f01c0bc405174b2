/*
 * Plays an attack fact in two stages: the soldier's own pose and run, timed by endFirstAttack, and
 * then the effects that the queue was loaded with. SkillSetUp loads the queue and hands it
 * EndFact, which looks after a fallen soldier and the next wave and then starts a reserved fact
 * through SkillSetUp again. MissAttack and EndRearWave leave that cycle, the first without the
 * queue and the second without EndFact. The beam and meteor flashes share Burst and stand apart
 * from the facts.
 */
#include "campaign/field/SkillAction.h"

#include "campaign/field/EffectQueue.h"
#include "campaign/field/EnemyActionPlayer.h"
#include "campaign/field/FieldModels.h"
#include "campaign/field/SoldierAction.h"
#include "campaign/field/SoundManager.h"
#include "campaign/field/ViewManager.h"
#include "engine/animation/Animator.h"
#include "engine/resources/Resources.h"
#include "foundation/presentation/EffectAnimationController.h"

namespace SingleCampaign {

namespace {

using SpecialEffect = EffectAnimationController;

constexpr int kMostReservations = 2;
constexpr Seconds kAttackTime = 0.8s;
constexpr Seconds kSkillTime = 2s;
constexpr Seconds kMissTime = 0.5s;
constexpr Vec2 kBeamDistance{0.3, 0};

struct Flash {
    Seconds before;
    Seconds shown;
};

constexpr std::array<Flash, 3> kBurst{{{0.5s, 0.167s}, {0s, 0.24s}, {0.22s, 0.4s}}};

} // namespace

SkillAction::SkillAction(SoldierAction& actor, EffectQueue& effects)
    : soldier(actor), queue(effects)
{
}

void SkillAction::SkillSetUp(const Fact& fact, const std::optional<VarothAttackContext>& context)
{
    if (queue->IsBusy()) {
        // There is room for one reservation, so a second request replaces the first. A third finds
        // the count at 2, drops what is reserved and starts at once over the fact that is playing.
        if (pushCount < kMostReservations) {
            reserveSkillData = std::make_shared<Fact>(fact);
            ++pushCount;
            return;
        }
        reserveSkillData = nullptr;
        pushCount = 0;
    }

    ViewManager::StatusEffectPlayStateReset();
    queue->Load(fact, [this, isCardAttack = context.has_value()] { EndFact(isCardAttack); });
    soldier->figure->BringToFront();
    // A wait left from the fact before would end in EffectSelect on a queue that already holds
    // this fact. Stopping it also means that its onComplete is not called.
    firstAction.Stop();
    if (!context) {
        firstAction = Start(endFirstAttack(playSkillAction(fact), {}));
        return;
    }
    Sound::PlayPriorSE("SE_CS_VarothAttackGeneralAttackStartAnim");
    soldier->ActionAnimator->Play(context->CardAttackAnimation);
    firstAction = Start(endFirstAttack(context->CardAttackDuration, context->CardAttackOnComplete));
    if (context->CardAttackStarter) {
        context->CardAttackStarter();
    }
}

Seconds SkillAction::playSkillAction(const Fact& fact)
{
    Ref<Object> target;
    if (!fact.enemies.empty()) {
        const auto enemy = ViewManager::FindEnemy(fact.enemies.front().usolo_battle_enemy_data_id);
        if (!enemy) {
            // A length of 0 is no abort: endFirstAttack still runs and passes on to the effects,
            // so the fact can reach its end.
            return 0s;
        }
        target = enemy->figure->targetSight;
    }
    const std::string action =
        fact.effects.empty() ? "" : soldier->Manager->SkillActionOf(fact.effects.front());

    if (action == "SC_job_attack") {
        Charge(target);
    } else if (action == "SC_job_skill") {
        soldier->figure->SnapHome();
    } else if (action != "SC_job_skill_back") {
        // Only a name other than the three known ones ends here. SC_job_skill_back without a
        // target goes on and plays where the soldier stands.
        return 0s;
    } else if (target) {
        soldier->figure->RunTo(target->WorldPosition());
    }
    soldier->IsAnimating = true;
    soldier->ActionAnimator->Play(action, 0);
    return action == "SC_job_attack" ? kAttackTime : kSkillTime;
}

/// Runs up to the target; a member with a special effect may attack from afar.
void SkillAction::Charge(const Ref<Object>& target)
{
    if (!target) {
        return;
    }
    const auto member = FieldModels::Member(soldier->BattleDataId);
    const int code = member ? member->special_charactor_effect : 0;
    Ref<Object> root;
    if (SpecialEffect::IsEqualType(SpecialEffect::TYPE_BEAM, code)) {
        // Stops 0.3 short along x: for a target at x 2.0 he runs to 1.7.
        soldier->figure->RunTo(target->WorldPosition() - kBeamDistance);
        root = soldier->figure->runner;
    } else if (SpecialEffect::IsEqualType(SpecialEffect::TYPE_METEOR, code)) {
        root = target->AddChild("effect_root");
        const Vec2 scale = target->Parent()->Scale();
        // Undoes the scale of the target's parent: under a parent scaled to 0.5 the root gets 2,
        // and the two multiply to 1.
        root->SetScale({Ratio(1, scale.x), Ratio(1, scale.y)});
    } else {
        soldier->figure->RunTo(target->WorldPosition());
    }
    // A code above 0 can only come from a member that was found, so member may be read here
    // without another check.
    if (code > 0) {
        SpecialEffect& effect = SpecialEffect::Create();
        effect.m_spriteRenderer->layer = SortingLayer::Effects;
        effect.Start(effect.Initialize(root, std::to_string(member->job_mst_id),
                                       std::to_string(code), "singlecampaign"));
    }
}

Routine SkillAction::endFirstAttack(Seconds duration, std::function<void()> onComplete)
{
    co_await Wait(duration);
    soldier->IsAnimating = false;
    if (onComplete) {
        onComplete();
    }
    queue->EffectSelect();
}

void SkillAction::EndFact(bool isCardAttack)
{
    if (const auto member = FieldModels::Member(soldier->BattleDataId); member && member->hp <= 0) {
        soldier->PlayKnockout();
    }
    if (!isCardAttack) {
        soldier->Manager->CheckNextWave();
    }
    // Emptied before the call, since SkillSetUp may store a new reservation in the same field.
    if (const auto reserved = std::exchange(reserveSkillData, nullptr)) {
        SkillSetUp(*reserved);
    }
}

void SkillAction::MissAttack()
{
    soldier->IsAnimating = true;
    soldier->figure->RunTo(soldier->Manager->TargetMultiAttack->WorldPosition());
    soldier->ActionAnimator->Play("SC_job_attack", 0);
    After(kMissTime, [this] {
        Sound::PlaySE("SE_CS_DamageValueEffect_Miss");
        soldier->IsAnimating = false;
        // The queue is not used for a miss, so no EndFact follows and the wave has to be checked
        // here.
        soldier->Manager->CheckNextWave();
    });
}

void SkillAction::MissAttackParalysis() const
{
    soldier->ActionAnimator->Play("SC_job_paralysis");
    Sound::PlaySE("SE_SC_SC_job_paralysis");
}

void SkillAction::EndRearWave(const std::vector<Structure::EffectInfo>& effects)
{
    Fact closing;
    closing.effects = effects;
    // Loaded without a callback, so neither a wave check nor a reserved fact follows. There is no
    // pose to wait for either, hence the direct call of EffectSelect.
    queue->Load(closing);
    queue->EffectSelect();
}

void SkillAction::DeleteEffectList()
{
    queue->Clear();
}

void SkillAction::BackToDefaultPosition() const
{
    soldier->figure->BackToDefaultPosition();
}

Routine SkillAction::BeamEffectCreate()
{
    constexpr Vec2 kPlace{0.5, 0.13};
    return Burst(GetObject(), soldier->figure->runner->LocalToWorld() * kPlace, 0.003);
}

Routine SkillAction::MeteorEffectCreate(Ref<Object> target)
{
    constexpr Vec2 kOffset{0.2, 0.2};
    co_await Burst(GetObject().Parent(), target->WorldPosition() + kOffset, 0.004);
    soldier->ActionAnimator->Play("idle");
}

// Shows the flashes one after another, each destroyed before the next wait begins. The whole takes
// 0.5 + 0.167 + 0 + 0.24 + 0.22 + 0.4 = 1.527 s.
Routine SkillAction::Burst(Ref<Object> parent, Vec2 worldPosition, double scale)
{
    for (const Flash& step : kBurst) {
        co_await Wait(step.before);
        const Ref<Object> flash = Resources::Instantiate("Sprites/ex_attack/effect");
        flash->SetPosition(worldPosition);
        flash->SetScale(scale);
        // Position and scale are set first and kept through the change of parent, so both count in
        // world units whatever the parent's own scale is.
        flash->SetParent(parent, Object::Pose::KeepWorld);
        co_await Wait(step.shown);
        flash->Destroy();
    }
}

} // namespace SingleCampaign
