#pragma once

#include "campaign/joint/JointViews.h"
#include "engine/scene/Object.h"

class NewDirivuvTutorialManager;

/// The tutorial's joint gauge, and its joint attack: a fixed show of 45 seconds in which five
/// generals strike in turn and then fell the boss together.
class NewDirivuvTutorialVarothAtkManger : public Component {
public:
    static constexpr double GAUGE_MAX = 100;

    void gaugeRenew(double setNowPt) const;
    void gaugeAnimeRenew(std::string_view animeID) const;
    void DiamondDispCtr(bool isDisp) const;
    void ShowCardAuras(bool shown) const;
    /// Makes the two cards blink once.
    void BugRecovery_selectIcon();
    /// Puts each unit's soldier on its cut-in.
    void jobImgSetting() const;

    void AnimeStart();

    Ref<NewDirivuvTutorialManager> manager;
    SingleCampaign::JointGaugeView gauge;
    SingleCampaign::JointLayers layers;
    /// The tray with the two cards.
    Ref<Object> iconsAll;
    Template varothAttackBigEffect;

private:
    void OnStart() override;

    void JoinIn(int slot) const;
    void AnimeJobAttack();
    void AnimeJobAttack_oneMethod(int slot);
    void ShowCard(int slot) const;
    void ApplySkill(int slot) const;
    /// Greys every unit but that one.
    void allyBlackDisp(int onlyActiveDispIndex) const;
    void allyBlackDispRelease() const;

    void AnimeFinalAttack();
    void LineUp() const;
    void varothAttackEffectPlay();
    void FinalBlow() const;
    void ReturnToField();

    Ref<Object> varothAttackBigEffect_clone;
};
