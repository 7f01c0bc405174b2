#pragma once

#include "battle/common/screen/BattleScreen.h"

#include <array>

class ChangeVanguard;
class DeckChange;
class GvcJsonHolder;
class GvcMain;
class GvcPenaltyPopup;

/// The raid's screen. Beside the command lock it has two more: of the actions, during a penalty,
/// and of everything, while a stage begins or ends.
class GvcUIBtnObjects : public BattleScreen {
public:
    /// Both rows attack alike.
    void AttackPush(bool isVanguard) override;
    void ownRecover() override;
    void deckChangePush() override;
    void chatOn() const { ShowMessages(true); }
    void logOn() const { ShowMessages(false); }
    void notifyToMember() const;
    void setReload();
    void changeVnaguardPanelOpen() const;
    void switchStatusScreen() const { StatusScreen->SetActive(!StatusScreen->IsActive()); }

    void DisableActionButtons() const { SetActionsUsable(false); }
    void EnableActionButtons() const { SetActionsUsable(true); }
    void DisableAllButtons() const { SetAllUsable(false); }
    void EnableAllButtons() const { SetAllUsable(true); }
    /// Closes the lists, the pop-ups and the deck panel.
    void CloseWindows() const;
    /// Closes the chat, the log and the party order.
    void CloseMessageWindows() const;

    void EnemyNameSet(const std::string& name) const { enemyGuildName->SetText(name); }
    void StageInfoSet(const std::string& stageClass, const std::string& stageName) const;
    void SwitchStatusPosition(bool isVanguard) const;
    /// Shows a fading banner in place of the combo.
    void ShowComboFailure();
    void MessageOpen(const std::string& message) override;
    /// A message that stands higher, clear of the cut-in.
    void ShowRowChange(const std::string& message);

    Ref<GvcJsonHolder> connector;
    Ref<GvcMain> MainInstance;
    Ref<DeckChange> deckChange;
    Ref<ChangeVanguard> partyOrder;
    Ref<GvcPenaltyPopup> PenaltyPopup;
    Ref<Object> ChatPanel;
    Ref<Object> LogPanel;
    Ref<Button> NotifyBtn;
    Ref<Button> ReloadBtn;
    /// What the lock of everything holds, beside the actions.
    std::vector<Ref<Button>> utilityButtons;

    Ref<Label> stageClassText;
    Ref<Label> stageNameText;
    Ref<Object> combo;
    Ref<Object> ComboFailure;
    Ref<Object> StatusScreen;
    Ref<Object> rightStatus;
    std::array<Ref<Object>, 5> leftBoxes;
    Ref<Object> LhsBackStatus;

    /// What the boss says when it appears.
    std::string EnemySerif;

private:
    void OnStart() override;
    void allTimerManager() override;
    void SetCommandsUsable(bool isUsable) override;
    double TimeLimit() override;
    void OnMessageClosed() override;

    void SetActionsUsable(bool isUsable) const;
    void SetAllUsable(bool isUsable) const;
    void ShowMessages(bool isChat) const;

    double prevTimeLimit = 0;
    Vec2 messagePlace;
};
