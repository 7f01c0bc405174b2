#pragma once

#include "campaign/joint/JointViews.h"

namespace SingleCampaign {

class BehaviourController;
class JoinPhase;
class MainUI;
class TextureLoader;
class UAttackPopUpManager;
class VarothAttackManager;

/// The player's side of the joint attack: the gauge, the join button and the choice of a card.
class JointGauge : public Component {
public:
    /// Brings the panel, the diamonds and the buttons in line with the members' gauges.
    void updateGaugeContainer() const;
    void onCharge() const;
    void ChangeLook(std::string_view mode) const;
    /// Once in a scene.
    void loadCardIcons();
    void ShowGuards(bool shown) const;
    void SetVisible(bool visible) const;
    bool IsState(std::string_view state) const;
    bool isMeInitiator() const;

    void onClick_JoinButton() const;
    void onClick_JoinCancelButton() const;
    void onClick_CardButton(int slot);
    void onPress_CardButton(int slot);

    /// Asks to join with the card in that slot, once in an attack.
    void rideAllBrave(int slot);
    bool HasAskedToJoin() const { return joinRequestSent; }
    /// Lets the player choose again after a request that the server did not take.
    void WithdrawJoin();
    /// Once the attack no longer waits for anyone: a card choice still open is closed, and the
    /// join button takes no tap until the next attack can be joined or begun.
    void CloseJoining();

    void hideLeftoverPopup() const;
    void Reset();
    /// Ends any choice of a card, and frees the skill buttons.
    void Restore() const;

    JointGaugeView widgets;
    JointLayers layers;
    Ref<VarothAttackManager> manager;
    Ref<JoinPhase> joinPhase;
    Ref<BehaviourController> controller;
    Ref<MainUI> ui;
    Ref<UAttackPopUpManager> uAttackPopUpManager;
    Ref<TextureLoader> texturesForCardIcon;

private:
    void SetState(std::string_view state) const { widgets.gaugeAnimator->Play(state); }
    void blinkDiamonds() const;
    void ShowAuras(bool shown) const;
    bool CanChoose(int slot) const;
    /// Whether a tap on the join button can still lead to a join: a full gauge, cards that may be
    /// used, and an attack that still waits, or none under way.
    bool CanJoin() const;
    void ShowJoinable() const;

    /// Of each card that the player has.
    std::vector<int> cardAttributes;
    bool joinRequestSent = false;
};

} // namespace SingleCampaign
