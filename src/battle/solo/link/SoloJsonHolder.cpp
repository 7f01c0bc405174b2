/*
 * Boots the battle scene, then polls the server in a loop while the player's commands run as
 * coroutines beside it. Boot goes from getSoloData through BootSync to autoSync, each awaiting the
 * next. A command sends its request, shows a refusal if there is one, and in most cases then has
 * syncStatus fetch the new context and steps. Polls and commands share the context and the step
 * queue, so each request for a state takes a number from statesAsked, which is handed to MainClass
 * when the context arrives.
 */
#include "battle/solo/link/SoloJsonHolder.h"

#include "battle/common/screen/SkillPanel.h"
#include "battle/solo/screen/SoloBtnReceiver.h"
#include "battle/solo/screen/SoloMain.h"
#include "battle/solo/screen/SoloOmikujiManager.h"
#include "engine/data/Text.h"
#include "foundation/content/SavedPictures.h"
#include "foundation/defines/GlobalDefine.h"
#include "foundation/net/WWWClient.h"
#include "foundation/sound/SoundMapper.h"
#include "foundation/util/StringUtil.h"
#include "shell/Navigation.h"

#include <fmt/format.h>

#include <algorithm>

using namespace Lumbra;

namespace {

// The order of the tests matters: the end of the battle outranks the rage, so a context with both
// is_win and is_incensed gives Won, and IsOver holds.
SoloStatus StatusOf(const JsonObject& context)
{
    if (context.GetBoolean("is_win")) {
        return SoloStatus::Won;
    }
    if (context.GetBoolean("is_lose")) {
        return SoloStatus::Lost;
    }
    return context.GetBoolean("is_incensed") ? SoloStatus::Enraged : SoloStatus::Running;
}

} // namespace

void SoloJsonHolder::OnStart()
{
    battle_type = "solo";
    keepsComboCutins = false;
    Start(getSoloData());
}

Routine SoloJsonHolder::getSoloData()
{
    const JsonObject answer = co_await WWWClient::GetJson(Url("get_main_view_json_params"));
    sceneData = answer.GetObject("result");
    if (!sceneData || !answer.GetString("error").empty()) {
        moveToDispatchPage();
        co_return;
    }
    // FactUrl appends this to every request it builds, so it has to be set before BootSync asks
    // for the first state.
    battle_num_and_solo_id = fmt::format("battle_num={}&solo_data_id={}",
                                         PercentEncode(sceneData.GetString("battle_num")),
                                         PercentEncode(sceneData.GetString("solo_data_id")));
    // Stays Running throughout the boot, because BootSync takes only the context. The first poll
    // that is answered sets the status from the server.
    battle_status = SoloStatus::Running;
    adjustHpBar = sceneData.GetArray("adjust_hp_bar_job_mst_id").Ints();
    pollingTime = SecondsOr(sceneData, "polling_interval_time", pollingTime);
    updateDelay = SecondsOr(sceneData, "update_btn_wait_time", updateDelay);
    skillPopupWaitTime = SecondsOr(sceneData, "skill_popup_wait_time", skillPopupWaitTime);
    resultBtnDelayTime = SecondsOr(sceneData, "result_btn_delay_time", resultBtnDelayTime);
    GetBG(sceneData.GetString("background_file"), kBackgroundPivot);
    for (const char* cue : {"solo_bgm", "solo_bgm_win", "solo_bgm_lose"}) {
        SoundMapper::AddOrReplace(cue, sceneData.GetObject("sound_files").GetString(cue));
    }
    SoloMain::UpdateBGM();
    co_await BootSync();
}

Routine SoloJsonHolder::BootSync()
{
    co_await LoadSolRect();
    // Each stage runs only if the one before it brought something, so the single test of the
    // context further down catches a failure in any of them.
    if (!SolRectList().empty()) {
        const Transfer table =
            co_await WWWClient::Get(GlobalDefine::CreateConnectionUrl("js/util/enemy_rect.json"));
        enemyRectData = JsonArray::Parse(table.Text());
    }
    if (enemyRectData) {
        const int asked = ++statesAsked;
        TakeContext(co_await WWWClient::GetJson(FactUrl("refresh_fact")), asked);
    }
    if (!context) {
        moveToDispatchPage();
        co_return;
    }
    MainClass->Initialize();
    co_await autoSync();
}

