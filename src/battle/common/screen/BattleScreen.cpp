/*
 * Drives the shared battle screen from two directions: the Show and Set methods write the server's
 * contexts into the labels, and a tick once a second rewrites the clock and the art timer. Buttons
 * are withheld for a fixed time by BtnDisable and Rest, or until a routine ends by
 * RestUntilAnswered. The clock and the deck offer are measured against starttime, Deck_change and
 * TimeLimit, so these have to be set before the results mean anything. A battle may have no
 * artPanel, which is why it is tested before each use.
 */
#include "battle/common/screen/BattleScreen.h"

#include "battle/common/WantedPicture.h"
#include "battle/common/screen/ArtPanel.h"
#include "battle/common/screen/AspectFit.h"
#include "battle/common/screen/ChatLine.h"
#include "battle/common/screen/Countdown.h"
#include "battle/common/screen/DialogMediator.h"
#include "battle/common/screen/ScreenSounds.h"
#include "battle/common/screen/SkillPanel.h"
#include "engine/render/Groups.h"
#include "fortune/OmikujiManager.h"
#include "foundation/defines/GlobalDefine.h"
#include "foundation/net/RequestContainer.h"
#include "foundation/util/StringUtil.h"
#include "shell/Navigation.h"

namespace {

constexpr Seconds kErrorTime = 3s;
constexpr Seconds kMessageTime = 2s;

} // namespace

void BattleScreen::OnStart()
{
    AspectFit::FitCanvases();
}

void BattleScreen::OnCreate()
{
    Lumbra::RequestContainer::Dropped().Add(this, &BattleScreen::ClosePopUpsWaiting);
}

void BattleScreen::ClosePopUpsWaiting() const
{
    // Only a pop-up that is open and still lacks its picture is closed; one that is already filled
    // stays up.
    if (skillPanel->SkillPopUp->IsActive() && WantedPicture::IsAwaitedIn(*skillPanel->SkillPopUp)) {
        skillPanel->SkillPopUpClose();
    }
    if (artPanel && artPanel->popup.ArtPopUp->IsActive() &&
        WantedPicture::IsAwaitedIn(*artPanel->popup.ArtPopUp)) {
        artPanel->ArtPopUpClose();
    }
}

void BattleScreen::BtnDisable()
{
    SetCommandsUsable(false);
    // A second lock does not restart the first one's delay: with 3 seconds, locks at 0 and at 2
    // are lifted at 3, and once more at 5.
    After(waitingTime, [this] { SetCommandsUsable(true); });
}

void BattleScreen::SetCommandsUsable(bool isUsable)
{
    for (const CommandBtnObj& group : attackGroups) {
        group.SetUsable(isUsable);
    }
    SkillStartBtnGroup.SetMiniUsable(isUsable);
}

void BattleScreen::HomeButtonPush()
{
    PlayTapSound();
    Lumbra::Navigation::OpenPage(Lumbra::GlobalDefine::WebviewURLMyPage);
}

void BattleScreen::UIPositionSet(int position) const
{
    if (position != kVanguard && position != kRearGuard) {
        return;
    }
    const bool isVanguard = position == kVanguard;
    FrontBtns->SetActive(isVanguard);
    VanIcon->SetActive(isVanguard);
    RearBtns->SetActive(!isVanguard);
    BackIcon->SetActive(!isVanguard);
    // A move to the rear leaves RearSiegeBtns as it was; only the vanguard is sure to hide it.
    if (isVanguard) {
        RearSiegeBtns->SetActive(false);
    }
}

void BattleScreen::SetDefaultValue() const
{
    for (const Ref<Object>& object : {FrontBtns, RearBtns, RearSiegeBtns, VanIcon, BackIcon}) {
        object->SetActive(false);
    }
}

void BattleScreen::ShowMiddleButtons(bool isShown) const
{
    // Only the alpha changes, so each object beneath keeps its own active state for when the
    // buttons come back.
    MiddleBtns->GetOrAdd<AlphaGroup>().alpha = isShown ? 1 : 0;
}

