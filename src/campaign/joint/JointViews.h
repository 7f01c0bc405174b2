#pragma once

#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

#include <array>

namespace SingleCampaign {

inline constexpr int kAttributeCount = 3;

/// The mark of a general's sex (1 or 2) and attribute (1 to 3); none for any other.
SpritePtr GetGenderAttributeIcon(int sex, int attribute);

/// One of the two cards with which the player can join.
struct CardButtonView {
    /// Lights the aura of that attribute; 0 is none.
    void ShowAura(int attribute) const;

    Ref<Image> button;
    Ref<Image> icon;
    /// Covers it while it cannot be chosen.
    Ref<Object> guard;
    /// Fire, water and wind.
    std::array<Ref<Object>, kAttributeCount> auras;
};

/// The joint gauge with its buttons. Its animator's states show and hide the buttons.
struct JointGaugeView {
    static constexpr std::string_view STATE_CHARGING = "VarothAttackGaugeAnim";
    static constexpr std::string_view STATE_OPEN = "VarothAttackReadyShowButtonAnim";
    static constexpr std::string_view STATE_READY = "VarothAttackReadyShowButtonAnimLoop";
    static constexpr std::string_view STATE_CHOOSE = "VarothAttackReadyShowGeneralsAnim";
    static constexpr std::string_view STATE_DISMISS = "VarothAttackReadyShowGeneralsAnimClose";
    static constexpr std::string_view STATE_CHOSEN = "VarothAttackReadyGeneralSelectedAnim";

    /// Lets the bar run to a share of its full width.
    void FillTo(double share) const;
    /// Lights that many diamonds.
    void ShowDiamonds(int count) const;

    Ref<Object> gaugeContainer;
    Ref<Animator> gaugeAnimator;
    /// The mask whose width shows the gauge.
    Ref<Object> gauge;
    float fullWidth = 0;
    Ref<Object> normalGaugeImage;
    Ref<Object> BuffGaugeImage;
    Ref<Object> DebuffGaugeImage;
    std::array<Ref<Object>, 4> diamonds;
    Ref<Object> joinButton;
    Ref<Object> joinCancelButton;
    std::array<CardButtonView, 2> cards;
};

/// The band that slides in for a member who has joined.
struct JoinCutinView {
    /// Shows the two casting frames of a soldier's sheet, or none if it lacks them.
    void ShowSoldier(const std::vector<SpritePtr>& sheet) const;
    void ShowAttribute(int attribute) const;

    Ref<Object> root;
    Ref<Image> spirit;
    std::array<Ref<Object>, kAttributeCount> marks;
    std::array<Ref<Image>, 2> frames;
};

/// The pictures that a joint attack lays over the field. Each begins hidden, and plays its clip
/// whenever it is shown.
struct JointLayers {
    void HideJoinIn() const;
    void HideTransit() const;
    void HideCard() const;
    void HideAll() const;
    bool IsAnyShown() const;

    /// The cut-in that the member who joins in that place takes: the own member's stands in the
    /// middle, and the others' fill the places outwards, each in turn.
    const JoinCutinView& JoinCutinOf(std::size_t place) const;

    Ref<Object> joinInContainer;
    /// From left to right.
    std::array<JoinCutinView, 5> joinedMembers;
    /// The invitation to join, and the word that all have.
    Ref<Object> joinInReady;
    Ref<Object> joinInFilled;

    Ref<Object> transitContainer;
    /// Each lasts as long as the emission of its particles.
    Ref<Object> joinCompletedEnter;
    Ref<Object> joinCompletedTransit;
    Ref<Object> joinCompletedLeave;

    Ref<Object> backgroundContainer;
    /// It has the state "VarothAttackBackgroundAnimFadeOut".
    Ref<Animator> backgroundAnimator;

    Ref<Object> cardAwakingContainer;
    Ref<Image> cardAwakingImage;
    Ref<Object> cardAwakingDescriptionContainer;
    Ref<Image> cardAwakingIcon;
    Ref<Label> cardAwakingEffectText;
    Ref<Label> cardAwakingNameText;

    Ref<Object> unisonAttackSplashContainer;
    Ref<Object> unisonAttackContainer;
    Ref<Label> unisonAttackText;
};

} // namespace SingleCampaign
