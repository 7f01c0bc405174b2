#pragma once

#include "campaign/field/FieldActor.h"
#include "campaign/field/MemberFigure.h"

namespace SingleCampaign {

namespace Structure {
struct MemberInfo;
}

/// One member of the room on the battlefield: shows its numbers and status effects, and plays its
/// reactions. Its object is named after the member's uuid.
class SoldierAction : public FieldActor {
public:
    /// For this long after the set-up, the first status gained is shown without a reaction.
    static constexpr Seconds FIRST_TIME = 5s;
    static constexpr Vec2 WrapperDefaultPosition{-5, 133};

    explicit SoldierAction(MemberFigure& shown);

    /// Fills a new or reused figure from its model.
    void Initialize(const Structure::MemberInfo& member);
    /// Takes the member's HP and gauge.
    void Refresh(const Structure::MemberInfo& member);
    double Power() const { return power; }
    void SetPower(double value);
    void LockOn();

    void PlayDamage(Completion completion);
    void PlayBuff(Completion completion, std::string_view kind) override;
    void PlayDebuff(Completion completion, std::string_view kind) override;
    void PlayRecover(Completion completion) override;
    void PlayAbnormalEffectRecover(Completion completion);
    void PlayAttackEffect(std::string_view code) const;
    void PlayKnockout() const;
    void PlayNextStepDash() const;
    void PlayVictory() const;
    void PlayJoinTextAnim();
    Statuses* CurrentStatuses() const override;

    void OnPossession(StateKind kind, const Structure::StatusInfo& status) override;
    void OnRelease(StateKind kind, const Structure::StatusInfo& status, bool isTimeout) override;

    void SetAura(int attribute) const { figure->SetAura(attribute); }
    void DeleteAura() const { figure->DeleteAura(); }
    void MoveToDefaultPosition() const { GetObject().SetPosition(WrapperDefaultPosition); }
    /// Puts the soldier on the aim point of `Enemy`, when a template has named one.
    void gotoEnemy() const;
    void EnterHighlighting() const { figure->Tint(Color::White()); }
    void LeaveHighlighting() const { figure->Tint(Color::Grey(0.3)); }

    Ref<MemberFigure> figure;
    Ref<Animator> ActionAnimator;
    /// An enemy figure, whose child "TargetSight" `gotoEnemy` goes to. Nothing sets it.
    Ref<Object> Enemy;
    double maxHP = 0;
    double hp = 0;
    /// The member is in the middle of an action of its own.
    bool IsAnimating = false;

private:
    void FirstStatusSet() const;
    void roleIconSet(const Structure::MemberInfo& member) const;
    void ApplyCpuLabel() const;
    void ListenToRoom();
    bool IsOwnMember() const;
    void TakeHp(int newHp) override;
    void ShowStatus(int statusEffect) override;
    void RemoveStatus(int statusEffect) override;
    void ShowOnOwnScreen(int statusEffect) const;
    void RemoveFromOwnScreen(int statusEffect) const;

    double power = 0;
    /// The name label's own colour, which only the player's name leaves.
    Color nameColor;
    /// A speed-up of the joint-attack gauge is shown.
    bool isSABuff = false;
    bool IsFirstStatusChanged = false;
    /// Ailments that were withdrawn, and stay in sight until a cure is played.
    std::set<int> pendingCures;
};

} // namespace SingleCampaign
