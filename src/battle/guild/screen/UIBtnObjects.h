#pragma once

#include "battle/common/screen/BattleScreen.h"
#include "battle/guild/screen/StatusScreens.h"
#include "engine/ui/Image.h"

class AbnormalSliderManager;
class ArtAction;
class AttackActions;
class JsonHolder;
class Main;
class PVN_WinConditionBoard;
class ShowGuildMembers;
class SkillAction;

/// The screen of the guild battle and of the rule battle.
class UIBtnObjects : public BattleScreen {
public:
    // Buttons.

    void AttackPush(bool isVanguard) override;
    void ownRecover() override;
    void deadRecover();
    void cannonPush();
    void deckChangePush() override;
    /// Opens the chat; a rule battle has none, and opens the log.
    void chatOn();
    void logOn();
    void notifyToMember();
    void setReload();
    void changeVnaguardPanelOpen();
    void LhsGuildPush();
    void RhsGuildPush();
    void switchStatusScreen();
    /// Switches auto-play; in a rule battle it opens the board of conditions.
    void AutoPlayPush();
    /// Draws one fortune without the panel.
    void SpCurePush();
    void GuildMembersPush();

    // What the server link and the battle report.

    void ShowAutoPlay(bool isAuto) const;
    void ShowOmikujiBadge(int count) const;
    /// The auto-play button rests, the art buttons say no more that an art may be used, and every
    /// control behind the block that the end puts up is switched off.
    void BattleFinished(const Object& block) const;
    /// Chooses the bottom row that has the party-order button, or the one without.
    void BottomAreaChange(bool isBtnTrue) const;
    /// Whether this battle's number is one that has status effects.
    bool IsGvg() const;
    void PostProcBattleNumber() const;
    void ViewChange_PVN(const JsonObject& battleRule) const;
    void SetupScoreTitle() const;
    void SetMaxHP() const;
    void SetMaxSP() const;
    void EnableNotifyButton() const { NotifyBtn->SetActive(true); }
    void DisableNotifyButton() const { NotifyBtn->SetActive(false); }
    /// Also has the controller check the battle's mode.
    void MessageOpen(const std::string& message) override;

    // Siege and dead mode.

    /// Swaps a rear guard's buttons for those of a siege, or back.
    void ShowRearSiegeButtons(bool isSiege) const;
    void RightStatusHide() const { statusScreens.ShowRight(false); }
    void RightStatusShow() const { statusScreens.ShowRight(true); }
    void NormalModeStatusSet() const { statusScreens.LayOutNormal(); }
    void DeadModeStatusSet() const { statusScreens.LayOutDead(); }

    Ref<JsonHolder> connector;
    Ref<Main> MainInstance;
    Ref<AttackActions> AttackManager;
    Ref<SkillAction> skillManager;
    Ref<ArtAction> ArtManager;

    ScoreBoard score;
    StatusScreens statusScreens;
    Ref<Object> BottomArea;
    Ref<Object> UtilArea;
    Ref<Button> NotifyBtn;
    Ref<Button> ReloadBtn;
    /// The dead mode's recovery; HP回復 is `HPRefillBtn`.
    Ref<Button> HPRefillDeadBtn;
    Ref<Button> m_btnAutoPlay;
    Ref<Image> m_imgAutoButton;
    SpritePtr m_sprAutoButtonOn;
    SpritePtr m_sprAutoButtonOff;
    Ref<Object> m_goDispAutoPlay;
    Ref<Button> m_btnSpCure;
    Ref<Label> omikujiNumBadge;
    Ref<Button> m_btnGuildMembers;
    /// The skill's, the art's and the message's pop-up, which make way for the large panels.
    Ref<Object> goPopupRoot;

    Ref<Object> ChatPanel;
    Ref<Object> LogPanel;
    Ref<Object> ChangeVanguardPanel;
    /// These four may be absent.
    Ref<Object> HomeButtonOmikuji;
    Ref<AbnormalSliderManager> abnormalSliderManager;
    Ref<ShowGuildMembers> m_showGuildMembers;
    Ref<PVN_WinConditionBoard> m_pvnWinConditionBoard;

private:
    void OnStart() override;
    void SetCommandsUsable(bool isUsable) override;
    double TimeLimit() override;
    void OnMessageClosed() override;

    JsonObject Player() const;
    Routine CureSp();
    /// Keeps a recovery's button from being pressed while a tap would be dropped: until the
    /// answer, and on the same revision for the moment that its address waits after it.
    Routine RestRecovery(Ref<Button> button, const char* command, RoutineHandle recovery);
    /// Shows a panel that takes the whole screen, and gives what closes it again.
    std::function<void()> OpenLargePanel(Object& panel);
};
