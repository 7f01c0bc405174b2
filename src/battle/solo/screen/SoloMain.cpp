/*
 * Brings the link's context onto the screen and hands the battle's steps to the units that play
 * them. Initialize draws the first state; after that AutoRefresh, SPIncrease and afterCare just
 * ask for a redraw, which OnUpdate carries out when no step is busy or afterCare has allowed it
 * early. SP is kept twice: sp decides at once which cards are usable, while shownSp is what the
 * gauge displays and may lag behind. A ceiling holds the gauge down after a skill until a newer
 * state arrives.
 */
#include "battle/solo/screen/SoloMain.h"

#include "battle/common/screen/SkillPanel.h"
#include "battle/solo/link/SoloJsonHolder.h"
#include "battle/solo/screen/SoloBtnReceiver.h"
#include "engine/core/Time.h"
#include "foundation/defines/GlobalDefine.h"
#include "foundation/defines/TipsDataStore.h"
#include "foundation/platform/ReceivedParameter.h"
#include "foundation/sound/Cue.h"
#include "foundation/sound/SoundManager.h"
#include "shell/Navigation.h"

#include <algorithm>

using namespace Lumbra;

namespace {

constexpr Seconds kCoverTime = 0.5s;

} // namespace

void SoloMain::OnStart()
{
    Time::SetTargetFrameRate(GlobalDefine::BATTLE_SCENE_TARGET_FRAME_RATE);
    SoundManager::Instance().SetupAudioListener();
    doorType = ReceivedParameter::Take().GetInt("door_status");
    Navigation::PushCurrentScene();
    loading.LoadingTipsText->SetText(TipsDataStore::GetTips(TipsDataStore::ETipsTypes::Solo));
    // Status 0 gives the regular box and any other value the golden one, so exactly one shows. The
    // victory's doors are chosen by the same value.
    regularBox->SetActive(doorType == 0);
    goldenBox->SetActive(doorType != 0);
}

void SoloMain::OnUpdate()
{
    Navigation::GoBackOnBackKey();
    // The request stays set while a step plays, so several requests made meanwhile end in one
    // redraw.
    if (needsRedraw && (mayRedrawNow || !AllData->steps.IsBusy())) {
        needsRedraw = false;
        playerStatus();
    }
}

// Needs a filled context, since the player, the names and the units are read from it here.
void SoloMain::Initialize()
{
    const JsonObject status = AllData->context.GetObject("status");
    playerID = status.GetObject("player").GetInt("uid");
    formation.vangurardSet(*this);
    uiManager->ShowStage(AllData->context);
    uiManager->UIPositionSet(status.GetObject("player").GetInt("position"));
    // Draws directly, without the wait in OnUpdate, so the status is in place before the cover
    // lifts. AutoRefresh then sets the points and the hand.
    playerStatus();
    AutoRefresh();
    After(kCoverTime, [this] {
        DisableTapGuard();
        loading.SetShown(false);
    });
}

void SoloMain::forceUnitsToUpdateSelf() const
{
    for (const Ref<SoloActionSpliter>& unit : formation.Units()) {
        unit->MyState();
    }
}

// Offers the waiting step to the units in order, and the first that accepts it plays it. The field
// is brought up to the context only when no step is left busy.
void SoloMain::ExeActionSpliter()
{
    StepQueue& steps = AllData->steps;
    const std::vector<Ref<SoloActionSpliter>> units = formation.Units();
    if (const JsonObject step = steps.Offered()) {
        const auto actor =
            std::ranges::find_if(units, [&](const auto& unit) { return unit->TakesStep(step); });
        if (actor != units.end()) {
            // Reached only with an actor, so a step that no unit claims is left in the queue.
            steps.Take();
            // Withdraws the leave that afterCare gave for an earlier step; the redraw waits for
            // this one again.
            mayRedrawNow = false;
            (*actor)->deltaAnalyze(step);
        }
    }
    // The context may already hold the outcome of the step being played, so updating the units now
    // would show it too early.
    if (steps.IsBusy()) {
        return;
    }
    forceUnitsToUpdateSelf();
    for (const Ref<SoloMonster>& monster : formation.RhsUserList) {
        monster->rhsDeadOrAlive();
    }
    // The emptiness check guards front(), as a win may be reported with no monster on the list.
    if (AllData->context.GetBoolean("is_win") && !formation.RhsUserList.empty()) {
        formation.RhsUserList.front()->Vanish();
    }
}

void SoloMain::AutoRefresh()
{
    needsRedraw = true;
    // The cards are judged by this context's points at once, though the gauge waits for the blow.
    sp = uiManager->skillPanel->SpLeft(AllData->context, "solo_sp");
    cardReset();
    // A skill's cost is paid as its cut-in plays: only what a step that plays brings waits for it.
    if (AllData->steps.Playing() == 0) {
        // While a step plays, the gauge is left to the redraw that follows it.
        ShowSp();
    }
    uiManager->ShowBadges(AllData->context);
}

void SoloMain::SPIncrease(int in_sp)
{
    sp = in_sp;
    // The cards are judged by the new points right away, but the gauge follows at the next redraw
    // and takes its number from the context, not from this argument.
    needsRedraw = true;
    cardReset();
}

