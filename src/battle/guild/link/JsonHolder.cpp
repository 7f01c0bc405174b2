/*
 * Connects the guild battle to its server. BootSync loads the first context and then, by network
 * mode, starts polling, opens a socket room, or both. Answers from polls, refreshes, commands and
 * pushes end in Apply, which replaces the shared context, takes the first action and passes the
 * data on to the screen and its keepers. Commands sent through the room are queued in roomAwaited
 * until a push or a refusal removes them. Once Finish has run, polling, re-syncing and pushes stop
 * and the page is left.
 */
#include "battle/guild/link/JsonHolder.h"

#include "battle/guild/link/BattleDataInsert.h"
#include "battle/guild/screen/Main.h"
#include "battle/guild/screen/SkillAction.h"
#include "battle/guild/screen/UIBtnObjects.h"
#include "battle/guild/siege/CastleActionSpliter.h"
#include "battle/guild/siege/DeadModeManager.h"
#include "battle/guild/status/AbnormalStatusController.h"
#include "battle/guild/status/SealCntxController.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/ui/Input.h"
#include "fortune/OmikujiManager.h"
#include "foundation/defines/GlobalDefine.h"
#include "foundation/net/WWWClient.h"
#include "foundation/platform/ReceivedParameter.h"
#include "foundation/realtime/SocketManager.h"
#include "shell/Navigation.h"

#include <algorithm>

namespace {

constexpr char kRuleBattle[] = "pvn_api";
constexpr char kRoomNamespace[] = "/march";
constexpr Seconds kRoomTimeout = 15s;
constexpr Seconds REALTIME_REFRESH_INTERVAL = 3s;

// Each name serves both as the path of a request and, after "response:", as the event that answers
// it.
constexpr const char* kPushes[] = {
    "attack_fact",   "attack_siege_fact",
    "cannon_fact",   "recovery_siege_fact",
    "recovery_fact", "charge_fact",
    "skill_fact",    "skill_siege_fact",
    "art_fact",      "change_party_sequence_fact",
};

struct LastBattle {
    std::string number;
};

int IntegerText(const JsonObject& object, std::string_view key)
{
    return ParseInt(object.GetString(key)).value_or(0);
}

bool FlagOr(const JsonObject& object, std::string_view key, bool fallback)
{
    return object.ContainsKey(key) ? object.GetBoolean(key) : fallback;
}

// No value differs from false: false is a defeat that gets its banner, while no value means that
// no banner is shown.
std::optional<bool> ResultOf(const JsonObject& context)
{
    return context.ContainsKey("battle_result") ? std::optional(context.GetBoolean("battle_result"))
                                                : std::nullopt;
}

/// A push carries the game server's reply as the text of its payload.
JsonObject Unpacked(const JsonObject& reply)
{
    if (!reply.ContainsKey("payload")) {
        return reply;
    }
    const std::string payload = reply.GetString("payload");
    // Some payloads arrive with their quotes still escaped, such as {\"a\":1}. The text is tried
    // as it stands first, because replacing would damage quotes that are rightly escaped inside a
    // string.
    const JsonObject plain = JsonObject::Parse(payload);
    return plain ? plain : JsonObject::Parse(ReplaceAll(payload, "\\\"", "\""));
}

} // namespace

void JsonHolder::OnStart()
{
    battle_type = Lumbra::GlobalDefine::battle_type();
    Start(BootSync());
}

void JsonHolder::OnUpdate()
{
    // The re-sync stands in for the poll, which ends with the battle.
    if (m_socketClient && !m_bBattleFinished &&
        (m_fRealtimeAutoRefreshIntervalTimer -= Time::Delta()) < 0s) {
        Refresh();
    }
}

void JsonHolder::OnDestroy()
{
    // The member is emptied before closing, so whatever looks at it during the close finds no
    // room.
    if (const auto room = std::exchange(m_socketClient, nullptr)) {
        room->Close();
        Lumbra::SocketManager::Instance().ReleaseSocketClient(kRoomNamespace);
    }
}