Routine SoloJsonHolder::autoSync()
{
    while (true) {
        // Counted and copied before the wait: commands can raise statesAsked while the poll is
        // out, and its answer must keep the number it was asked under.
        const int asked = ++statesAsked;
        const Transfer poll = co_await WWWClient::Get(RefreshUrl(), OnFailure::Report);
        if (!poll.Error().empty()) {
            continue;
        }
        const JsonObject answer = poll.Json();
        if (!answer) {
            moveToDispatchPage();
            co_return;
        }
        Guarded([&] {
            TakeWholeState(answer, asked);
            // Units get their chance at the front step before the skip below. If one takes it, the
            // queue is busy and the skip drops nothing.
            MainClass->ExeActionSpliter();
            if (answer.GetArray("delta").IsEmpty()) {
                // Everybody is on the field by now, so what is still offered is nobody's.
                SkipStep();
            }
            MainClass->AutoRefresh();
        });
        co_await Wait(pollingTime);
    }
}

Routine SoloJsonHolder::syncStatus(bool isAction)
{
    const int asked = ++statesAsked;
    // The {:d} writes the flag as 1 or 0, where a plain {} would write true or false.
    const JsonObject answer = co_await WWWClient::GetJson(
        FactUrl("refresh_fact", fmt::format("{}after_action={:d}&", RevisionQuery(), isAction)));
    if (!answer) {
        moveToDispatchPage();
        co_return;
    }
    // Takes the context alone, not the whole state: battle_status and newly joined players are
    // left to the next poll or refill.
    TakeContext(answer, asked);
    if (const JsonArray next = answer.GetArray("delta")) {
        steps.Replace(next);
    }
    MainClass->ExeActionSpliter();
    MainClass->AutoRefresh();
}

void SoloJsonHolder::TakeContext(const JsonObject& answer, int asked)
{
    if (const JsonObject next = answer.GetObject("afterContext")) {
        context = next;
        MainClass->StateCame(asked);
    }
}

void SoloJsonHolder::TakeWholeState(const JsonObject& answer, int asked)
{
    TakeContext(answer, asked);
    // Players who have just joined are placed before the new steps are queued, so that a step
    // naming one of them can find its unit.
    MainClass->formation.updateAssistState(*MainClass);
    // Read before the new status is stored, so the awaited answers are dropped once, on the change
    // to a finished battle, and not again by each later poll.
    const bool wasOver = IsOver();
    battle_status = StatusOf(context);
    // What is asked after the end, as a reload, is the end's own.
    if (IsOver() && !wasOver) {
        DropAwaitedAnswers(MainClass->loading);
    }
    // An empty delta must not reach Replace, which would clear the steps that still wait.
    if (const JsonArray next = answer.GetArray("delta"); !next.IsEmpty()) {
        steps.Replace(next);
    }
}

void SoloJsonHolder::spliceDelta()
{
    steps.EndStep();
    MainClass->ExeActionSpliter();
}

void SoloJsonHolder::SkipStep()
{
    steps.PassOver();
    MainClass->ExeActionSpliter();
}

Routine SoloJsonHolder::AttackFact()
{
    const JsonObject answer = co_await WWWClient::GetJson(FactUrl("attack_fact"));
    if (!answer) {
        MoveToResult();
        co_return;
    }
    ShowRefusal(answer);
    co_await syncStatus(true);
}

// The id is taken by value so that it lives in the coroutine's frame. It is used again after each
// wait, when the caller's string may be gone.
Routine SoloJsonHolder::SkillFact(std::string cardDataId)
{
    // Until the answer, the polls still list the card: it is not dealt again.
    uiManager->skillPanel->AwaitAnswer(cardDataId);
    const JsonObject answer =
        co_await WWWClient::GetJson(FactUrl("skill_fact", "id=" + PercentEncode(cardDataId) + '&'));
    if (!answer) {
        MoveToResult();
        co_return;
    }
    SkillPanel& hand = *uiManager->skillPanel;
    if (ShowRefusal(answer)) {
        hand.ButtonOnInSkill(0s);
    } else if (const auto awaited = std::ranges::find(hand.unansweredCards, cardDataId,
                                                      &CardHand::Unanswered::cardDataId);
               awaited != hand.unansweredCards.end()) {
        MainClass->ShowSpent(awaited->cost);
    }
    // Comes after the search above, which needs the card to be still among the unanswered ones to
    // read its cost.
    hand.Answered(cardDataId);
    co_await syncStatus(true);
}

