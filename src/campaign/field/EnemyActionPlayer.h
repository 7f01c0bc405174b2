#pragma once

#include "campaign/field/EnemyFigure.h"
#include "campaign/field/FieldActor.h"

#include <memory>

namespace SingleCampaign {

namespace Structure {
struct EnemyInfo;
struct SkillAttackFactInfo;
} // namespace Structure

class EffectQueue;

/// One enemy on the battlefield: plays its attacks, its reactions, its defeat and its drops. Its
/// object is named "enemy_" and its data id.
class EnemyActionPlayer : public FieldActor {
public:
    using Model = std::shared_ptr<Structure::EnemyInfo>;

    EnemyActionPlayer(EnemyFigure& shown, EffectQueue& effects);

    /// Sets up a new actor. A big boss makes its entrance only on its first appearance.
    void Initialize(Model enemy, bool isFirstAppearance);
    /// Takes a model, with the drops that it holds.
    void Prepare(Model enemy);
    /// Takes its new state from a fact that is about to be played; a death waits for the blow.
    void TakeRecord(const Structure::EnemyInfo& record, bool isCardAttack);
    void LockOn();
    void HPUpdate();
    void StatusChange();
    void DisposeInformationUI() const { figure->HideInformation(); }

    void AttackSetUp(const Structure::SkillAttackFactInfo& fact);
    void MissAttack();

    /// Plays the defeat instead when the room's model has no HP left for it.
    void PlayDamage(Completion completion, const Structure::EnemyInfo& record, int attribute);
    /// An invincible enemy stays standing.
    void PlayDeadEnd(Completion completion = {});
    void PlayBuff(Completion completion, std::string_view kind) override;
    void PlayDebuff(Completion completion, std::string_view kind) override;
    void PlayRecover(Completion completion) override;
    void PlayAbnormalRecover(Completion completion);
    void PlaySkillEffect(std::string_view code) const;
    void PlayAttackEffect(std::string_view code) const;
    Statuses* CurrentStatuses() const override;

    void OnRelease(StateKind kind, const Structure::StatusInfo& status, bool isTimeout) override;
    bool IsStanding() const;

    Ref<EnemyFigure> figure;
    Model EnemyParam;
    /// A joint attack's cards are playing, and it must not fall before their end.
    bool isInvincible = false;

private:
    void ListenToRoom();
    void updateTargetEnemyCount() const;
    void TakeHp(int newHp) override;
    void ShowStatus(int statusEffect) override;
    void React(std::string_view state, Completion completion);
    void Lunge() const;
    void ClearMarks();
    void Fall() const;
    void ShowDrops();
    Routine DropTreasure(int rarity, int index);
    Routine DropMoney(int amount);
    Routine DropExperience(int amount);

    Ref<EffectQueue> queue;
    TimerHandle windUp;
    /// The model whose drops are still to be shown.
    Model spoils;
    double maxHP = 0;
    double hp = 0;
    bool isDead = false;
};

} // namespace SingleCampaign