// Lets the redraw through even while the queue is busy. The leave lasts until ExeActionSpliter
// takes the next step.
void SoloMain::afterCare()
{
    mayRedrawNow = true;
    needsRedraw = true;
}

void SoloMain::EnableTapGuard() const
{
    if (uiManager->tapGuard) {
        uiManager->tapGuard->SetActive(true);
    }
}

void SoloMain::DisableTapGuard() const
{
    if (uiManager->tapGuard) {
        uiManager->tapGuard->SetActive(false);
    }
}

void SoloMain::initDeadMode()
{
    IsNormalMode = false;
    IsDeadMode = true;
    DeadPac->SetActive(true);
    uiManager->DeadStatusSet(true);
}

void SoloMain::toNormalMode()
{
    IsNormalMode = true;
    IsSiegeMode = false;
    IsDeadMode = false;
    DeadPac->SetActive(false);
}

void SoloMain::cardReset() const
{
    // Once the battle is left behind its hand is put away, and no picture of it is fetched.
    if (uiManager->HasSeenTheEnd()) {
        return;
    }
    SkillPanel& hand = *uiManager->skillPanel;
    if (const JsonObject deck = AllData->context.GetObject("deck")) {
        const JsonArray cards = deck.GetArray("card_list");
        // While a played card is unanswered the deck may still list it, so the hand is told to
        // hold it back.
        hand.Fill(cards, {.holdsBackUsedCard = !hand.unansweredCards.empty()});
        hand.OfferRefill(cards.IsEmpty(), false);
    }
    // Runs even when the context has no deck: the hand then keeps its cards and just their
    // usability is judged anew.
    hand.ShowUsable(sp);
}

void SoloMain::playerStatus()
{
    const JsonObject status = AllData->context.GetObject("status");
    const JsonObject player = status.GetObject("player");
    const int hp = player.GetInt("hp");

    SoloBtnReceiver& screen = *uiManager;
    screen.hpMeter.ShowMax(player.GetInt("hp_max"));
    screen.SetHP(Ratio(hp, player.GetInt("hp_max")), hp);
    ShowSp();
    const JsonObject vanguard = status.GetObject("vanguard");
    for (const char* power : {"attack", "defence"}) {
        // The first value other than 0 is kept for the whole battle. If attack starts as 1200, a
        // later default of 1500 is ignored, and reinforcements are shown against 1200.
        if (basePower.GetInt(power) == 0) {
            basePower.Set(power, vanguard.GetObject("default_status").Get(power));
        }
    }
    screen.SetBattlePower(
        {{"default_status", basePower}, {"reinforced", vanguard.Get("reinforced")}});

    const bool isVanguard = player.GetInt("position") == BattleScreen::kVanguard;
    // Once the battle is over there is nothing left to recover for: the row comes back, its
    // commands taken away, beside the way to the result.
    const bool offersRecovery = hp == 0 && !screen.HasSeenTheEnd();
    // Compares with what is showing now, so the rows are swapped on a change and not on each
    // redraw.
    if (offersRecovery && !screen.HpRefill->IsActive()) {
        screen.DispHpRecover(isVanguard);
    } else if (!offersRecovery && screen.HpRefill->IsActive()) {
        screen.HideHpRecover(isVanguard);
    }
}

void SoloMain::ShowSp()
{
    const int points = AllData->context.GetObject("status").GetObject("player").GetInt("solo_sp");
    // With a ceiling of 30, a context of 50 shows 30 and a context of 20 shows 20: an old state
    // cannot raise the gauge, but a lower one still counts.
    ShowSp(spentCeiling ? std::min(points, *spentCeiling) : points);
}

void SoloMain::ShowSp(int points)
{
    const int most = AllData->context.GetObject("status").GetObject("player").GetInt("sp_max");
    uiManager->spMeter.ShowMax(most);
    uiManager->SetSP(Ratio(points, most), points);
    // Remembered because ShowSpent subtracts from what the gauge shows, not from the context.
    shownSp = points;
}

void SoloMain::ShowSpent(int cost)
{
    // Showing 50 and spending 20 gives a ceiling of 30; another 20 straight after gives 10. A cost
    // above what is shown stops at 0.
    spentCeiling = std::max(shownSp - cost, 0);
    statesAskedBefore = AllData->statesAsked;
    ShowSp(*spentCeiling);
}

void SoloMain::StateCame(int asked)
{
    // An answer to a request made before the spending may not know of it. If 7 states had been
    // asked for by then, answer 7 keeps the ceiling and answer 8 lifts it. The gauge itself
    // changes at the next ShowSp.
    if (asked > statesAskedBefore) {
        spentCeiling.reset();
    }
}

void SoloMain::UpdateBGM()
{
    // Starts the battle's music only if some music has been played before; with no name on record
    // it stays silent.
    const bool hasHadMusic = !SoundManager::Instance().LastPlayedBackNameOfBGM().empty();
    if (hasHadMusic) {
        Cue::PlayBGM("solo_bgm");
    }
}
