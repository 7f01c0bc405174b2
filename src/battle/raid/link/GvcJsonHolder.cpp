/*
 * Loads a stage from the server, then keeps the scene in step with it. BootSync and RebootSync
 * fetch the whole stage, take it in through TakeStage and GetSceneData, and only then start the
 * polls of autoSync. Polls and the refreshes after commands meet in Apply, which replaces the
 * context, sorts the actions and passes them to the fighters and enemies. The stage action is
 * carried from reply to reply until TakeStage clears it.
 */
#include "battle/raid/link/GvcJsonHolder.h"

#include "battle/common/SetArtData.h"
#include "battle/raid/enemy/GvcEnemyManager.h"
#include "battle/raid/field/GvcFormation.h"
#include "battle/raid/link/GvcDeltas.h"
#include "battle/raid/screen/GvcMain.h"
#include "battle/raid/screen/GvcUIBtnObjects.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/data/Text.h"
#include "foundation/net/WWWClient.h"
#include "foundation/sound/SoundMapper.h"
#include "shell/Navigation.h"

#include <algorithm>
#include <fmt/format.h>

namespace {

/// A poll that falls this near to the end of the command lock makes way for the next command.
constexpr Seconds kNearCommand = 0.5s;
constexpr Seconds kPollPostponement = 1s;

/// Outlives the scene.
struct LastRaid {
    std::string BattleNumber;
};

} // namespace

void GvcJsonHolder::OnStart()
{
    battle_type = "gvc";
    uiObjects->DisableAllButtons();
    Start(BootSync());
}

Routine GvcJsonHolder::BootSync()
{
    co_await LoadSolRect();
    if (!TakeStage(co_await WWWClient::GetJson(Url("initialize_fact")))) {
        co_return;
    }
    if (IsFinished()) {
        MainClass->TransitionEnding();
        co_return;
    }
    GetSceneData();
    MainClass->Initialize();
    polling = Start(autoSync());
}

void GvcJsonHolder::Reboot(bool doStageTransition)
{
    // A call during a running reboot is dropped, along with its wish for a transition.
    if (!rebooting.IsRunning()) {
        rebooting = Start(RebootSync(doStageTransition));
    }
}

Routine GvcJsonHolder::RebootSync(bool doStageTransition)
{
    // Polling ends before the new stage is asked for, so that no poll brings the old stage's
    // actions into the loading. It starts again only after the stage has been entered, and not if
    // the raid is ending.
    polling.Stop();
    MainClass->LoadOn();
    if (!TakeStage(co_await WWWClient::GetJson(Url("initialize_fact")))) {
        co_return;
    }
    if (IsFinished()) {
        MoveToEndingPage();
        co_return;
    }
    GetSceneData();
    co_await MainClass->EnterStage(doStageTransition);
    if (!MainClass->IsEnding) {
        polling = Start(autoSync());
    }
}

bool GvcJsonHolder::TakeStage(const JsonObject& answer)
{
    if (!answer) {
        moveToMypage();
        return false;
    }
    commonData = answer.GetObject("commonData");
    context = answer.GetObject("afterContext");
    // Tested before completeness, so that a finished raid reaches its ending even when the answer
    // lacks stage data. The true given here leaves the stage's fields untouched, which is why both
    // callers ask IsFinished before they go on.
    if (IsFinished()) {
        return true;
    }
    if (!commonData || !IsComplete(context)) {
        Lumbra::Navigation::OpenPage(battle_type + '/');
        return false;
    }
    // A stage action left over from the old stage would void the new one's arts in Sort and keep
    // Apply from noticing a changed stage count.
    delta = deltaOfEnemy = deltaOfStage = {};
    gvc_data_id = ParseInt(context.GetString("gvc_data_id")).value_or(0);
    StageCount = context.GetString("stage_cnt");
    NoteBattleNumber(Service<LastRaid>().BattleNumber, context.GetString("battle_num"));
    return true;
}

void GvcJsonHolder::GetSceneData()
{
    if (const JsonArray jobs = commonData.GetArray("adjust_hp_bar_job_mst_id")) {
        adjustHpBar = jobs.Ints();
    }
    // A missing or zero interval keeps the present one, at first 5 s. Zero would leave autoSync
    // without a pause between polls.
    if (const Seconds interval = SecondsOr(commonData, "polling_interval_time", 0s);
        interval > 0s) {
        pollingTime = interval;
    }
    updateDelay = SecondsOr(commonData, "update_btn_wait_time", updateDelay);
    skillPopupWaitTime = SecondsOr(commonData, "skill_popup_wait_time", skillPopupWaitTime);
    GetBG(commonData.GetString("background_file"));

    GvcUIBtnObjects& screen = *uiObjects;
    screen.waitingTime = SecondsOr(commonData, "request_wait_time", screen.waitingTime);
    screen.starttime = commonData.Get("starttime").AsNumber();
    screen.Deck_change = commonData.Get("deck_change").AsNumber();
    screen.BattleWaitTime = commonData.GetInt("battle_wait_time");
    screen.BattleEnemyAppearTime = commonData.GetInt("battle_enemy_appear_time");
    screen.EnemySerif = commonData.GetString("enemy_serif");
    for (const char* cue : {"bgm", "bgm_climax"}) {
        Lumbra::SoundMapper::AddOrReplace(cue, commonData.GetObject("bgm_files").GetString(cue));
    }
}