Routine JsonHolder::BootSync()
{
    co_await LoadSolRect();
    std::string url = Url("initialize_fact_v2");
    if (battle_type == kRuleBattle) {
        if (const TextPairs rules = Lumbra::ReceivedParameter::Take().Pairs(); !rules.empty()) {
            url += '?' + EncodeQuery(rules);
        }
    }
    // The server expects this request twice: first bare, then with the session.
    if (const Transfer bare = co_await Fetch({url}); !bare.Error().empty()) {
        Log::Error("initialize_fact_v2: {}", bare.Error());
    }
    const JsonObject answer = co_await WWWClient::GetJson(url);
    context = answer.GetObject("afterContext");
    // Without a context there is no battle to show, so the player is sent away before anything
    // else is set up.
    if (!context) {
        moveToMypage();
        co_return;
    }
    Partner<SealCntxController>().ParseFromContext(context);
    Partner<AbnormalStatusController>().Parse(context);
    // A battle that was already over at boot goes straight to its result; neither polling nor the
    // room is started.
    if (context.GetBoolean("is_battle_finished")) {
        MainClass->loading.SetShown(false);
        Finish(ResultOf(context));
        co_return;
    }

    // Needed before the room opens, since pushes are recognised as the player's own by comparing
    // their from_uuid with it.
    uuid = answer.GetString("uuid");
    ReadBootFlags();
    if (context.GetBoolean("abnormal_img_local_reference")) {
        co_await Partner<AbnormalStatusController>().SetupCacheForLocal();
    }
    const bool usesPushes = FlagOr(context, "gvg_socket_data_action_flg", true);
    if (!MainClass->Initialize()) {
        co_return;
    }
    // In realtime mode one refresh is awaited before the room opens. The other modes poll in the
    // background, so the boot goes on at once.
    if (m_eNetworkMode == NETWORK_MODE::MODE_REALTIME) {
        co_await syncStatus();
    } else {
        Start(autoSync());
    }
    // A mode that is neither HTTP nor realtime has the poll and the room side by side.
    if (m_eNetworkMode != NETWORK_MODE::MODE_HTTP) {
        OpenRoom(usesPushes);
    }
}

void JsonHolder::ReadBootFlags()
{
    m_objBattleRule = context.GetObject("battle_rule");
    // The flag is stored inverted: when the server leaves it out it counts as true, and the delay
    // is off.
    m_bPoolingDelay = !FlagOr(context, "gvg_refresh_polling", true);
    scoreTitle = context.ContainsKey("score_title") ? context.GetString("score_title") : "武功";
    uiObjects->SetupScoreTitle();
    Partner<BattleDataInsert>().AllInitilize(context);
    SetFortuneNum(IntegerText(context, "gvg_fortune_num"));
    gvg_data_id = IntegerText(context, "gvg_data_id");

    // Any other number, or none, leaves the mode as it was.
    const double mode = context.GetNumber("gvg_realtime_mode");
    if (mode == 1 || mode == 2) {
        m_eNetworkMode = static_cast<NETWORK_MODE>(ToInt(mode));
    }
    for (const Ref<Object>& display : {m_goCombo, m_goMessage}) {
        if (display) {
            // Scaled to zero instead of deactivated, so the objects stay active while they cannot
            // be seen.
            display->SetScale(m_eNetworkMode == NETWORK_MODE::MODE_REALTIME ? 0 : 1);
        }
    }
    NoteBattleNumber(BattleNumber(), context.GetString("battle_num"));
    uiObjects->PostProcBattleNumber();
}

Routine JsonHolder::ApplySceneData()
{
    const JsonObject data =
        (co_await WWWClient::GetJson(Url("get_main_view_json_params"))).GetObject("result");
    adjustHpBar = data.GetArray("adjust_hp_bar_job_mst_id").Ints();
    // A timing that the server does not send keeps its present value, which is passed in as the
    // fallback.
    pollingTime = SecondsOr(data, "polling_interval_time", pollingTime);
    updateDelay = SecondsOr(data, "update_btn_wait_time", updateDelay);
    skillPopupWaitTime = SecondsOr(data, "skill_popup_wait_time", skillPopupWaitTime);
    GetBG(data.GetString("background_file"));

    uiObjects->waitingTime = SecondsOr(data, "request_wait_time", uiObjects->waitingTime);
    MainClass->setHPBar();
    uiObjects->starttime = data.Get("starttime").AsLong();
    uiObjects->Deck_change = data.Get("deck_change").AsLong();
    uiObjects->BottomAreaChange(data.GetBoolean("is_party_sequence_button"));
    if (battle_type == kRuleBattle) {
        uiObjects->ViewChange_PVN(m_objBattleRule);
    }
    Partner<OmikujiManager>().setOmikujiCntText(std::to_string(data.GetInt("fortune_num")));
    MapMusic(data);
}

