/*
 * Runs the raid's battle screen: taps become requests on the connector, and locks of different
 * width decide which buttons work. Releasing the commands or the whole screen looks at GvcMain's
 * mode flags first, while EnableActionButtons leaves that check to its caller. The screen also
 * moves the message pop-up and the status boxes, and its timer can bring the enemies in.
 */
#include "battle/raid/screen/GvcUIBtnObjects.h"

#include "battle/common/FighterLayout.h"
#include "battle/common/panels/ChangeVanguard.h"
#include "battle/common/panels/DeckChange.h"
#include "battle/common/screen/ArtPanel.h"
#include "battle/common/screen/ScreenSounds.h"
#include "battle/common/screen/SkillPanel.h"
#include "battle/raid/enemy/GvcEnemyManager.h"
#include "battle/raid/link/GvcJsonHolder.h"
#include "battle/raid/screen/GvcMain.h"
#include "engine/tween/Tween.h"

namespace {

constexpr int kDeckChangeCost = 40;
constexpr Seconds kComboFailureTime = 2s;
constexpr Vec2 kRowChangeLift{0, 100};

/// The own side's boxes, with the player in the front line and in the rear.
constexpr std::array<Vec2, 5> kVanguardBoxes{
    {{260, -70}, {220, -186}, {200, 37}, {120, -125}, {110, -17}}};
constexpr std::array<Vec2, 5> kRearBoxes{
    {{300, -55}, {260, -140}, {276, 47}, {135, -200}, {135, 90}}};

} // namespace

void GvcUIBtnObjects::OnStart()
{
    BattleScreen::OnStart();
    // The laid-out place, which MessageOpen restores and ShowRowChange lifts from.
    messagePlace = MessagePopup->Position();
}

void GvcUIBtnObjects::AttackPush(bool /*isVanguard*/)
{
    PlayTapSound();
    connector->AttackActionReceiver();
    BtnDisable();
}

void GvcUIBtnObjects::ownRecover()
{
    Start(RestUntilAnswered({HPRefillBtn}, connector->HPrecoverReceiver()));
}

void GvcUIBtnObjects::deckChangePush()
{
    // Exactly 40 SP is enough; at 39 the request is not sent.
    if (MainInstance->sp < kDeckChangeCost) {
        ErrorPopUpOpen("SPが不足しています。");
    } else {
        connector->DeckChangePopupReceiver();
        deckChange->RestWhileAwaited();
    }
}

void GvcUIBtnObjects::ShowMessages(bool isChat) const
{
    PlayTapSound();
    ChatPanel->SetActive(isChat);
    LogPanel->SetActive(!isChat);
}

void GvcUIBtnObjects::notifyToMember() const
{
    PlayTapSound();
    // Hidden before the request goes out, so a second tap cannot send it again.
    NotifyBtn->SetActive(false);
    connector->NotifyToMemberReceiver();
}

void GvcUIBtnObjects::setReload()
{
    // The button rests for updateDelay, which spaces out the forced reloads.
    Rest(ReloadBtn, connector->updateDelay);
    connector->ForceReload();
}

void GvcUIBtnObjects::changeVnaguardPanelOpen() const
{
    partyOrder->MainPanel->SetActive(true);
    partyOrder->PullList();
}

void GvcUIBtnObjects::SetCommandsUsable(bool isUsable)
{
    // Locking goes through at any time. Unlocking is dropped during a transition or a penalty, so
    // an answer that arrives then cannot free the commands early.
    if (!isUsable || !(MainInstance->IsTransitionMode || MainInstance->IsPenaltyMode)) {
        BattleScreen::SetCommandsUsable(isUsable);
    }
}

