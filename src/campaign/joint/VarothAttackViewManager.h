#pragma once

#include "campaign/joint/JointViews.h"
#include "campaign/joint/VarothAttackManager.h"

namespace SingleCampaign {

class CardAttackSequence;
class JoinPhase;
class JointGauge;
class MemberStaging;
class UnisonAttack;
class ViewManager;

/// Shows the joint attack. It follows the state machine's events, hands each phase to a component
/// of its own, and puts the field back in order however the attack ends.
class VarothAttackViewManager : public Component, public IVarothAttackStateDetector {
public:
    /// "normal", "buff" or "debuff": the look of the player's gauge.
    void ChangeVarothGaugeMode(std::string_view mode) const;
    /// Some member's gauge has changed.
    void NotifyModifiedMemberGauge() const;
    bool IsBackgroundShown() const { return layers.backgroundContainer->IsActive(); }

    void SetControllable(bool controllable) override;
    bool IsControllable() const override;
    bool IsAttackOngoing() const override { return layers.IsAnyShown(); }

    JointLayers layers;
    Ref<VarothAttackManager> manager;
    Ref<ViewManager> view;
    Ref<JointGauge> gauge;
    Ref<JoinPhase> joinPhase;
    Ref<CardAttackSequence> cardAttacks;
    Ref<UnisonAttack> unisonAttack;
    Ref<MemberStaging> staging;

private:
    void OnCreate() override;

    void reset();
    void abort();
    void onCompleted();
    Routine Conclude(std::shared_ptr<const Structure::VarothAttackFireInfo> result);
    /// Stops the phases, so that none of their steps comes after the end.
    void RestoreField();
    Routine backGroundHide();

    bool isControllable = true;
};

} // namespace SingleCampaign