void JsonHolder::OpenRoom(bool usesPushes)
{
    const std::string roomId = std::to_string(gvg_data_id);
    auto& sockets = Lumbra::SocketManager::Instance();
    sockets.CreateConnectionGvg(roomId, kRoomTimeout);
    m_socketClient = sockets.GetSocketClient(kRoomNamespace);
    // The moment at which UntilInRoom stops waiting for the room.
    roomGivenUp = Time::Now() + kRoomTimeout;
    // The id is copied into the function, so it does not depend on this component still being
    // there.
    m_socketClient->GetUniqueUserIdFunc = [id = uuid] { return id; };
    m_socketClient->AddEventListener(
        this, "connect", [this, roomId](const std::string&) { m_socketClient->JoinGvg(roomId); });
    // Nothing opens a lost room again, so the answers still owed through it never come.
    m_socketClient->AddEventListener(this, "disconnect",
                                     [this](const std::string&) { isRoomLost = true; });
    m_socketClient->OnCauseError.Add(this, &JsonHolder::RoomRefused);
    for (const std::string name : kPushes) {
        const auto apply = [this, name](const JsonObject& push) {
            // What the room passes on after the end, as the answer to a command sent before it,
            // is let go with the battle's other answers.
            if (m_bBattleFinished) {
                return;
            }
            // Only the player's own answers settle a request. The oldest one of the same name
            // goes: with attack 1, skill 2 and attack 3 waiting, an attack push removes number 1.
            if (push.GetString("from_uuid") == uuid) {
                if (const auto sent = std::ranges::find(roomAwaited, name, &RoomRequest::path);
                    sent != roomAwaited.end()) {
                    roomAwaited.erase(sent);
                }
            }
            if (name == "recovery_fact") {
                MainClass->CsSpliter->ForcebackToNormal();
            }
            // With no answer over HTTP, this is the skill's answer: its card may be dealt again.
            // The room tells every member of every answer, and another's leaves the card alone.
            // The room answers in the order of the requests.
            if (name == "skill_fact" && m_eNetworkMode == NETWORK_MODE::MODE_REALTIME &&
                push.GetString("from_uuid") == uuid) {
                SkillAnswered(std::nullopt, push);
            } else {
                refreshFactAction(push);
            }
        };
        // Without pushes nothing is listened for, and isAnsweredByRoom below stays false, so that
        // NoteSentToRoom does not wait for answers that cannot come.
        if (usesPushes) {
            m_socketClient->AddEventListener(this, "response:" + name, apply);
        }
    }
    isAnsweredByRoom = usesPushes;
    // Opened last, when the listeners are in place, so that not even the first event is missed.
    m_socketClient->Open();
}

// Returns the number to wait for with UntilAnsweredByRoom, or nothing if the room is not what
// answers this path.
std::optional<int> JsonHolder::NoteSentToRoom(const std::string& path)
{
    if (m_eNetworkMode != NETWORK_MODE::MODE_REALTIME || !isAnsweredByRoom ||
        std::ranges::find(kPushes, path) == std::end(kPushes)) {
        return std::nullopt;
    }
    // The running number tells apart two requests with the same path.
    roomAwaited.push_back({path, ++roomRequestsSent});
    return roomRequestsSent;
}

Waiting JsonHolder::UntilAnsweredByRoom(int sent)
{
    // A lost room never will answer, and a silent one is given up on when a request would be.
    const Seconds givenUp = Time::Now() + WWWClient::DEFAULT_TIMEOUT_SEC;
    // A request counts as settled once its number has left the queue, whether through an answer or
    // a refusal.
    return Until([this, sent, givenUp] {
        return isRoomLost || Time::Now() >= givenUp ||
               std::ranges::find(roomAwaited, sent, &RoomRequest::number) == roomAwaited.end();
    });
}

