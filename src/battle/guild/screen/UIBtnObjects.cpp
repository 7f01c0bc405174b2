/*
 * Turns button presses into requests to the server link, and reports from the link and the battle
 * into changes on the screen. IsRuleBattle splits much of the behaviour: chat, guild pages and the
 * auto-play switch work in "gvg" battles, while a rule battle gets the log and the board of
 * conditions instead. Buttons that start a request are often put to rest until it is settled. The
 * large panels share OpenLargePanel, which hides the pop-ups and the score effect and returns the
 * function that brings them back.
 */
#include "battle/guild/screen/UIBtnObjects.h"

#include "battle/common/panels/ChangeVanguard.h"
#include "battle/common/panels/DeckChange.h"
#include "battle/common/screen/ArtPanel.h"
#include "battle/common/screen/ScreenSounds.h"
#include "battle/guild/link/JsonHolder.h"
#include "battle/guild/panels/PVN_AssetsHolder.h"
#include "battle/guild/panels/PVN_WinConditionBoard.h"
#include "battle/guild/panels/ShowGuildMembers.h"
#include "battle/guild/screen/AttackActions.h"
#include "battle/guild/screen/Main.h"
#include "battle/guild/status/AbnormalSliderManager.h"
#include "battle/guild/status/SealCntxController.h"
#include "engine/data/Text.h"
#include "fortune/OmikujiManager.h"
#include "foundation/defines/GlobalDefine.h"

namespace {

constexpr int kDeckChangeCost = 40;
/// Battles after this one have status effects.
constexpr int kLastPlainBattle = 9;

bool IsRuleBattle()
{
    // Any battle type other than "gvg" counts as a rule battle.
    return Lumbra::GlobalDefine::battle_type() != "gvg";
}

} // namespace

void UIBtnObjects::OnStart()
{
    BattleScreen::OnStart();
    if (HomeButtonOmikuji && IsRuleBattle()) {
        HomeButtonOmikuji->SetActive(false);
    }
    if (m_showGuildMembers) {
        m_showGuildMembers->SetActive(false);
    }
    if (m_pvnWinConditionBoard) {
        m_pvnWinConditionBoard->SetActive(false);
    }
    // The present state is drawn once by hand, and the handlers added here redraw it on later
    // changes. The same goes for the fortune badge below.
    ShowAutoPlay(connector->IsAutoPlay());
    connector->autoPlay.OnToggleAutoPlay.Add(this, &UIBtnObjects::ShowAutoPlay);
    ShowOmikujiBadge(connector->fortune_num());
    connector->OnChangeFortuneNum.Add(this, &UIBtnObjects::ShowOmikujiBadge);
}

void UIBtnObjects::AttackPush(bool isVanguard)
{
    if (isVanguard) {
        AttackManager->FrontAttackPush();
    } else {
        AttackManager->RearAttackPush();
    }
}

void UIBtnObjects::SetCommandsUsable(bool isUsable)
{
    BattleScreen::SetCommandsUsable(isUsable);
    if (abnormalSliderManager) {
        abnormalSliderManager->button->SetInteractable(isUsable);
    }
}

void UIBtnObjects::ownRecover()
{
    // The receiver is an argument, so it is called before RestRecovery begins and disables the
    // button.
    Start(RestRecovery(HPRefillBtn, JsonHolder::kRecoveryCommand, connector->HPrecoverReceiver()));
}

// Two waits must pass before the button returns: the recovery's own end, then the link no longer
// holding the command back. The button and handle are copied into the routine, but of the command
// only the pointer is kept, so its text must outlive the waits.
Routine UIBtnObjects::RestRecovery(Ref<Button> button, const char* command, RoutineHandle recovery)
{
    button->SetInteractable(false);
    co_await recovery;
    co_await Until([this, command] { return !connector->IsHeldBack(command); });
    button->SetInteractable(true);
}

void UIBtnObjects::deadRecover()
{
    Start(RestRecovery(HPRefillDeadBtn, JsonHolder::kDeadRecoveryCommand,
                       connector->HPDeadRecoverReceiver()));
}

void UIBtnObjects::cannonPush()
{
    connector->CannonReceiver();
}

void UIBtnObjects::deckChangePush()
{
    // Exactly 40 SP is enough, 39 opens the message. Nothing is deducted here.
    if (MainInstance->sp < kDeckChangeCost) {
        ErrorPopUpOpen("SPが不足しています。<SP回復>からSPを回復してください。");
    } else {
        connector->DeckChangePopupReceiver();
        GetObject().Get<DeckChange>()->RestWhileAwaited();
    }
}

void UIBtnObjects::chatOn()
{
    if (IsRuleBattle()) {
        // logOn plays the tap sound itself, so leaving before the call below keeps it from
        // sounding twice.
        logOn();
        return;
    }
    PlayTapSound();
    ChatPanel->SetActive(true);
    LogPanel->SetActive(false);
}

void UIBtnObjects::logOn()
{
    PlayTapSound();
    LogPanel->SetActive(true);
    ChatPanel->SetActive(false);
}

void UIBtnObjects::notifyToMember()
{
    PlayTapSound();
    // Hidden before the request goes out, so it cannot be pressed twice. It stays hidden until
    // EnableNotifyButton is called.
    DisableNotifyButton();
    connector->NotifyToMemberReceiver();
}

void UIBtnObjects::setReload()
{
    ReloadBtn->SetInteractable(false);
    connector->ForceReload();
    // The rest is a fixed time counted from the press; it does not depend on when the reload is
    // answered.
    After(connector->updateDelay, [this] { ReloadBtn->SetInteractable(true); });
}