void BattleScreen::LiftGreyOut() const
{
    // The state is worked out anew from the pop-ups, so they have to be hidden before this is
    // called, or the grey stays.
    GreyOutObject->SetActive(skillPanel->SkillPopUp->IsActive() ||
                             (artPanel && artPanel->popup.ArtPopUp->IsActive()) || HoldsGreyOut());
}

void BattleScreen::Rest(const Ref<Button>& button, Seconds duration)
{
    button->SetInteractable(false);
    After(duration, [button] { button->SetInteractable(true); });
}

// The list is taken by value because the routine outlives the call: after co_await, a reference to
// the caller's vector could dangle.
Routine BattleScreen::RestUntilAnswered(std::vector<Ref<Button>> buttons, RoutineHandle command)
{
    for (const Ref<Button>& button : buttons) {
        button->SetInteractable(false);
    }
    co_await command;
    for (const Ref<Button>& button : buttons) {
        button->SetInteractable(true);
    }
}

std::vector<Ref<Button>> BattleScreen::DeckChangeOpeners() const
{
    std::vector<Ref<Button>> buttons{FrontDeckChangeBtn, RearDeckChangeBtn};
    if (skillPanel) {
        buttons.push_back(skillPanel->MiniDeckChangeBtn);
    }
    return buttons;
}

void BattleScreen::OfferDeckChange(bool isVanguard) const
{
    // Left stops at 0, so 0 means that the time for changes has come. Both buttons are set each
    // time, which hides the other row's after a move.
    const bool isOffered = deckChangeTimer() == 0 && IsBeforeBattle();
    FrontDeckChangeBtn->SetActive(isOffered && isVanguard);
    RearDeckChangeBtn->SetActive(isOffered && !isVanguard);
}

void BattleScreen::DispHpRecover(bool isVanguard) const
{
    HpRefill->SetActive(true);
    WithdrawCommands(isVanguard);
}

void BattleScreen::HideHpRecover(bool isVanguard) const
{
    // Only the row's buttons come back; the lists and pop-ups that WithdrawCommands closed stay
    // closed.
    HpRefill->SetActive(false);
    (isVanguard ? FrontBtns : RearBtns)->SetActive(true);
}

void BattleScreen::DispDeadHpRecover(bool isVanguard) const
{
    // The ordinary refill panel may still be up from before and would otherwise show along with
    // this one.
    HpRefill->SetActive(false);
    HpRefillDead->SetActive(true);
    WithdrawCommands(isVanguard);
}

void BattleScreen::omikujiOn()
{
    PlayTapSound();
    if (const Ref<OmikujiManager> panel = GetObject().Get<OmikujiManager>()) {
        panel->OmikujiEnable();
    }
}

void BattleScreen::HideDeadHpRecover(bool isVanguard) const
{
    // A duel has no dead mode, and so no such panel.
    if (HpRefillDead) {
        HpRefillDead->SetActive(false);
    }
    HideHpRecover(isVanguard);
}

void BattleScreen::WithdrawCommands(bool isVanguard) const
{
    skillPanel->SkillListCloseExe();
    skillPanel->SkillPopUpClose();
    if (artPanel) {
        artPanel->ArtPopUpClose();
        artPanel->ArtListCloseExe();
    }
    (isVanguard ? FrontBtns : RearBtns)->SetActive(false);
}

void BattleScreen::ShowGuilds(const JsonObject& context) const
{
    const JsonObject own = context.GetObject("lhs").GetObject("guild");
    const JsonObject enemy = context.GetObject("rhs").GetObject("guild");
    GuildNameSet(own.GetObject("data").GetString("guild_name"),
                 enemy.GetObject("data").GetString("guild_name"));
    members.ShowTotal(own.GetObject("member_num").GetInt("total"));
}

void BattleScreen::ShowActivity(const JsonObject& context) const
{
    const auto comboOf = [&](std::string_view side) {
        return context.GetObject(side).GetObject("combo").GetObject("attack");
    };
    SetCombo(comboOf("lhs").Get("count"), "lhs");
    SetCombo(comboOf("rhs").Get("count"), "rhs");
    ComboChanceSet(comboOf("lhs").GetBoolean("active"));
    SetChatLabel(
        StringUtil::StripJsonMetaChars(context.GetObject("general").GetString("chat_message")));
    members.ShowPresent(context.GetObject("lhs")
                            .GetObject("guild")
                            .GetObject("member_num")
                            .GetInt("participating"));
}

