// The controller's stage change, ending and action penalty.

#include "battle/common/screen/Countdown.h"
#include "battle/raid/enemy/GvcBossHpGage.h"
#include "battle/raid/enemy/GvcEnemyManager.h"
#include "battle/raid/field/GvcFormation.h"
#include "battle/raid/link/GvcJsonHolder.h"
#include "battle/raid/screen/GvcMain.h"
#include "battle/raid/screen/GvcPenaltyPopup.h"
#include "battle/raid/screen/GvcSwitchNextStage.h"
#include "battle/raid/screen/GvcUIBtnObjects.h"

namespace {

constexpr Seconds kBossExitTime = 3s;
constexpr Seconds kJumpTime = 0.5s;
constexpr Seconds kCutinTime = 1.5s;
constexpr Seconds kVictoryTime = 4s;

} // namespace

bool GvcMain::BeginTransition()
{
    if (std::exchange(IsTransitionMode, true)) {
        return false;
    }
    IsAnimation = true;
    EnemyManager->Rout();
    uiObjects->CloseWindows();
    uiObjects->StatusScreen->SetActive(false);
    uiObjects->DisableAllButtons();
    EnemyManager->BossHpGage->DisableArtButtons();
    return true;
}

void GvcMain::TransitionNextStage(Seconds wait)
{
    if (BeginTransition()) {
        Start(ChangeStage(
            wait, AllData->deltaOfStage.GetInt("next_stage_cnt", SwitchNextStage->NextStageNum)));
    }
}

Routine GvcMain::ChangeStage(Seconds wait, int nextStage)
{
    co_await Wait(wait);
    EnemyManager->DismissBoss();
    co_await Wait(kBossExitTime);
    if (!AllData->commonData.GetBoolean("do_not_chase")) {
        formation->PlayOnAll("job_gvc_nextstage_jump");
    }
    co_await Wait(kJumpTime);
    SwitchNextStage->NextStageNum = nextStage;
    SwitchNextStage->ShowCutin(AllData->commonData.GetBoolean("is_collabo"));
    co_await Wait(kCutinTime);
    AllData->Reboot(true);
}

Routine GvcMain::EnterStage(bool doStageTransition)
{
    SetUpStage();
    co_await Until([this] { return EnemyManager->IsLoadedEnemies; });
    LoadOff();
    formation->RefreshFighters();
    if (doStageTransition) {
        EnemyManager->UntilEnemiesAppear();
        SwitchNextStage->ShowCutout();
        IsEnemyAppeared = true;
        EnemyManager->EnemiesAppear();
        co_await Wait(EnemyManager->EntryTime());
    }
    if (IsEnding) {
        co_return;
    }
    uiObjects->EnableAllButtons();
    EnemyManager->BossHpGage->EnableArtButtons();
    IsTransitionMode = false;
}

void GvcMain::TransitionEnding()
{
    // During a stage change the end waits for the next stage's answer, which tells it again and
    // leads to the ending page: that answer is not dropped.
    if (BeginTransition()) {
        BattleLink::DropAwaitedAnswers(loading);
        IsEnding = true;
        // The lock takes their openers away for good; what is open would still send.
        uiObjects->CloseMessageWindows();
        Start(End());
    }
}

Routine GvcMain::End()
{
    if (AllData->context.GetInt("battle_result") == BATTLE_RESULT_VICTORY) {
        EnemyManager->DismissBoss();
        co_await Wait(kVictoryTime);
    }
    AllData->MoveToEndingPage();
}

void GvcMain::ShiftPenaltyMode(const JsonObject& penalty)
{
    // With a clock ahead of the server's, a penalty is still reported after it has been served.
    const std::int64_t endSecond = ToInt64(penalty.GetNumber("enable_time"));
    if (IsPenaltyMode || endSecond == servedPenalty) {
        return;
    }
    IsPenaltyMode = true;
    servedPenalty = endSecond;
    uiObjects->CloseWindows();
    AllData->RefreshStatus();
    formation->StandStill();
    Start(Penalty(endSecond, penalty.GetString("message")));
}

Routine GvcMain::Penalty(std::int64_t endSecond, std::string message)
{
    uiObjects->DisableActionButtons();
    EnemyManager->BossHpGage->DisableArtButtons();
    uiObjects->PenaltyPopup->Show(message);
    while (Countdown::Until(static_cast<double>(endSecond) * 1000) > 0) {
        co_await Wait(1s);
        uiObjects->DisableActionButtons();
    }
    uiObjects->PenaltyPopup->Hide();
    // A stage change gives the buttons back when it ends, and the ending never does.
    if (!IsTransitionMode) {
        uiObjects->EnableActionButtons();
        EnemyManager->BossHpGage->EnableArtButtons();
    }
    IsPenaltyMode = false;
}