void JsonHolder::RoomRefused(const JsonObject& error)
{
    // One that names another member is not about the player's requests.
    if (const std::string from = error.GetString("from_uuid");
        roomAwaited.empty() || (!from.empty() && from != uuid)) {
        return;
    }
    // A refusal does not say which request it means. As the room answers in order, it is taken to
    // be the oldest one waiting.
    const std::string refused = roomAwaited.front().path;
    roomAwaited.pop_front();
    // Only logged: what the player may do again shows in the button that comes back.
    Log::Write(fmt::format("the room could not pass on {}: {} {} {}", refused,
                           error.GetString("http_status_code"), error.GetString("error_message"),
                           error.GetString("user_message")));
}

Waiting JsonHolder::UntilInRoom()
{
    // The boot opens the room only after its first refresh, while the battle already shows.
    return Until([this] {
        return isRoomLost ||
               (m_socketClient && (m_socketClient->IsJoinedRoom() || Time::Now() >= roomGivenUp));
    });
}

Routine JsonHolder::autoSync()
{
    while (!m_bBattleFinished) {
        const Transfer poll = co_await WWWClient::Get(RefreshUrl({}), OnFailure::Report);
        if (!poll.Error().empty()) {
            continue;
        }
        const JsonObject answer = poll.Json();
        // An answer that cannot be read ends the polling and leaves the battle, unlike a failed
        // transfer, which is simply tried again.
        if (!answer) {
            moveToMypage();
            co_return;
        }
        Guarded([&] { Apply(answer, Source::Poll); });
        if (!m_bPoolingDelay) {
            co_await Wait(pollingTime);
            continue;
        }
        // The remaining time is a member that is read every frame, so setting it to zero from
        // elsewhere brings the next poll forward.
        for (m_fPoolingInterval = POOLING_INTERVAL_STANDARD; m_fPoolingInterval > 0s;
             m_fPoolingInterval -= Time::Delta()) {
            co_await NextFrame();
        }
    }
}

Routine JsonHolder::syncStatus(std::string action)
{
    // Reset before the request goes out; otherwise OnUpdate would find the timer still run down
    // and ask again every frame until the answer.
    m_fRealtimeAutoRefreshIntervalTimer = REALTIME_REFRESH_INTERVAL;
    const JsonObject answer = co_await WWWClient::GetJson(RefreshUrl(action));
    MainClass->LoadOff();
    answer ? Apply(answer, Source::Refresh) : moveToMypage();
}

std::string JsonHolder::RefreshUrl(std::optional<std::string> afterAction) const
{
    // No value, as from the poll, adds nothing; an empty action gives "&after_action=0"; an action
    // "5" gives "&after_action=5".
    const std::string after =
        !afterAction ? "" : "&after_action=" + (afterAction->empty() ? "0" : *afterAction);
    return Url(fmt::format("refresh_fact_v2?revision={}&gvg_data_id={}{}{}", Revision(),
                           gvg_data_id, after, InfoSuffixes()));
}

bool JsonHolder::refreshFactAction(JsonObject reply)
{
    // Any reply also puts off the next re-sync, so with a room open a refresh comes only after
    // three quiet seconds.
    m_fRealtimeAutoRefreshIntervalTimer = REALTIME_REFRESH_INTERVAL;
    MainClass->LoadOff();
    reply = Unpacked(reply);
    // False here and below means that nothing was applied, which callers use to redraw the screen
    // themselves.
    if (!reply) {
        return false;
    }
    // A reply without a "result" counts as a success; only an explicit false is shown as an error.
    if (FlagOr(reply, "result", true)) {
        Apply(reply, Source::Reply);
        return true;
    }
    uiObjects->ErrorPopUpOpen(reply.GetString("error"));
    if (reply.GetBoolean("request_reflesh")) {
        Refresh();
    }
    return false;
}

void JsonHolder::SkillAnswered(const std::optional<std::string>& skillNo, const JsonObject& reply)
{
    // The skill is marked as answered even if the reply turns out to be an error, so its card does
    // not stay blocked.
    uiObjects->skillManager->Answered(skillNo);
    if (!refreshFactAction(reply)) {
        MainClass->FactCallbackRefresh();
    }
}