void BattleScreen::SetChatLabel(const std::string& text) const
{
    chatLine->Show(text);
}

void BattleScreen::SetBattlePower(const JsonObject& vanguard) const
{
    const JsonObject base = vanguard.GetObject("default_status");
    const JsonObject reinforced = vanguard.GetObject("reinforced");
    attackPower.Show(base.Get("attack"), reinforced.Get("attack"));
    defensePower.Show(base.Get("defence"), reinforced.Get("defence"));
}

void BattleScreen::GuildNameSet(const std::string& ally, const std::string& enemy) const
{
    allyGuildName->SetText(ally);
    enemyGuildName->SetText(enemy);
}

void BattleScreen::SetCombo(const JsonValue& count, std::string_view side) const
{
    const Ref<Label>& label = side == "lhs" ? leftComboCount : rightComboCount;
    // Any side but "lhs" is taken as the right. A count sent as a number fails this test and
    // leaves the old text.
    if (label && (count.IsString() || count.IsNull())) {
        label->SetText(count.AsString());
    }
}

void BattleScreen::StartTimer()
{
    // Every first fires after a second, so the clock is written here at once; the art's timer
    // waits for that first tick.
    battleTimer();
    Every(1s, 1s, [this] { allTimerManager(); });
}

void BattleScreen::allTimerManager()
{
    battleTimer();
    if (artPanel) {
        artPanel->ArtTimerManager();
    }
}

std::int64_t BattleScreen::battleTimer()
{
    const std::int64_t left = Countdown::Left(TimeLimit());
    battleTimeCount->SetText(Countdown::FormatTime(left));
    IsBattleTime = !IsBeforeBattle();
    return left;
}

std::int64_t BattleScreen::preTimer() const
{
    return Countdown::Left(starttime);
}

std::int64_t BattleScreen::deckChangeTimer() const
{
    return Countdown::Left(Deck_change);
}

bool BattleScreen::IsBeforeBattle() const
{
    const std::int64_t toStart = preTimer();
    // With the defaults of 180 and 10, the guild gathers from 180 seconds before the start down to
    // 11; at 181 and at 10 it does not.
    return toStart > BattleEnemyAppearTime && toStart <= BattleWaitTime;
}

void BattleScreen::ErrorPopUpOpen(const std::string& text)
{
    PlayTapSound();
    OpenError(StringUtil::HtmlToNative(StringUtil::StripJsonMetaChars(text)));
}

void BattleScreen::OpenError(const std::string& plainText)
{
    // The opener borrows plainText by reference, so it is good only while this call lasts.
    const auto open = [&] {
        errorText->SetText(plainText);
        ErrorPopup->SetActive(true);
    };
    dialogMediator->ShowDialog("error", open, Owned(this, [this] { errorClose(); }), true,
                               kErrorTime);
}

void BattleScreen::errorClose() const
{
    PlayCloseSound();
    ErrorPopup->SetActive(false);
}

void BattleScreen::MessageOpen(const std::string& message)
{
    messageText->SetText(message);
    MessagePopup->SetActive(true);
    // Each message has its own timer. With a second one opened after 1 second, the pop-up closes
    // at 2 and OnMessageClosed runs at 2 and again at 3.
    After(kMessageTime, [this] {
        MessagePopup->SetActive(false);
        OnMessageClosed();
    });
}

void BattleScreen::PositionChangeMessage(const std::string& message)
{
    MessageOpen(message);
    skillPanel->SkillPopUp->SetActive(false);
    if (artPanel) {
        artPanel->popup.ArtPopUp->SetActive(false);
    }
    // LiftGreyOut reads both pop-ups, so it has to follow their hiding.
    LiftGreyOut();
}

void BattleScreen::QuestResult(bool bResult, bool bShow) const
{
    m_goQuestWin->SetActive(bShow && bResult);
    m_goQuestFail->SetActive(bShow && !bResult);
}
