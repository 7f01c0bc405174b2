#pragma once

#include "engine/graph/StateAction.h"
#include "slot/VarothSlotController.h"

/// The steps that the slot's state graph is made of.
namespace VarothSlotControllerAction {

/// What the actions know of the player's stake.
struct Bet {
    /// Writes the stake on its label and the rate into the odds table.
    void Show(const VarothSlotController& controller) const;

    int bet_rate = 1;
    int bet_rate_max = 1;
    /// The player's own rate, kept while fever forces 1.
    int bet_rate_save = 1;
    bool is_fever_pre = false;
    Ref<Label> bet_num;
};

class VarothSlotControllerActionBase : public StateAction {
public:
    explicit VarothSlotControllerActionBase(GraphVariable<Bet> bet = {}) : bet(std::move(bet)) {}

protected:
    VarothSlotController& Controller() const;
    /// Finishes once the reels turn, or sends "error".
    Routine AwaitSpin(Task<bool> spin);

    GraphVariable<Bet> bet;
};

/// Finishes when the slot is set up, with the stored bet rate.
struct Setup : VarothSlotControllerActionBase {
    using VarothSlotControllerActionBase::VarothSlotControllerActionBase;
    void OnEnter() override { Start(Run()); }
    Routine Run();
};

/// Shows the stake; sends "play_auto" when auto-play is switched on.
struct Idle : VarothSlotControllerActionBase {
    using VarothSlotControllerActionBase::VarothSlotControllerActionBase;
    void OnEnter() override;
};

/// Takes the next bet rate, after the highest the lowest, and stores it.
struct NextBetRate : VarothSlotControllerActionBase {
    using VarothSlotControllerActionBase::VarothSlotControllerActionBase;
    void OnEnter() override;
};

struct IsFever : VarothSlotControllerActionBase {
    void OnEnter() override { Send(Controller().IsFever ? "yes" : "no"); }
};

struct Play : VarothSlotControllerActionBase {
    using VarothSlotControllerActionBase::VarothSlotControllerActionBase;
    void OnEnter() override;
};

struct PlayAuto : VarothSlotControllerActionBase {
    using VarothSlotControllerActionBase::VarothSlotControllerActionBase;
    void OnEnter() override { Start(AwaitSpin(Controller().autoPlayKick(bet->bet_rate))); }
};

/// Finishes when the spin's presentation has ended.
struct Playing : VarothSlotControllerActionBase {
    void OnEnter() override;
};

/// The same, stopping the reels for the player.
struct PlayAutoStop : Playing {
    void OnEnter() override;
};

/// Sends "require_adjust" when holders overlap.
struct CheckReelAdjust : VarothSlotControllerActionBase {
    void OnEnter() override { Controller().CheckDiffReel() ? Send("require_adjust") : Finish(); }
};

struct ReelAdjust : VarothSlotControllerActionBase {
    void OnEnter() override;
};

/// Unlocks the scene and applies fever to the bet; sends "auto_play" when that goes on.
struct ReadyNextGame : VarothSlotControllerActionBase {
    using VarothSlotControllerActionBase::VarothSlotControllerActionBase;
    void OnEnter() override;
};

/// Sends "close" when the help pages close.
struct Help : VarothSlotControllerActionBase {
    void OnEnter() override;
};

class TextLabelSetText : public StateAction {
public:
    TextLabelSetText(Ref<Label> label, std::string message)
        : text_obj(std::move(label)), message(std::move(message))
    {
    }

private:
    void OnEnter() override;

    Ref<Label> text_obj;
    std::string message;
};

class ButtonInteractable : public StateAction {
public:
    ButtonInteractable(Ref<Button> button, bool interactable)
        : m_btn(std::move(button)), m_bInteractable(interactable)
    {
    }

private:
    void OnEnter() override;

    Ref<Button> m_btn;
    bool m_bInteractable;
};

struct SettingsSave : StateAction {
    void OnEnter() override;
};

} // namespace VarothSlotControllerAction
