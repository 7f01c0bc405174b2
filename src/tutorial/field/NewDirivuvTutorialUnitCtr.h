#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"

namespace SingleCampaign {
class ChatBalloon;
class MemberFigure;
} // namespace SingleCampaign

class NewDirivuvTutorialEnemyCtr;
class NewDirivuvTutorialManager;

/// One of the five soldiers on the player's side. Only the player's own attacks do any harm.
class NewDirivuvTutorialUnitCtr : public Component {
public:
    /// Runs in from the wings to its slot.
    void Enter() const;
    /// Shows a speech balloon until HideBalloon.
    void Say(std::string text, float size) const;
    void HideBalloon() const;

    /// Lets the bars follow `hp` and `power`.
    void FirstStatusSet() const;
    /// The joint gauge follows the power of the player's unit.
    void SetPower(double value);

    /// Attacks `trgEnemy`.
    void AttackNormal();
    /// Shows a hit that has been taken off `hp` already.
    void PlayDamage(int shownDamage) const;
    void PlayAttackEffect(std::string_view code) const;
    void PlayNextStepDash() const;
    void motionRecovery() const;
    void motionBuff() const;
    /// Lights or puts out the aura of the joint attack.
    void varothAttackBackEffCtr(bool isDisp) const;

    Ref<NewDirivuvTutorialManager> manager;
    Ref<SingleCampaign::MemberFigure> figure;
    Ref<SingleCampaign::ChatBalloon> balloon;
    Ref<NewDirivuvTutorialEnemyCtr> trgEnemy;

    bool isPlayerUnit = false;
    std::string setName;
    SpritePtr roleIcon;
    double maxHP = 10000;
    double hp = maxHP;
    double power = 0;
    int playerAttackCnt = 0;

private:
    void OnStart() override;

    /// Lands the player's latest attack.
    void EffectSelect();
};