// A running penalty calls this about once a second to lock again, so locking twice in a row has to
// be harmless.
void GvcUIBtnObjects::SetActionsUsable(bool isUsable) const
{
    for (const auto* groups : {&attackGroups, &skillGroups}) {
        for (const CommandBtnObj& group : *groups) {
            group.SetUsable(isUsable);
        }
    }
    SkillStartBtnGroup.SetUsable(isUsable);
    // Once it is let go, the art panel sets its buttons and badges by the next context.
    if (isUsable) {
        artPanel->IsStopArtButtonUpdate = false;
    } else {
        artPanel->WithholdButtons();
    }
}

void GvcUIBtnObjects::SetAllUsable(bool isUsable) const
{
    for (const Ref<Button>& button : utilityButtons) {
        button->SetEnabled(isUsable);
    }
    // Switched off, not made uninteractable, so that a recovery or a change of decks answered
    // during the lock gives the button back only once the lock lifts.
    HPRefillBtn->SetEnabled(isUsable);
    for (const Ref<Button>& button : DeckChangeOpeners()) {
        button->SetEnabled(isUsable);
    }
    // A penalty keeps its own lock, which it lets go of when it ends.
    SetActionsUsable(isUsable && !MainInstance->IsPenaltyMode);
}

void GvcUIBtnObjects::CloseWindows() const
{
    skillPanel->SkillPopUpClose();
    skillPanel->SkillListCloseExe();
    artPanel->ArtPopUpClose();
    artPanel->ArtListCloseExe();
    deckChange->Dismiss();
}

void GvcUIBtnObjects::CloseMessageWindows() const
{
    ChatPanel->SetActive(false);
    LogPanel->SetActive(false);
    partyOrder->panelClose();
}

void GvcUIBtnObjects::StageInfoSet(const std::string& stageClass,
                                   const std::string& stageName) const
{
    stageClassText->SetText(stageClass);
    stageNameText->SetText(stageName);
}

void GvcUIBtnObjects::SwitchStatusPosition(bool isVanguard) const
{
    FighterLayout::Place(leftBoxes, isVanguard ? kVanguardBoxes : kRearBoxes);
    LhsBackStatus->SetActive(!isVanguard);
}

void GvcUIBtnObjects::ShowComboFailure()
{
    combo->SetActive(false);
    ComboFailure->SetActive(true);
    // The last fade left this at 0, so without the reset the next banner would be invisible.
    ComboFailure->GetOrAdd<AlphaGroup>().alpha = 1;
    Tween::FadeTo(ComboFailure, 0, kComboFailureTime).With(Ease::InQuint).OnComplete(this, [this] {
        ComboFailure->SetActive(false);
        combo->SetActive(true);
    });
}

void GvcUIBtnObjects::MessageOpen(const std::string& message)
{
    MessagePopup->SetPosition(messagePlace);
    BattleScreen::MessageOpen(message);
}

void GvcUIBtnObjects::ShowRowChange(const std::string& message)
{
    // MessageOpen puts the pop-up back in its usual place, so the lift has to come last. It holds
    // until the next MessageOpen.
    PositionChangeMessage(message);
    MessagePopup->SetPosition(messagePlace + kRowChangeLift);
}

void GvcUIBtnObjects::OnMessageClosed()
{
    MainInstance->IsAnimation = false;
}

double GvcUIBtnObjects::TimeLimit()
{
    // A context without "general" keeps the last limit known, or 0 if none has come yet.
    if (const JsonObject general = connector->context.GetObject("general")) {
        prevTimeLimit = general.GetNumber("time_limit");
    }
    return prevTimeLimit;
}

void GvcUIBtnObjects::allTimerManager()
{
    BattleScreen::allTimerManager();
    // The flag is shared with EnterStage, which raises it when it brings the enemies in itself, so
    // the entry is not repeated here. A negative appear time counts as 0: with -5 they come when
    // preTimer is down to 0, with 10 when it is down to 10.
    if (!MainInstance->IsEnemyAppeared && preTimer() <= std::max(BattleEnemyAppearTime, 0)) {
        MainInstance->IsEnemyAppeared = true;
        MainInstance->EnemyManager->EnemiesAppear();
    }
}
