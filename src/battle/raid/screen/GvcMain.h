#pragma once

#include "battle/common/screen/LoadingCover.h"
#include "engine/data/Json.h"
#include "engine/scene/Component.h"

class EternalArts;
class GvcEnemyManager;
class GvcFormation;
class GvcJsonHolder;
class GvcPositionChange;
class GvcSwitchNextStage;
class GvcUIBtnObjects;

/// The raid's controller: it builds the battle, shows the context, and runs the sequences that take
/// the commands away for a while.
class GvcMain : public Component {
public:
    static constexpr int BATTLE_RESULT_VICTORY = 2;

    void Initialize();
    /// Takes the link's new context.
    void AutoRefresh();
    /// The same after a refill or a deck change, for the cards alone.
    void FactCallbackRefresh();
    void LoadOn() const { loading.LoadingIcon->SetActive(true); }
    void LoadOff() const { loading.LoadingIcon->SetActive(false); }
    /// Lowers the points that the cards are judged by, until the next context.
    void SPCutBack(int cut_sp);
    /// Judges the cards by the points given, until the next context.
    void SPIncrease(int in_sp);
    /// Shows the buttons and the formation of the player's row.
    void PlacePlayer();

    /// Sees the beaten boss off, and has the link load the next stage.
    void TransitionNextStage(Seconds wait);
    /// Sets up the stage that the link has loaded, and gives the commands back unless the raid has
    /// ended meanwhile.
    Routine EnterStage(bool doStageTransition);
    void TransitionEnding();
    /// Takes the context's "act_penalty".
    void ShiftPenaltyMode(const JsonObject& penalty);

    Ref<GvcJsonHolder> AllData;
    Ref<GvcUIBtnObjects> uiObjects;
    Ref<GvcFormation> formation;
    Ref<GvcEnemyManager> EnemyManager;
    Ref<GvcPositionChange> PositionChange;
    Ref<GvcSwitchNextStage> SwitchNextStage;
    Ref<EternalArts> lhsEternals;
    Ref<EternalArts> rhsEternals;
    LoadingCover loading;

    JsonObject Context;
    int playerID = 0;
    bool PlayerIsVangurad = false;
    /// -1 until the first redraw.
    int hp = -1;
    /// What the player can spend, -1 until the first context: its points less the costs of the
    /// skills that it has not taken yet, and less what has been spent since.
    int sp = -1;
    int spMax = 0;

    /// An action is being played.
    bool IsAnimation = false;
    /// A stage change or the ending is running.
    bool IsTransitionMode = false;
    /// The ending has begun; the scene is left at its end, and nothing gives the commands back.
    bool IsEnding = false;
    bool IsPenaltyMode = false;
    bool IsAngerMode = false;
    bool IsEnemyAppeared = true;

    /// Switches for trying the stage change and the wait for the start by hand.
    bool DoSwitchNextStage = false;
    bool IsBeforeStart = false;

private:
    void OnStart() override;
    void OnUpdate() override;

    JsonObject Player() const { return Context.GetObject("status").GetObject("player"); }
    void FollowSwitches();
    void SetUpStage();
    Routine loadingClear();
    /// Greys the cards as they lie, then deals the deck's: a card dealt now is judged at the next
    /// refresh.
    void cardReset() const;
    void ShowArts() const;
    /// The boss's signs follow its art, and are put away while the stage changes or ends.
    void ShowEnemyArt() const;
    void ShowCombo();
    void ShowPlayer();
    void UpdateBGM() const;

    /// False if one is running already.
    bool BeginTransition();
    Routine ChangeStage(Seconds wait, int nextStage);
    Routine End();
    Routine Penalty(std::int64_t endSecond, std::string message);

    bool canDeckChange = false;
    bool isComboFailed = true;
    bool isBeforeStart = false;
    std::int64_t servedPenalty = -1;
};
