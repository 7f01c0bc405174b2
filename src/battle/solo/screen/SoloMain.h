#pragma once

#include "battle/common/screen/LoadingCover.h"
#include "battle/solo/field/SoloFormation.h"

#include <optional>

class SoloBtnReceiver;
class SoloJsonHolder;

/// Runs the solo battle's scene: builds the field from the first state, hands the steps to the
/// units, and keeps the player's figures and cards in step with the server.
class SoloMain : public Component {
public:
    void Initialize();
    /// Starts the offered step on the unit that it names. An idle field shows the latest state.
    void ExeActionSpliter();
    /// Shows every unit as the context has it.
    void forceUnitsToUpdateSelf() const;
    void AutoRefresh();
    /// Shows the player's figures as the context has them.
    void playerStatus();

    /// These two last until the field is next idle; the server's figure then wins.
    void SPCutBack(int cut_sp) { SPIncrease(sp - cut_sp); }
    void SPIncrease(int in_sp);
    /// The gauge takes a skill's cost that the server has taken off what it shows, also while a
    /// step holds back the rest of the new state, and shows no more than that until a state asked
    /// for from now on has come, which counts the cost.
    void ShowSpent(int cost);
    /// A state has come, the `asked`th that was asked for.
    void StateCame(int asked);
    /// The player's figures may show the latest state before the step that plays has ended.
    void afterCare();

    /// The tap guard keeps taps from the field until it has been built. Either does nothing in a
    /// scene without one.
    void EnableTapGuard() const;
    void DisableTapGuard() const;
    /// The player's side has fallen, and its own panels show.
    void initDeadMode();
    void toNormalMode();

    static void UpdateBGM();

    Ref<SoloJsonHolder> AllData;
    Ref<SoloBtnReceiver> uiManager;
    SoloFormation formation;
    LoadingCover loading;
    Ref<Object> regularBox;
    Ref<Object> goldenBox;
    Ref<Object> DeadPac;

    int playerID = 0;
    /// What the player can spend: the context's points less the costs of the skills that it has
    /// not taken yet, and less what has been spent since.
    int sp = 0;
    /// The page's "door_status": 0 for the regular reward.
    int doorType = 0;
    bool IsNormalMode = true;
    bool IsSiegeMode = false;
    bool IsDeadMode = false;

private:
    void OnStart() override;
    void OnUpdate() override;
    void cardReset() const;
    void ShowSp();
    void ShowSp(int points);

    /// The vanguard's attack and defence as the server first gave them.
    JsonObject basePower;
    /// The points that the gauge shows.
    int shownSp = 0;
    /// Once a skill's answer has come, what the gauge shows at most until a state asked for after
    /// it, of which `statesAskedBefore` had been asked before it.
    std::optional<int> spentCeiling;
    int statesAskedBefore = 0;
    bool needsRedraw = false;
    /// Set by `afterCare` until the next step starts.
    bool mayRedrawNow = false;
};
