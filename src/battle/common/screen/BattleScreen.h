#pragma once

#include "battle/common/screen/CommandBtn.h"
#include "battle/common/screen/Readouts.h"

#include <optional>
#include <vector>

class ArtPanel;
class ChatLine;
class DialogMediator;
class SkillPanel;

/// What every battle's screen has: the player's status, the command buttons and their lock, the
/// clock, and the pop-ups. A battle's own class adds its buttons and says how its server is asked.
class BattleScreen : public Component {
public:
    /// The server's numbers for the player's row.
    static constexpr int kVanguard = 1;
    static constexpr int kRearGuard = 2;

    // Commands.

    /// Runs the attack command of a row.
    virtual void AttackPush(bool isVanguard) = 0;
    virtual void ownRecover() = 0;
    virtual void deckChangePush() {}
    /// Locks the attack buttons and the skill's for `waitingTime`. Each lock ends on its own.
    void BtnDisable();
    void HomeButtonPush();
    /// Opens the fortune panel on this object, if it has one.
    void omikujiOn();
    /// Shows the buttons and the mark of a row; any other number changes nothing.
    void UIPositionSet(int position) const;
    /// Hides the buttons and marks of every row.
    void SetDefaultValue() const;
    /// The command buttons make way for the card list and the art list.
    void ShowMiddleButtons(bool isShown) const;
    /// Hides `GreyOutObject`, unless a pop-up still stands on it.
    void LiftGreyOut() const;
    /// Shows the row's deck button while the guild gathers and a change is allowed.
    void OfferDeckChange(bool isVanguard) const;
    void DispHpRecover(bool isVanguard) const;
    void HideHpRecover(bool isVanguard) const;
    /// These four are for a scene that has castles.
    void DispDeadHpRecover(bool isVanguard) const;
    void HideDeadHpRecover(bool isVanguard) const;
    void CastleHealthSet(bool isActive) const { CastleHealthWrapper->SetActive(isActive); }
    void DeadStatusSet(bool isActive) const { DeadUIWrapper->SetActive(isActive); }

    // Read-outs.

    void SetHP(double fraction, int hp) const { hpMeter.Show(fraction, hp); }
    void SetSP(double fraction, int sp) const { spMeter.Show(fraction, sp); }
    /// The guilds' names and the own guild's size, which do not change.
    void ShowGuilds(const JsonObject& context) const;
    /// The combos, the chat line and the members who are present.
    void ShowActivity(const JsonObject& context) const;
    /// Takes the context's "status"."vanguard".
    void SetBattlePower(const JsonObject& vanguard) const;
    void SetChatLabel(const std::string& text) const;
    void GuildNameSet(const std::string& ally, const std::string& enemy) const;
    /// A count that is not a text changes nothing; a missing one empties the label.
    void SetCombo(const JsonValue& count, std::string_view side) const;
    void ComboChanceSet(bool isChance) const { comboChance->SetActive(isChance); }

    // Times, in whole seconds and never below 0.

    /// Writes the clock, and runs `allTimerManager` once a second from now on.
    void StartTimer();
    /// Until the battle ends. It also writes the clock and `IsBattleTime`.
    virtual std::int64_t battleTimer();
    /// Until the battle starts.
    std::int64_t preTimer() const;
    /// Until the deck may be changed.
    std::int64_t deckChangeTimer() const;
    /// Whether the guild is gathering, which is when decks may be changed.
    bool IsBeforeBattle() const;

    // Pop-ups.

    /// Shows the server's text until a key, a tap or a few seconds have passed.
    void ErrorPopUpOpen(const std::string& text);
    void errorClose() const;
    /// Shows a line for two seconds, counted from the oldest that is still up.
    virtual void MessageOpen(const std::string& message);
    /// The same, closing the skill's and the art's pop-up.
    void PositionChangeMessage(const std::string& message);
    /// The banner of victory or defeat. The clock runs on under it, as long as the scene.
    void QuestResult(bool bResult, bool bShow) const;

    Ref<SkillPanel> skillPanel;
    Ref<ArtPanel> artPanel;
    Ref<DialogMediator> dialogMediator;

    Ref<Object> MiddleBtns;
    Ref<Object> FrontBtns;
    Ref<Object> RearBtns;
    Ref<Object> RearSiegeBtns;
    Ref<Object> VanIcon;
    Ref<Object> BackIcon;
    Ref<Object> HpRefill;
    /// Rests while the recovery that it sent awaits its answer.
    Ref<Button> HPRefillBtn;
    /// Absent without castles.
    Ref<Object> HpRefillDead;
    Ref<Object> CastleHealthWrapper;
    Ref<Object> DeadUIWrapper;

    /// One of each for every row's set of buttons.
    std::vector<CommandBtnObj> attackGroups;
    std::vector<CommandBtnObj> skillGroups;
    CommandBtnObj SkillStartBtnGroup;
    Ref<Button> FrontDeckChangeBtn;
    Ref<Button> RearDeckChangeBtn;

    PointMeter hpMeter;
    PointMeter spMeter;
    PowerLabel attackPower;
    PowerLabel defensePower;
    MemberCount members;
    Ref<ChatLine> chatLine;
    Ref<Label> battleTimeCount;
    Ref<Label> allyGuildName;
    Ref<Label> enemyGuildName;
    Ref<Label> leftComboCount;
    /// May be absent.
    Ref<Label> rightComboCount;
    Ref<Object> comboChance;

    Ref<Object> GreyOutObject;
    Ref<Object> ErrorPopup;
    Ref<Label> errorText;
    Ref<Object> MessagePopup;
    Ref<Label> messageText;
    Ref<Object> m_goQuestWin;
    Ref<Object> m_goQuestFail;

    Seconds waitingTime = 3s;
    /// Server times: of the battle's start, and from which the deck may be changed.
    double starttime = 0;
    double Deck_change = 0;
    /// The guild gathers from this many seconds before the start, until the enemy appears.
    int BattleWaitTime = 180;
    int BattleEnemyAppearTime = 10;
    bool IsBattleTime = false;

    /// Keeps buttons from being pressed until a command's routine has ended, its answer handled.
    static Routine RestUntilAnswered(std::vector<Ref<Button>> buttons, RoutineHandle command);
    /// The buttons that open the deck change panel.
    std::vector<Ref<Button>> DeckChangeOpeners() const;

protected:
    void OnCreate() override;
    void OnStart() override;
    virtual void allTimerManager();
    /// Sets what the command lock holds.
    virtual void SetCommandsUsable(bool isUsable);
    /// The error pop-up, without its sound.
    void OpenError(const std::string& plainText);
    /// Keeps a button from being pressed for a while.
    void Rest(const Ref<Button>& button, Seconds duration);
    /// Closes the lists and their pop-ups, and hides the buttons of the player's row.
    void WithdrawCommands(bool isVanguard) const;

private:
    /// A pop-up whose picture is still on its way when what the battle awaits is dropped closes:
    /// nothing will fill it any more.
    void ClosePopUpsWaiting() const;
    /// Whether a pop-up of the battle's own, besides the skill's and the art's, stands on
    /// `GreyOutObject`.
    virtual bool HoldsGreyOut() const { return false; }
    /// The server time at which the battle ends.
    virtual double TimeLimit() = 0;
    /// The time of a message is up, and with it the action that it told of.
    virtual void OnMessageClosed() = 0;
};