Routine SoloJsonHolder::cardRefillFact()
{
    // Built before the charge is sent, so the later refresh asks from the revision held at this
    // moment. A poll answered in between cannot change the address.
    const std::string refreshUrl = RefreshUrl();
    const JsonObject charge = co_await WWWClient::GetJson(FactUrl("charge_fact"));
    const int asked = ++statesAsked;
    const JsonObject answer = co_await WWWClient::GetJson(refreshUrl);
    if (!charge || !answer) {
        moveToDispatchPage();
        co_return;
    }
    ShowRefusal(charge);
    TakeWholeState(answer, asked);
    // With a delta, TakeWholeState has just refilled the queue, so of three new steps two are
    // left. DropFirst works even while a step is playing, when PassOver would leave the refill at
    // the front.
    if (answer.GetArray("delta").IsEmpty()) {
        steps.PassOver();
    } else {
        // The first step is the refill itself, which is not played.
        steps.DropFirst();
    }
    MainClass->ExeActionSpliter();
    MainClass->AutoRefresh();
}

Routine SoloJsonHolder::SurrenderFact()
{
    ShowRefusal(co_await WWWClient::GetJson(FactUrl("surrender_fact")));
    co_await syncStatus(true);
}

Routine SoloJsonHolder::recoverFact()
{
    if (const JsonObject answer = co_await WWWClient::GetJson(FactUrl("recovery_fact"))) {
        ShowRefusal(answer);
        co_await syncStatus(true);
    }
}

Routine SoloJsonHolder::getOmikujiInfo()
{
    const JsonObject info = co_await WWWClient::GetJson(FactUrl("solo_fortune_info"));
    uiManager->fortunes->OmikujiCount(info);
}

Routine SoloJsonHolder::SpRecoverFact()
{
    const JsonObject answer = co_await WWWClient::GetJson(FactUrl("solo_fortune_fact"));
    if (!answer) {
        co_return;
    }
    if (!ShowRefusal(answer)) {
        MainClass->SPIncrease(answer.GetInt("gvg_sp"));
        uiManager->fortunes->OmikujiImgSet(answer);
    }
    co_await syncStatus(false);
}

Routine SoloJsonHolder::ForceReload()
{
    MainClass->loading.LoadingIcon->SetActive(true);
    co_await syncStatus(false);
    MainClass->loading.SetShown(false);
}

bool SoloJsonHolder::GetSolImg(const std::string& job_no)
{
    return bool(Lumbra::SavedPictures::Read(
                    StringUtil::CombinePath({"client_files", "job", job_no + ".png"}))
                    .texture);
}

void SoloJsonHolder::GetSituation(AnswerHandler onComplete)
{
    StartOnce(kHistoryRequest,
              Ask("battle_history/?" + battle_num_and_solo_id + "&is_newline_chg=1",
                  std::move(onComplete)));
}

void SoloJsonHolder::moveToDispatchPage()
{
    Navigation::LeaveForPage("solo/");
}

void SoloJsonHolder::MoveToResult()
{
    Navigation::LeaveForPage("solo/?is_battle_retry=1");
}

bool SoloJsonHolder::ShowRefusal(const JsonObject& answer) const
{
    if (answer.GetString("error").empty()) {
        return false;
    }
    uiManager->ShowError(answer.GetString("error"));
    return true;
}

// With "skill_fact" and "id=7&", a battle_num of 3 and a solo_data_id of 9, Url receives
// "skill_fact?id=7&battle_num=3&solo_data_id=9".
std::string SoloJsonHolder::FactUrl(std::string_view name, std::string_view query) const
{
    return Url(fmt::format("{}?{}{}", name, query, battle_num_and_solo_id));
}
