/*
 * Connects the duel to its server: it loads the first context, polls for later ones and sends the
 * player's commands. OnStart runs BootSync, which hands the first context to PVMain and then stays
 * in the polling loop until Take reports that the scene is leaving. Attacks, skills, arts,
 * recoveries and the cannon go through Send, which shows a refusal and starts syncStatus whether
 * or not there was one. Polled and refreshed answers pass through Take, which updates the shared
 * context and delta before PVMain is told to read them.
 */
#include "battle/pvp/link/PVJsonHolder.h"

#include "battle/pvp/screen/PVBtnReceiver.h"
#include "battle/pvp/screen/PVMain.h"
#include "battle/pvp/screen/PVPanels.h"
#include "engine/data/Text.h"
#include "fortune/OmikujiManager.h"
#include "foundation/defines/GlobalDefine.h"
#include "foundation/net/WWWClient.h"
#include "shell/Navigation.h"

using Lumbra::GlobalDefine;

namespace {

constexpr float kFortunePixelsPerUnit = 400;
constexpr Vec2 kFortuneCut{500, 290};

} // namespace

void PVJsonHolder::OnStart()
{
    battle_type = "pvp";
    cutsFixedSizes = true;
    Start(BootSync());
}

// Initialize reads the link's context, so Take has to store the first answer before it is called.
// GetObject has already unwrapped afterContext for the null check, and it is wrapped again to fit
// Take.
Routine PVJsonHolder::BootSync()
{
    co_await LoadSolRect();
    const JsonObject first =
        (co_await WWWClient::GetJson(Url("refresh_fact"))).GetObject("afterContext");
    if (!first) {
        moveToMypage();
    } else if (Take({{"afterContext", first}}, Pending::Cleared)) {
        MainClass->Initialize();
        co_await autoSync();
    }
}

// Without a result this routine changes nothing, and the waits keep the values they had. The HP
// bar jobs are stored before setHPBar is called, since PVMain reads them back from adjustHpBar.
Routine PVJsonHolder::sceneDataReceiver()
{
    const JsonObject data =
        (co_await WWWClient::GetJson(Url("get_main_view_json_params"))).GetObject("result");
    if (!data) {
        co_return;
    }
    adjustHpBar = data.GetArray("adjust_hp_bar_job_mst_id").Ints();
    pollingTime = SecondsOr(data, "polling_interval_time", pollingTime);
    updateDelay = SecondsOr(data, "update_btn_wait_time", updateDelay);
    skillPopupWaitTime = SecondsOr(data, "skill_popup_wait_time", skillPopupWaitTime);
    uiManager->waitingTime = SecondsOr(data, "request_wait_time", uiManager->waitingTime);
    GetBG(data.GetString("background_file"));
    MainClass->setHPBar();
    MapMusic(data);
    PVMain::UpdateBGM();
}

// The wait stands at the end of the loop, so the first poll goes out right after Initialize.
// pollingTime is read again in each round, which lets a value from sceneDataReceiver take effect
// while the loop runs.
Routine PVJsonHolder::autoSync()
{
    while (true) {
        const Transfer poll =
            co_await WWWClient::Get(Url("refresh_fact?revision=" + Revision()), OnFailure::Report);
        if (!poll.Error().empty()) {
            continue;
        }
        if (!Take(poll.Json(), Pending::Cleared)) {
            co_return;
        }
        Guarded([this] { MainClass->AutoRefresh(); });
        co_await Wait(pollingTime);
    }
}

// The icon goes off before the answer is judged, so it also disappears when Take makes the scene
// leave. Pending::Kept is needed here: a refresh that brings no action must not wipe one that an
// earlier answer left in delta.
Routine PVJsonHolder::syncStatus(bool isAction)
{
    const JsonObject answer = co_await WWWClient::GetJson(
        Url("refresh_fact?revision=" + Revision() + "&after_action=" + (isAction ? "1" : "0")));
    MainClass->LoadOff();
    if (Take(answer, Pending::Kept)) {
        MainClass->AutoRefresh();
    }
}

bool PVJsonHolder::Take(const JsonObject& answer, Pending pending)
{
    if (!answer) {
        moveToMypage();
        return false;
    }
    // An answer without afterContext leaves the last context in force, and the check for a
    // finished battle then runs on that one.
    if (const JsonObject next = answer.GetObject("afterContext")) {
        context = next;
    }
    if (context.GetBoolean("is_battle_finished")) {
        Lumbra::Navigation::LeaveForPage(battle_type + '/');
        return false;
    }
    if (!TakeFirstAction(answer) && pending == Pending::Cleared) {
        delta = {};
    }
    return true;
}

void PVJsonHolder::ForceReload()
{
    MainClass->LoadOn();
    Start(syncStatus(false));
}

bool PVJsonHolder::ShowRefusal(const JsonObject& answer) const
{
    const std::string error = answer.GetString("error");
    if (!error.empty()) {
        uiManager->ErrorPopUpOpen(error);
    }
    return !error.empty();
}

