#pragma once

#include "battle/common/screen/LoadingCover.h"
#include "engine/data/Json.h"

class EternalArts;
class PVBtnReceiver;
class PVFormation;
class PVJsonHolder;

/// The duel's controller: it builds the battle from the first context, and shows each later one.
class PVMain : public Component {
public:
    void Initialize();
    /// Takes the link's new context. The player's status follows in the next frame.
    void AutoRefresh();
    /// The same after a refill, for the cards alone.
    void FactCallbackRefresh();
    void LoadOn() const { loading.LoadingIcon->SetActive(true); }
    void LoadOff() const { loading.LoadingIcon->SetActive(false); }

    /// These two only decide which cards are greyed; the next frame has the context's points again.
    void SPCutBack(int cut_sp) { SPIncrease(sp - cut_sp); }
    void SPIncrease(int in_sp);

    void setHPBar() const;
    /// Has every fighter redraw its status and stand or fall by it.
    void ExeActionSpliter() const;
    /// Puts the own slots back where the five of a full row stand.
    void toNormalMode() const;
    /// Hides the recovery of a fallen guild and brings back the player's row's commands.
    void DeadModeToNormalMode() const;
    /// Starts the battle's music, unless the game has been silent so far.
    static void UpdateBGM();

    Ref<PVJsonHolder> AllData;
    Ref<PVBtnReceiver> uiManager;
    Ref<PVFormation> formation;
    Ref<EternalArts> lhsEternals;
    Ref<EternalArts> rhsEternals;
    LoadingCover loading;

    JsonObject Context;
    /// An action is being played.
    bool IsAnimation = false;
    int playerID = 0;
    /// What the player can spend, -1 until the first context: its points less the costs of the
    /// skills that it has not taken yet, and less what has been spent since.
    int sp = -1;

private:
    void OnStart() override;
    void OnUpdate() override;

    void cardReset() const;
    void Redraw();

    /// The vanguard's base power, which is shown as the first context gave it.
    JsonObject basePower;
    bool needsRedraw = false;
};
