#pragma once

#include "battle/common/screen/BattleScreen.h"

class SoloJsonHolder;
class SoloOmikujiManager;

/// The solo battle's screen. Its commands start a request on the link and change only buttons and
/// pop-ups; its message ends the step that it tells of.
class SoloBtnReceiver : public BattleScreen {
public:
    void AttackPush(bool isVanguard) override;
    void ownRecover() override;
    void Retreat() const;
    void RetreatClose() const;
    void RetreatConfirm();
    /// Veils the screen behind the retreat's pop-up and switches off what stands there; the
    /// other undoes just that, and leaves each lock that runs to end on its own.
    void ButtonOffInRetreat() const { MuteForRetreat(true); }
    void ButtonOnInRetreat() const { MuteForRetreat(false); }
    void BattleLogOpen() const;
    void switchStatusScreen() const { StatusScreen->SetActive(!StatusScreen->IsActive()); }
    void setReload();

    /// The error pop-up, which in this battle opens with the sound that it closes with. None opens
    /// once the battle is over.
    void ShowError(const std::string& error);
    /// The boss's killing blow, or the status that tells the end: the battle is left behind, so
    /// its windows close, its commands are taken away and the way to the result is given. Only
    /// the first call does anything.
    void SeeTheEnd();
    bool HasSeenTheEnd() const;
    /// Without an art button the two commands stand in the middle of their row, until the way to
    /// the result takes the art's place beside them.
    void MakeRoomForTheResult(bool isRoomMade) const;

    /// The names that do not change.
    void ShowStage(const JsonObject& context) const;
    /// The combo, the experience rate and the notice of a guild battle.
    void ShowBadges(const JsonObject& context) const;

    Ref<SoloJsonHolder> SoloConnector;
    Ref<SoloOmikujiManager> fortunes;

    Ref<Label> stageName;
    Ref<Object> expWrapper;
    Ref<Label> expNum;
    Ref<Object> gvgOpen;
    Ref<Object> StatusScreen;
    Ref<Object> BattleLogArea;
    Ref<Object> RetreatPopUp;
    Ref<Label> retreatedCount;
    Ref<Label> assistCount;
    Ref<Button> ReloadBtn;
    Ref<Object> SkipBtn;
    /// Swallows every tap until the field has been built.
    Ref<Object> tapGuard;
    /// The buttons besides the command groups that the battle's end disables.
    std::vector<Ref<Button>> battleButtons;
    /// The two that send a recovery, which rest until it is answered.
    std::vector<Ref<Button>> recoveryButtons;
    Ref<Button> RetreatConfirmBtn;
    /// Besides the command groups and the cards, what the retreat's pop-up switches off.
    std::vector<Ref<Button>> mutedInRetreat;

    /// The clock of this battle is the `TimerManager`'s, which counts in the server's time, so
    /// the screen's own timer has nothing to do.
    std::int64_t battleTimer() override { return 0; }

private:
    void ShowSkipButtonDelayed();
    /// Once the battle is over, closes the pop-ups and takes the commands away on every frame,
    /// whatever a lock that ends or a pop-up that closes gives back. Home, reload and the way to
    /// the result stay, and the last shows once it is given and the card list is closed.
    void OnUpdate() override;
    /// The fortune's, the retreat's and the log's, which the end would otherwise leave standing,
    /// with their buttons live, under its picture.
    void CloseWindows() const;
    void MuteForRetreat(bool isMuted) const;
    bool HoldsGreyOut() const override { return RetreatPopUp->IsActive(); }
    void CloseCommands();
    void allTimerManager() override {}
    void SetCommandsUsable(bool isUsable) override;
    double TimeLimit() override;
    void OnMessageClosed() override;

    bool hasSeenTheEnd = false;
    /// The way to the result has been given; it shows whenever the card list is closed.
    bool isSkipShown = false;
};