std::string GvcJsonHolder::RefreshUrl(std::string_view afterAction) const
{
    // A poll passes no action and so leaves the parameter out, while "attack" adds
    // "&after_action=attack".
    return Url(fmt::format("refresh_fact?revision={}&gvc_data_id={}{}{}{}", Revision(), gvc_data_id,
                           afterAction.empty() ? "" : "&after_action=", afterAction, artInfo));
}

Routine GvcJsonHolder::autoSync()
{
    while (true) {
        const Transfer poll = co_await WWWClient::Get(RefreshUrl(""), OnFailure::Report);
        if (!poll.Error().empty()) {
            continue;
        }
        bool goesOn = true;
        Guarded([&] { goesOn = Apply(poll.Json(), Redraw::All); });
        if (!goesOn) {
            co_return;
        }
        co_await Wait(pollingTime);
        // With a lock of 5 s and the last refresh 4.7 s ago this gives -0.3 s, which is within 0.5
        // s, so the poll waits another second. At 4 s it gives -1 s and the poll goes out at once.
        const Seconds sinceUnlock = Time::RealNow() - lastSyncTime - uiObjects->waitingTime;
        if (std::chrono::abs(sinceUnlock) <= kNearCommand) {
            co_await Wait(kPollPostponement);
        }
    }
}

Task<JsonObject> GvcJsonHolder::RefreshAfter(std::string action)
{
    // A refresh without an action sends "0", which sets it apart from a poll. The time noted below
    // is that of the answer, and autoSync keeps its distance from it.
    const JsonObject answer =
        co_await WWWClient::GetJson(RefreshUrl(action.empty() ? "0" : action));
    lastSyncTime = Time::RealNow();
    co_return answer;
}

Routine GvcJsonHolder::syncStatus(std::string action)
{
    const JsonObject answer = co_await RefreshAfter(action);
    MainClass->LoadOff();
    Apply(answer, Redraw::All);
}

void GvcJsonHolder::ForceReload()
{
    MainClass->LoadOn();
    RefreshStatus();
}

bool GvcJsonHolder::Apply(const JsonObject& answer, Redraw redraw)
{
    if (!answer) {
        moveToMypage();
        return false;
    }
    // An answer without a context leaves the last one in force.
    if (const JsonObject next = answer.GetObject("afterContext")) {
        context = next;
    }
    GvcMain& main = *MainClass;
    // Comes before the sorting, so that no action of the last reply is played once the raid is
    // over.
    if (IsFinished()) {
        // Told by a command's refresh, the end stops the polls as well.
        polling.Stop();
        main.TransitionEnding();
        return false;
    }
    // The pending stage action goes in and comes out again unless this reply brings a newer one.
    const GvcDeltas actions = GvcDeltas::Sort(answer.GetArray("delta"), deltaOfStage);
    delta = actions.guild;
    deltaOfEnemy = actions.enemy;
    deltaOfStage = actions.stage;
    // The count has moved, say from "2" to "3", without a stage action to announce it, so the
    // stage is loaded without an entry. The false ends the calling poll loop; RebootSync starts a
    // new one.
    if (!deltaOfStage && context.GetString("stage_cnt") != StageCount && !main.IsTransitionMode) {
        Reboot(false);
        return false;
    }

    if (redraw == Redraw::All) {
        main.AutoRefresh();
        main.GetObject().Get<SetArtData>()->DataUpdate(context);
        // The fighters take their new places first: a box holds for whoever a blow is on now.
        main.formation->Update(context);
        main.formation->AwaitBlows(delta, deltaOfEnemy);
        if (const JsonObject penalty = context.GetObject("act_penalty");
            penalty.GetBoolean("is_act_penalty")) {
            main.ShiftPenaltyMode(penalty);
        }
    } else {
        main.FactCallbackRefresh();
    }
    // After an action of the guild, the enemies have their turn when its blow has landed.
    if (!delta && deltaOfEnemy) {
        main.EnemyManager->ActionByDelta(deltaOfEnemy);
    } else if (!delta) {
        // With no action on either side the enemies are only brought up to date. While a guild
        // action is set, they are told nothing here.
        main.EnemyManager->RefreshEnemiesStatus();
    }
    return true;
}

void GvcJsonHolder::MoveToEndingPage() const
{
    Lumbra::Navigation::LeaveForPage(battle_type + "/ending/");
}

void GvcJsonHolder::MoveToResultPage() const
{
    Lumbra::Navigation::LeaveForPage(battle_type + "/result/");
}
