#pragma once

#include "engine/scene/Object.h"

inline namespace Engine {
class ParticleEmitter;
}

namespace SingleCampaign {
class EnemyFigure;
}

class NewDirivuvTutorialManager;

/// The foot soldier or the boss. It decides nothing: whoever attacks it works out the damage.
class NewDirivuvTutorialEnemyCtr : public Component {
public:
    static constexpr std::string_view kFireSkill = "001_001_003";
    static constexpr std::string_view kWindSkill = "001_003_003";

    void BossAppearAnimeStart();
    /// Strikes the player's unit, and all but fells it.
    void AttackNormal();

    /// Shows a weapon's blow on the foot soldier.
    void PlayAttackEffect(std::string_view code) const;
    /// Shows one of the two skills above.
    void PlaySkillEffect(std::string_view code) const;
    /// Shows the boss being weakened.
    void PlaySkillEffectDebuff() const;

    void TakeHit(int damage);
    /// Shows a hit that has been taken off `fixHp` already, or the defeat if nothing is left.
    void PlayDamage(int shownDamage);
    /// Lets the bars follow `fixHp`.
    void HPUpdate();

    Ref<NewDirivuvTutorialManager> manager;
    Ref<SingleCampaign::EnemyFigure> figure;
    Ref<ParticleEmitter> fireEffect;
    Ref<ParticleEmitter> windEffect;

    int maxHP = 10000;
    /// What the bars show.
    int hp = maxHP;
    /// What is left after the latest hit.
    int fixHp = maxHP;
    int moneyValue = 1500;
    int expValue = 588;

private:
    void EffectSelect() const;
    void bossUiCtr(bool isDisp) const;
    void PlayDeadEnd();
    Routine generateMoney();
    Routine generateExp();
};