void UIBtnObjects::changeVnaguardPanelOpen()
{
    ChangeVanguardPanel->SetActive(true);
    GetObject().Get<ChangeVanguard>()->PullList();
}

void UIBtnObjects::LhsGuildPush()
{
    if (!IsRuleBattle()) {
        MainInstance->JumpToGuildPage("lhs");
    }
}

void UIBtnObjects::RhsGuildPush()
{
    if (!IsRuleBattle()) {
        MainInstance->JumpToGuildPage("rhs");
    }
}

void UIBtnObjects::switchStatusScreen()
{
    statusScreens.Switch(IsGvg());
}

void UIBtnObjects::AutoPlayPush()
{
    if (!IsRuleBattle()) {
        connector->ToggleAutoPlay();
    } else if (m_pvnWinConditionBoard) {
        // The panel opens while the right-hand side is evaluated; what the board stores is the
        // function that closes it.
        m_pvnWinConditionBoard->OnFinishedEvent =
            OpenLargePanel(m_pvnWinConditionBoard->GetObject());
    }
}

void UIBtnObjects::SpCurePush()
{
    Start(CureSp());
}

Routine UIBtnObjects::CureSp()
{
    m_btnSpCure->SetInteractable(false);
    co_await connector->autoOmikujiFact(false);
    // The count is read again after the draw, so using up the last fortune leaves the button off.
    m_btnSpCure->SetInteractable(connector->fortune_num() > 0);
}

void UIBtnObjects::GuildMembersPush()
{
    if (m_showGuildMembers) {
        m_showGuildMembers->Initialize(connector, OpenLargePanel(m_showGuildMembers->GetObject()),
                                       MainInstance->GetObject().Get<SealCntxController>());
    }
}

std::function<void()> UIBtnObjects::OpenLargePanel(Object& panel)
{
    // The closing function outlives this call, so it holds its own Ref to the panel instead of the
    // reference passed in.
    const auto show = [this, panel = Ref(panel)](bool isShown) {
        goPopupRoot->SetActive(!isShown);
        score.ScoreEffect->SetActive(!isShown);
        panel->SetActive(isShown);
    };
    show(true);
    return Owned(this, [show] { show(false); });
}

void UIBtnObjects::ShowAutoPlay(bool isAuto) const
{
    // In a rule battle the same button opens the board and carries the picture set by
    // ViewChange_PVN, which must not be overwritten here.
    if (!IsRuleBattle()) {
        m_goDispAutoPlay->SetActive(isAuto);
        m_imgAutoButton->SetSprite(isAuto ? m_sprAutoButtonOn : m_sprAutoButtonOff);
    }
}

void UIBtnObjects::ShowOmikujiBadge(int count) const
{
    omikujiNumBadge->SetText(std::to_string(count));
    m_btnSpCure->SetInteractable(count > 0);
}

void UIBtnObjects::BattleFinished(const Object& block) const
{
    m_btnAutoPlay->SetInteractable(false);
    artPanel->WithholdButtons();
    // Nothing behind the block takes a tap any more, so nothing there may look as if it did.
    SwitchOffControls(GetObject());
    // Siblings that come before the block in child order are handled; the loop ends at the block,
    // so the block and whatever follows it keep their controls.
    for (const auto& window : block.Parent()->ChildSpan()) {
        if (window.get() == &block) {
            break;
        }
        SwitchOffControls(*window);
    }
}

void UIBtnObjects::BottomAreaChange(bool isBtnTrue) const
{
    BottomArea->SetActive(!isBtnTrue);
    UtilArea->SetActive(isBtnTrue);
}

bool UIBtnObjects::IsGvg() const
{
    // Battle 9 gives false and battle 10 true. A number that cannot be parsed becomes 0 and counts
    // as a battle without status effects.
    return ParseInt(JsonHolder::BattleNumber()).value_or(0) > kLastPlainBattle;
}

void UIBtnObjects::PostProcBattleNumber() const
{
    if (abnormalSliderManager) {
        abnormalSliderManager->SetActive(IsGvg());
    }
}

void UIBtnObjects::ViewChange_PVN(const JsonObject& battleRule) const
{
    // The board is optional elsewhere but used unchecked here, so call this only on a screen that
    // has one.
    m_pvnWinConditionBoard->Initialize(battleRule);
    m_imgAutoButton->SetSprite(PVN_AssetsHolder::Instance().sprHeaderButton);
    m_btnGuildMembers->SetInteractable(false);
}

void UIBtnObjects::SetupScoreTitle() const
{
    score.ShowTitle(connector->scoreTitle);
}

JsonObject UIBtnObjects::Player() const
{
    // Looked up in the connector's context on each call, so the maxima follow the latest one.
    return connector->context.GetObject("status").GetObject("player");
}

void UIBtnObjects::SetMaxHP() const
{
    hpMeter.ShowMax(Player().GetInt("hp_max"));
}

void UIBtnObjects::SetMaxSP() const
{
    spMeter.ShowMax(Player().GetInt("sp_max"));
}

double UIBtnObjects::TimeLimit()
{
    return connector->context.GetObject("general").GetNumber("time_limit");
}

void UIBtnObjects::MessageOpen(const std::string& message)
{
    BattleScreen::MessageOpen(message);
    MainInstance->ModeChange();
}

void UIBtnObjects::OnMessageClosed()
{
    // The castle's OnUpdate does nothing about a cannon shot or an ended siege while this flag is
    // up, so closing the message lets those go on.
    MainInstance->IsAnimation = false;
}

void UIBtnObjects::ShowRearSiegeButtons(bool isSiege) const
{
    // The two groups are opposites, so exactly one of them is active after this call.
    RearSiegeBtns->SetActive(isSiege);
    RearBtns->SetActive(!isSiege);
}