// The coroutine owns its url, because a reference to a caller's temporary could dangle once it
// suspends. The result is given when the command has been answered; the refresh started here runs
// on by itself, so a caller can't rely on the new context yet.
Task<bool> PVJsonHolder::Send(std::string url, Wheel wheel)
{
    if (wheel == Wheel::Shown) {
        MainClass->LoadOn();
    }
    const bool isRefused = ShowRefusal(co_await WWWClient::GetJson(url));
    if (isRefused && wheel == Wheel::Shown) {
        MainClass->LoadOff();
    }
    Start(syncStatus(true));
    co_return isRefused;
}

void PVJsonHolder::AttackActionReceiver(std::string_view type)
{
    if (type == "attack") {
        Start(Send(Url("attack_fact"), Wheel::Shown));
    } else if (type == "siege_attack") {
        Start(Send(GlobalDefine::CreateConnectionUrl("gvg/attack_siege_fact"), Wheel::Shown));
    }
}

Routine PVJsonHolder::SkillFact(std::string skillNo)
{
    // Until the answer, the context still lists the card: it is not dealt again.
    uiManager->skillPanel->AwaitAnswer(skillNo);
    const bool isRefused =
        co_await Send(Url("skill_fact?id=" + PercentEncode(skillNo)), Wheel::Shown);
    if (isRefused) {
        uiManager->skillPanel->ButtonOnInSkill(0s);
    }
    uiManager->skillPanel->Answered(skillNo);
}

// kArtCommand is both the request's path and the key given to StartOnce. PVArtPanel::IsArtAwaited
// asks about the same key, so the two must stay equal.
void PVJsonHolder::ArtActionReceiver(const std::string& artId)
{
    StartOnce(kArtCommand, Send(Url(std::string(kArtCommand) + "?art_id=" + PercentEncode(artId)),
                                Wheel::Unused));
}

void PVJsonHolder::HPrecoverReceiver()
{
    Start(Send(Url("recovery_fact"), Wheel::Shown));
}

void PVJsonHolder::HPDeadRecoverReceiver()
{
    Start(Send(Url("recovery_siege_fact"), Wheel::Shown));
}

void PVJsonHolder::CannonReceiver()
{
    Start(Send(GlobalDefine::CreateConnectionUrl("gvg/cannon_fact"), Wheel::Unused));
}

// Both requests are awaited before either answer is judged. After a refusal the refreshed context
// is still taken, and FactCallbackRefresh deals the cards without following the arts.
Routine PVJsonHolder::cardRefillFact()
{
    const JsonObject charge = co_await WWWClient::GetJson(Url("charge_fact"));
    const JsonObject answer = co_await WWWClient::GetJson(Url("refresh_fact"));
    if (!charge) {
        moveToMypage();
        co_return;
    }
    ShowRefusal(charge);
    if (Take(answer, Pending::Cleared)) {
        MainClass->FactCallbackRefresh();
    }
}

void PVJsonHolder::NotifyToMemberReceiver()
{
    StartOnce(kCallCommand,
              CallMembers(uiManager, "軍団員へ合戦参加をお願いする\nプッシュ通信を送信しました。",
                          PostAnswer::AnyButError));
}

void PVJsonHolder::SendText(const std::string& text, PostHandler onChat)
{
    // The server expects the chat to be read twice after a post, refused or not, and the list
    // then shows what it kept.
    StartOnce(kChatCommand,
              PostChat(uiManager, text, PostAnswer::AnyButError, [this, onChat](bool taken) {
                  RecieveText({});
                  RecieveText([onChat, taken](const JsonObject& chat) { onChat(taken, chat); });
              }));
}

void PVJsonHolder::RecieveText(AnswerHandler onChat)
{
    Start(Ask("chat_log", std::move(onChat)));
}

void PVJsonHolder::GetSituation(AnswerHandler onHistory)
{
    Start(Ask("battle_history/?is_newline_chg=1", std::move(onHistory)));
}

Routine PVJsonHolder::omikujiCountFact()
{
    if (const JsonObject info = co_await WWWClient::GetJson(Url("gvg_fortune_info"))) {
        fortunePanel->OmikujiCount(info.GetString("gvg_fortune_num"), info.GetString("gvg_sp"),
                                   NumberText(info.Get("gvg_sp_max").AsNumber()));
    }
}

Routine PVJsonHolder::Omikujireceiver()
{
    const JsonObject draw = co_await WWWClient::GetJson(Url("gvg_fortune_fact"));
    if (!draw) {
        co_return;
    }
    fortunePanel->OmikujiImgSet(draw);
    // A refusal carries no points.
    if (draw.GetString("error").empty() && draw.GetString("err").empty()) {
        // gvg_sp is handled as the new total, not as a gain: "120" makes PVMain::sp 120 whatever
        // it was before. Text that can't be parsed counts as 0.
        MainClass->SPIncrease(ParseInt(draw.GetString("gvg_sp")).value_or(0));
    }
    co_await syncStatus(false);
}

void PVJsonHolder::OmikujiImgReceiver(const std::string& id, Object& target)
{
    ShowFortuneCard(id, target, kFortunePixelsPerUnit, kFortuneCut, true);
}
