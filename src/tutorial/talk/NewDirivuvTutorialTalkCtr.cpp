/*
 * Walks through the script step by step. NextTutorial performs a step's action, moves the
 * spotlight and then either shows talk, which waits for a tap, or lets the step run out by itself.
 * Both ways meet in tutorialCntUpAndNext, which moves the index and calls NextTutorial again.
 * isTapNext is the gate between them: taps count only once a talk step's time is over. OnStart
 * only fetches the closing address, so the first NextTutorial has to come from elsewhere.
 */
#include "tutorial/talk/NewDirivuvTutorialTalkCtr.h"

#include "campaign/field/MemberFigure.h"
#include "foundation/platform/ReceivedParameter.h"
#include "foundation/sound/Cue.h"
#include "shell/Navigation.h"
#include "tutorial/NewDirivuvTutorialManager.h"
#include "tutorial/field/NewDirivuvTutorialEnemyCtr.h"
#include "tutorial/field/NewDirivuvTutorialUnitCtr.h"
#include "tutorial/screen/NewDirivuvTutorialSkillBt.h"
#include "tutorial/talk/Spotlight.h"
#include "tutorial/talk/TalkBox.h"

namespace {

constexpr Seconds kQuestClearTime = 4.5s;
constexpr float kPantingSize = 16;
/// The corner of the gasp from his feet, in canvas units.
constexpr Vec2 kPantingPlace{-83, 110};
constexpr char kTapCue[] = "SE_CS_tap_001";

} // namespace

void NewDirivuvTutorialTalkCtr::OnStart()
{
    nextUrl = Lumbra::ReceivedParameter::Withdraw("next_url", "/tutorial/index");
    // Drops all leading slashes: "/tutorial/index" becomes "tutorial/index". If there is nothing
    // but slashes, the search gives npos and the erase leaves an empty string.
    nextUrl.erase(0, nextUrl.find_first_not_of('/'));
}

const NewDirivuvTutorialTalkData& NewDirivuvTutorialTalkCtr::CurrentStep() const
{
    return NewDirivuvTutorialTalkData::Script()[nowTutorialCnt];
}

void NewDirivuvTutorialTalkCtr::NextTutorial()
{
    const NewDirivuvTutorialTalkData& step = CurrentStep();
    // Shut before anything else happens, so that a tap cannot skip the new step while it plays.
    isTapNext = false;
    Perform(step.action);
    // A step with keepsFront leaves in front what an earlier step raised; otherwise that is
    // released before PointAt sets the new focus.
    if (!step.keepsFront) {
        spotlight->focusFrontReplaceRelease();
    }
    spotlight->PointAt(step.focus);

    if (step.IsTalk()) {
        talkBox->Show(step);
        After(step.animePlayTime, [this] { isTapNext = true; });
    } else {
        talkBox->SetActive(false);
        // The gate stays shut throughout such a step, so taps neither shorten it nor advance
        // twice.
        After(step.animePlayTime, [this] { tutorialCntUpAndNext(); });
    }
}

void NewDirivuvTutorialTalkCtr::tapWork()
{
    if (!isTapNext) {
        return;
    }
    // Has to come before the index moves on, as CurrentStep would then name the next step's focus.
    // Steps whose focus is not a skill start no timer.
    if (const auto skill = skillBts.find(CurrentStep().focus); skill != skillBts.end()) {
        skill->second->StartTimer();
    }
    Lumbra::Cue::PlaySE(kTapCue);
    tutorialCntUpAndNext();
}

void NewDirivuvTutorialTalkCtr::skillBtTapSePlay() const
{
    if (skillBts.contains(CurrentStep().focus)) {
        Lumbra::Cue::PlaySE(kTapCue);
    }
}

void NewDirivuvTutorialTalkCtr::varothAtkFull() const
{
    manager->VarothAttackFull();
}

void NewDirivuvTutorialTalkCtr::varothAtkNext() const
{
    manager->VarothAttackReady();
}

void NewDirivuvTutorialTalkCtr::varothAtkIconSelect() const
{
    manager->VarothAttackBusyouSelect();
}

void NewDirivuvTutorialTalkCtr::tutorialCntUpAndNext()
{
    // Keeps the index inside the script for CurrentStep. On the last step nothing more happens:
    // with 10 steps and index 9, 10 < 10 is false.
    if (nowTutorialCnt + 1 < NewDirivuvTutorialTalkData::Script().size()) {
        ++nowTutorialCnt;
        NextTutorial();
    }
}

void NewDirivuvTutorialTalkCtr::Perform(Tutorial::Action action)
{
    using enum Tutorial::Action;
    // Fetched for every action, even None, so the player's unit must exist before the first step.
    NewDirivuvTutorialUnitCtr& player = manager->Player();
    switch (action) {
    case None:
        break;
    case PlayerEnters:
        player.Enter();
        break;
    case FirstWave:
    case BossWave:
        manager->playNewWave(action == FirstWave ? 1 : 2);
        break;
    case AttackSoldier:
    case AttackBoss:
        // The target is read again when the blow lands, so it must not be switched until then.
        player.trgEnemy = action == AttackBoss ? manager->enemyBossUnit : manager->enemyZakoUnit;
        player.AttackNormal();
        break;
    case BossAttacks:
        manager->enemyBossUnit->AttackNormal();
        break;
    case PlayerPants:
        // He stands alone yet, so his gasp rises over his own head, clear of the boss's club.
        player.figure->PlaceBalloon(kPantingPlace);
        player.Say("はぁはぁ…", kPantingSize);
        break;
    case AlliesJoin:
        manager->AllAllyUnitFrmIN();
        break;
    case FillGauge:
        manager->VarothAttackFull();
        break;
    case OfferJointAttack:
        manager->VarothAttackReady();
        break;
    case OfferGenerals:
        manager->VarothAttackBusyouSelect();
        break;
    case JointAttack:
        manager->VarothAttackAnimeStart();
        break;
    case QuestClear:
        // Runs as a routine, so Perform returns at once while the banner stays up for
        // kQuestClearTime before the page changes.
        Start(ClearQuest());
        break;
    }
}

Routine NewDirivuvTutorialTalkCtr::ClearQuest()
{
    animeWin->SetActive(true);
    NewDirivuvTutorialManager::StopBGM();
    Lumbra::Cue::PlaySE("SE_CS_QuestClearAnim");
    co_await Wait(kQuestClearTime);
    Lumbra::Navigation::OpenPage(nextUrl);
}
