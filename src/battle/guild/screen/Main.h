#pragma once

#include "battle/common/FighterLayout.h"
#include "battle/common/screen/LoadingCover.h"
#include "engine/data/Json.h"
#include "engine/ui/Image.h"

#include <array>
#include <string>
#include <vector>

class CastleActionSpliter;
class DeadModeManager;
class EternalArts;
class Formation;
class JsonHolder;
class ParticipatingCutinController;
class SetSiegeData;
class UIBtnObjects;

/// The controller of the guild battle: it turns each context of the server link into what the
/// player sees, and moves between the normal, siege and dead modes.
class Main : public Component {
public:
    static constexpr int kSlotsPerSide = 5;
    using Slots = std::array<Ref<Object>, kSlotsPerSide>;

    static constexpr auto kNormalLayout = FighterLayout::kSlotPositions;

    /// Builds the battle from the link's first context. With an incomplete one it leaves the
    /// battle and gives false.
    bool Initialize();
    /// Takes the link's new context. The player's status follows in the next frame.
    void AutoRefresh();
    /// The same after a deck change, for the cards alone.
    void FactCallbackRefresh();
    void LoadOn() const { loading.LoadingIcon->SetActive(true); }
    void LoadOff() const { loading.LoadingIcon->SetActive(false); }

    void SPCutBack(int cut_sp) { SPIncrease(sp - cut_sp); }
    /// Sets the skill points.
    void SPIncrease(int in_sp);

    /// Enters the mode that the server has named, or has the castle fall.
    void ModeChange();
    /// Whether the server says that there is a siege, which the scene may not show yet.
    bool IsSiegeCalled() const;
    /// What the end of a siege and of dead mode have in common.
    void ResumeNormalMode();
    /// Puts the own side back in its slots after dead mode.
    void toNormalMode() const;
    void DeadModeToNormalMode() const;
    void UpdateBGM() const;
    /// A member has changed rows; if it is the player, the controls follow.
    void ChangePosition(const std::string& new_uid);
    void JumpToGuildPage(std::string_view attack_side) const;
    static void releaseBundle();

    /// Raises the bars of the jobs that the link lists as tall.
    void setHPBar() const;
    /// Has every fighter read its state again.
    void ExeActionSpliter() const;

    // The scene.

    Ref<UIBtnObjects> uiObjects;
    Ref<Formation> formation;
    LoadingCover loading;
    Slots lhsList;
    Slots rhsList;
    /// The anchors of the rear guards' figures.
    Ref<Object> LhsBackObj;
    Ref<Object> LhsBackMyselfObj;
    Ref<Object> RhsBackObj;
    Ref<Object> CastlePac;
    Ref<Object> DeadPac;
    Ref<CastleActionSpliter> CsSpliter;
    Ref<DeadModeManager> DdManager;
    Ref<SetSiegeData> siegeData;
    Ref<EternalArts> lhsEternals;
    Ref<EternalArts> rhsEternals;
    Ref<Image> heroTypeMap;
    Ref<ParticipatingCutinController> participatingCutinController;

    // The battle.

    /// Empty until `Initialize`.
    Ref<JsonHolder> AllData;
    JsonObject Context;
    /// The vanguards' fighters, in the order of their slots.
    std::vector<Ref<Object>> LhsUserList;
    std::vector<Ref<Object>> RhsUserList;
    /// An action is being played.
    bool IsAnimation = false;
    bool IsNormalMode = true;
    bool IsSiegeMode = false;
    bool IsDeadMode = false;

    int playerID = 0;
    bool PlayerIsVangurad = false;
    /// The player's slot, from 1; 6 in the rear guard, and 0 for a vanguard who has none.
    int PlayerPosition = 0;
    /// -1 until the first redraw.
    int hp = -1;
    int hpMax = 0;
    /// What the player can spend, -1 until the first context: its points less the costs of the
    /// skills that it has not taken yet, and less what has been spent since.
    int sp = -1;
    int spMax = 0;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    JsonObject Player() const;
    void PlacePlayer();
    void SetUpScreen() const;
    void cardReset() const;
    void ShowArts() const;

    Routine timeUpdate();
    void EnterSiegeMode();
    void EnterDeadMode();
    /// The castle stands in the place of the beaten vanguard, whose figures would show around it.
    void ShowEnemyVanguard(bool isShown) const;

    void Redraw();
    void RedrawHp();
    void RedrawSp();

    bool needsRedraw = false;
    bool canDeckChange = false;
};