void JsonHolder::Apply(JsonObject answer, Source source)
{
    // Polls and refreshes may carry the player's share under their uuid; a command's reply is
    // taken as it is.
    if (source != Source::Reply && answer.ContainsKey(uuid)) {
        answer = answer.GetObject(uuid);
    }
    auto& seals = Partner<SealCntxController>();
    // An answer without a new context keeps the old one, and the checks below then work on that.
    if (const JsonObject next = answer.GetObject("afterContext")) {
        context = next;
        if (source == Source::Poll || source == Source::DeckChange) {
            seals.ParseFromContext(context);
        }
        if (source == Source::Poll) {
            Partner<AbnormalStatusController>().Parse(context);
        }
        if (source == Source::Poll && context.ContainsKey("gvg_fortune_num")) {
            SetFortuneNum(IntegerText(context, "gvg_fortune_num"));
        }
    }
    if (context.GetBoolean("is_battle_finished")) {
        Finish(ResultOf(context));
        // A command's reply and a poll play the last blow and draw the last figures, when a
        // banner is to follow; a refresh does neither.
        if ((source != Source::Reply && source != Source::Poll) || !ResultOf(context)) {
            return;
        }
    }

    TakeFirstAction(answer);
    // An answer without actions clears the last delta, so that an old action is not taken for a
    // new one.
    if ((source == Source::Poll || source == Source::DeckChange) && !answer.GetArray("delta")) {
        delta = {};
    }
    // A changed deck needs new data and a redraw, but no refresh of the battle and no check for
    // the dead.
    if (source == Source::DeckChange) {
        Partner<BattleDataInsert>().AllUpdate(context);
        MainClass->FactCallbackRefresh();
        return;
    }
    if (source == Source::Refresh && isRoomLost && m_eNetworkMode == NETWORK_MODE::MODE_REALTIME) {
        // A skill sent to a lost room is answered by nobody: the server's deck tells what it took.
        uiObjects->skillManager->ForgetUnanswered();
    }
    MainClass->AutoRefresh();
    Partner<BattleDataInsert>().AllUpdate(context);
    MainClass->DdManager->PerformDeadStatus();
}

void JsonHolder::Finish(std::optional<bool> result)
{
    // Only the first call has an effect, so several answers that report the end start a single way
    // out, with the first one's result.
    if (!std::exchange(m_bBattleFinished, true)) {
        DropAwaitedAnswers(MainClass->loading);
        m_goControlBlock->SetActive(true);
        uiObjects->BattleFinished(*m_goControlBlock);
        Start(MoveToTopPage(result));
    }
}

Routine JsonHolder::MoveToTopPage(std::optional<bool> result)
{
    // Without a result the page is left at once. After a win the banner stays for at least 1 s and
    // then until a key is pressed; after a defeat the page changes by itself after 3 s.
    if (result) {
        co_await Wait(result_delay_time);
        uiObjects->QuestResult(*result, true);
        co_await Wait(*result ? 1s : 3s);
        co_await Until([&] { return !*result || Service<Input>().AnyKeyDown(); });
    }
    // A "gvg" battle returns to "gvg/", while a rule battle has a result page of its own.
    Lumbra::Navigation::LeaveForPage(battle_type == kRuleBattle ? "pvn/result/"
                                                                : battle_type + '/');
}

void JsonHolder::ForceResult(bool isWin)
{
    Finish(isWin);
}

void JsonHolder::ForceReload()
{
    MainClass->LoadOn();
    Refresh();
}

void JsonHolder::RequestSealInfo()
{
    // Sends nothing itself; it only stores the query part that asks for the seals.
    sealInfo = "&info[]=seal_view_info";
}

void JsonHolder::SetFortuneNum(int count)
{
    // Listeners are told only when the number differs from the one before.
    if (std::exchange(m_iFortuneNum, count) != count) {
        OnChangeFortuneNum.Raise(count);
    }
}

bool JsonHolder::ToggleAutoPlay()
{
    autoPlay.Set(!autoPlay.IsOn());
    // Read again instead of returning the requested value, because IsOn is false outside a "gvg"
    // battle whatever is stored.
    return autoPlay.IsOn();
}

bool JsonHolder::IsGvg() const
{
    // Asks the global value, not the battle_type member, which is filled only in OnStart.
    return Lumbra::GlobalDefine::battle_type() == "gvg";
}

std::string& JsonHolder::BattleNumber()
{
    // Held by a service and not by this component, so the number is still known after the
    // component is gone. The reference lets callers change it.
    return Service<LastBattle>().number;
}

std::array<Object*, 2> JsonHolder::PartnerObjects() const
{
    return {&MainClass->GetObject(), &uiObjects->GetObject()};
}
