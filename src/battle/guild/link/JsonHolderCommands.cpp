/*
 * Sends the player's commands, chat, fortune draws and picture requests, and handles what comes
 * back. Battle commands such as attacks, skills and the cannon go through Send, which builds an
 * address from the current revision and passes it to the room, to HTTP or to both. StartOnce,
 * keyed by a request's name, keeps a second one from starting while the first is awaited, and
 * m_dictCooltime holds back a repeat of the same address a little longer. Several requests also
 * set m_fPoolingInterval, to put polling off while an answer is due.
 */
#include "battle/guild/link/JsonHolder.h"

#include "battle/common/WantedPicture.h"
#include "battle/common/panels/ChangeVanguard.h"
#include "battle/common/panels/DeckChange.h"
#include "battle/guild/screen/Main.h"
#include "battle/guild/screen/SkillAction.h"
#include "battle/guild/screen/UIBtnObjects.h"
#include "battle/guild/siege/CastleActionSpliter.h"
#include "engine/core/Time.h"
#include "fortune/OmikujiManager.h"
#include "foundation/defines/GlobalDefine.h"
#include "foundation/net/WWWClient.h"
#include "foundation/realtime/SocketClient.h"

#include <algorithm>

using Lumbra::GlobalDefine;

namespace {

constexpr Seconds kCommandCoolTime = 1.5s;
constexpr char kCannonAfterAction[] = "siege_canon";
constexpr char kRecoveryAfterAction[] = "recover";
/// The commands that wait their moment after the answer, and their after-actions.
constexpr std::pair<const char*, const char*> kCooledCommands[] = {
    {JsonHolder::kCannonCommand, kCannonAfterAction},
    {JsonHolder::kRecoveryCommand, kRecoveryAfterAction},
    {JsonHolder::kDeadRecoveryCommand, kRecoveryAfterAction},
};
constexpr int kDefaultFortuneLimit = 6;

constexpr std::pair<std::string_view, const char*> kDeckRefusals[] = {
    {"MULTIPLE_ACCESS", "短時間に複数行動することは出来ません"},
    {"INVALID_DECK", "不正なデッキです"},
    {"DECK_CHANGE_UNAVAILABLE", "合戦時間ではありません"},
    {"DECK_CHANGE_LIMIT_OVER", "回数オーバーです。"},
    {"DECK_CHANGE_USER_SP_SHORT", "SPが不足しています。<SP回復>からSPを回復してください。"},
    {"DECK_CHANGE_ERROR", "通信エラーです。"},
};

// The path is taken by value because the coroutine still needs it after the caller's string may be
// gone.
Routine DeliverSprite(std::string path, std::function<void(SpritePtr)> onLoaded)
{
    onLoaded(co_await BattleLink::loadSprite(path));
}

/// Shows the picture at `path` when it comes, unless another has been asked for there since, as
/// for the next member that a greeting passes to.
std::function<void(SpritePtr)> Showing(Ref<Drawable> image, std::string path,
                                       std::function<void()> onShown)
{
    // Noted when the request is made, not when the picture arrives. If A and then B are asked for
    // on one image, a late A finds B wanted and is dropped, and A's `onShown` is never called.
    WantedPicture::Note(image->GetObject(), path);
    return Owned(image, [image, path, onShown = std::move(onShown)](SpritePtr sprite) {
        if (!WantedPicture::IsWanted(image->GetObject(), path)) {
            return;
        }
        image->SetSprite(std::move(sprite));
        if (onShown) {
            onShown();
        }
    });
}

} // namespace

void JsonHolder::AttackActionReceiver(std::string_view type)
{
    // Any other type is ignored without a message. Unlike the cannon or an art, an attack is not
    // limited to one awaited request.
    if (type == "attack" || type == "siege_attack") {
        Start(Send({type == "attack" ? "attack_fact" : "attack_siege_fact", "attack"}));
    }
}

void JsonHolder::SkillActionReceiver(const std::string& skillNo, std::function<void()> onFinished)
{
    // Until the answer, the context still lists the card: it is not dealt again.
    uiObjects->skillManager->AwaitAnswer(skillNo);
    const auto onReply = [this, skillNo,
                          onFinished = std::move(onFinished)](const JsonObject& reply) {
        // The hand is settled first, so that `onFinished` already sees the state after the answer.
        SkillAnswered(skillNo, reply);
        if (onFinished) {
            onFinished();
        }
    };
    Start(Send({"skill_fact", "card_throw", "&id=" + PercentEncode(skillNo), false, onReply}));
}

void JsonHolder::ArtActionReceiver(const std::string& artId)
{
    StartOnce(kArtCommand,
              Send({kArtCommand, "own_arts_start", "&art_id=" + PercentEncode(artId)}));
}

RoutineHandle JsonHolder::HPrecoverReceiver()
{
    // The reply is not applied as a context here, as it is for the dead recovery. A refusal only
    // adds the popup: the castle view is put back and a refresh with "recover" follows either way.
    const auto onReply = [this](const JsonObject& reply) {
        if (const std::string error = reply.GetString("error"); !error.empty()) {
            MainClass->LoadOff();
            uiObjects->ErrorPopUpOpen(error);
        }
        MainClass->CsSpliter->ForcebackToNormal();
        Start(syncStatus("recover"));
    };
    return StartOnce(kRecoveryCommand,
                     Send({kRecoveryCommand, kRecoveryAfterAction, "", true, onReply}));
}

RoutineHandle JsonHolder::HPDeadRecoverReceiver()
{
    return StartOnce(kDeadRecoveryCommand, Send({.path = kDeadRecoveryCommand,
                                                 .afterAction = kRecoveryAfterAction,
                                                 .isCooled = true}));
}

void JsonHolder::CannonReceiver()
{
    StartOnce(kCannonCommand,
              Send({.path = kCannonCommand, .afterAction = kCannonAfterAction, .isCooled = true}));
}

bool JsonHolder::IsHeldBack(std::string_view command) const
{
    if (IsAwaited(command)) {
        return true;
    }
    // Rebuilds the address that Send would use now and looks it up. A cannon sent on revision 41
    // is held back while the revision is 41; once it is 42 the address differs and the command is
    // free again. This works only while the cooled commands carry no extra parameters, since none
    // are given here.
    const auto cooled = std::ranges::find(
        kCooledCommands, command, [](const auto& entry) { return std::string_view(entry.first); });
    return cooled != std::end(kCooledCommands) &&
           m_dictCooltime.contains(CommandUrl({cooled->first, cooled->second}));
}

void JsonHolder::vanguardChangeReceiver(const std::string& uid)
{
    StartOnce(kPartySequenceCommand,
              Send({kPartySequenceCommand, "0",
                    "&target_uid=" + PercentEncode(uid) + "&info[]=seal_view_info"}));
}

// The parameters come last and must bring their own leading "&" and be escaped already. With no
// suffixes, an art with id 7 on revision 41 ends in
// "?revision=41&after_action=own_arts_start&art_id=7".
std::string JsonHolder::CommandUrl(const CommandRequest& command) const
{
    return Url(fmt::format("{}?revision={}&after_action={}{}{}", command.path, Revision(),
                           command.afterAction, InfoSuffixes(), command.parameters));
}

Routine JsonHolder::Send(CommandRequest command)
{
    if (m_eNetworkMode == NETWORK_MODE::MODE_REALTIME) {
        // The command goes only to the room, which turns away one sent before it let the player
        // in: a tap in the battle's first moments waits for that, and then goes.
        co_await UntilInRoom();
        // The battle may have ended during the wait for the room.
        if (m_bBattleFinished) {
            co_return;
        }
    }
    // Built after the wait, so that it carries the revision at the moment of sending.
    const std::string url = CommandUrl(command);
    // Inserting fails if the address is still cooling down. The test comes before polling is put
    // off and before the emit, so a dropped repeat leaves no trace.
    if (command.isCooled && !m_dictCooltime.insert(url).second) {
        co_return;
    }
    m_fPoolingInterval = POOLING_INTERVAL_LONG;
    std::optional<int> sentToRoom;
    // Outside the realtime mode a socket may exist too; then the same address goes both to the
    // room and over HTTP, and the reply handled below is the HTTP one.
    if (m_socketClient) {
        m_socketClient->EmitServer(url);
        sentToRoom = NoteSentToRoom(command.path);
    }
    // Kept apart from the command, which is over with its answer: the wait holds back only the
    // same address, a repeat on the same revision, and not the next command. Where only the room
    // answers, it counts from the emit.
    const auto coolDown = [this, &command, &url] {
        // The timer fires after this coroutine has ended, so it holds its own copy of the address;
        // the outer lambda may use references because it is called only while the coroutine lives.
        if (command.isCooled) {
            After(kCommandCoolTime, [this, url] { m_dictCooltime.erase(url); });
        }
    };
    if (m_eNetworkMode == NETWORK_MODE::MODE_REALTIME) {
        coolDown();
        // Staying in the routine until the room answers keeps the command counted as awaited,
        // which is what stops a repeat in this mode.
        if (sentToRoom) {
            co_await UntilAnsweredByRoom(*sentToRoom);
        }
        co_return;
    }
    MainClass->LoadOn();
    const JsonObject reply = co_await WWWClient::GetJson(url);
    m_fPoolingInterval = POOLING_INTERVAL_STANDARD;
    Guarded([&] {
        if (command.onReply) {
            command.onReply(reply);
        } else {
            refreshFactAction(reply);
        }
    });
    // This is what takes the address out of the set again. Without it, the same address would go
    // on being dropped.
    coolDown();
}

// Does not pass through Send, so it goes over HTTP in every network mode and leaves the polling
// countdown alone.
Routine JsonHolder::cardRefillFact()
{
    MainClass->LoadOn();
    refreshFactAction(co_await WWWClient::GetJson(CommandUrl({"charge_fact", "card_refill"})));
}

Routine JsonHolder::vanguardChangeListFact()
{
    // Under "gvg" also in a rule battle.
    const std::string url = GlobalDefine::CreateConnectionUrl("gvg/change_party_list_fact");
    Partner<ChangeVanguard>().Initialize(co_await WWWClient::GetJson(url));
}

Routine JsonHolder::deckChangePopupFact()
{
    if (const JsonObject decks = co_await WWWClient::GetJson(Url("deck_list_fact"))) {
        Partner<DeckChange>().OpenDeckChange(decks);
    }
}

Routine JsonHolder::deckChangeFact(std::string deckId)
{
    m_fPoolingInterval = POOLING_INTERVAL_LONG;
    const JsonObject reply =
        co_await WWWClient::GetJson(Url("change_deck_fact?deck_data_id=" + PercentEncode(deckId)));
    if (const std::string error = reply.GetString("error"); !reply || !error.empty()) {
        // A code outside the table shows no popup, and neither does an unreadable reply, whose
        // error is empty.
        for (const auto& [code, message] : kDeckRefusals) {
            if (code == error) {
                uiObjects->ErrorPopUpOpen(message);
            }
        }
        co_return;
    }
    // The seal info has to be requested before the refresh address is built, and is reset
    // afterwards so that later requests do not carry it.
    RequestSealInfo();
    const JsonObject answer = co_await WWWClient::GetJson(RefreshUrl("deck_change"));
    answer ? Apply(answer, Source::DeckChange) : moveToMypage();
    ResetRequestSealInfo();
    m_fPoolingInterval = POOLING_INTERVAL_STANDARD;
}

void JsonHolder::NotifyToMemberReceiver()
{
    StartOnce(kCallCommand,
              CallMembers(uiObjects, "軍団員へ合戦参加をお願いする\nプッシュ通信を送信しました。",
                          PostAnswer::AnyButError));
}

void JsonHolder::SendText(const std::string& text, AnswerHandler onComplete)
{
    // `onComplete` receives the chat log and not the answer to the post; if the post is not taken,
    // it is not called.
    StartOnce(kChatCommand,
              PostChat(uiObjects, text, PostAnswer::Result, [this, onComplete](bool taken) {
                  // The log read after the post, which a read still under way may not hold.
                  if (taken) {
                      Start(Ask(kChatLogRequest, onComplete));
                  }
              }));
}

void JsonHolder::RecieveText(AnswerHandler onComplete)
{
    StartOnce(kChatLogRequest, Ask(kChatLogRequest, std::move(onComplete)));
}

void JsonHolder::GetSituation(AnswerHandler onComplete)
{
    Start(Ask("battle_history/?is_newline_chg=1", std::move(onComplete)));
}

Routine JsonHolder::AskFortuneCount()
{
    const JsonObject info = co_await AskFortuneInfo();
    if (!info) {
        co_return;
    }
    const std::string count = info.GetString("gvg_fortune_num");
    auto& panel = Partner<OmikujiManager>();
    panel.OmikujiCount(count, info.GetString("gvg_sp"),
                       NumberText(info.Get("gvg_sp_max").AsNumber()));
    // With a limit of 6, a count of "5" leaves the button on and "6" turns it off. A count that
    // cannot be parsed is taken as 0.
    panel.SetInteractable_ToSoloBtn(ParseInt(count).value_or(0) <
                                    info.GetInt("gvg_fortune_num_max", kDefaultFortuneLimit));
}

Task<JsonObject> JsonHolder::AskFortuneInfo()
{
    MainClass->LoadOn();
    m_fPoolingInterval = POOLING_INTERVAL_STANDARD;
    const JsonObject info = co_await WWWClient::GetJson(Url("gvg_fortune_info"));
    // Switched off before the answer is looked at, so that a failed request does not leave the
    // icon up.
    MainClass->LoadOff();
    co_return info;
}

// Asks the same address as AskFortuneInfo, but without the loading icon and without touching the
// polling countdown. Either callback may be empty.
Routine JsonHolder::getGuildMembers(AnswerHandler onSuccess, std::function<void()> onFailed)
{
    const JsonObject info = co_await WWWClient::GetJson(Url("gvg_fortune_info"));
    if (!info || !info.GetString("error").empty()) {
        if (onFailed) {
            onFailed();
        }
    } else if (onSuccess) {
        onSuccess(info);
    }
}

Routine JsonHolder::Omikujireceiver()
{
    m_fPoolingInterval = POOLING_INTERVAL_LONG;
    const JsonObject draw = co_await WWWClient::GetJson(Url("gvg_fortune_fact"));
    if (!draw) {
        co_return;
    }
    if (const std::string error = draw.GetString("error"); !error.empty()) {
        uiObjects->ErrorPopUpOpen(error);
        co_return;
    }
    auto& panel = Partner<OmikujiManager>();
    panel.OmikujiImgSet(draw);
    // Unlike "error", which stops before the panel is touched, "err" comes with an answer that the
    // panel is still given. Points and count stay as they were.
    if (!draw.GetString("err").empty()) {
        co_return;
    }
    MainClass->SPIncrease(ParseInt(draw.GetString("gvg_sp")).value_or(0));
    panel.setOmikujiCntText(std::to_string(draw.GetInt("fortune_num")));
    SetFortuneNum(draw.GetInt("fortune_num"));
    co_await syncStatus();
    m_fPoolingInterval = POOLING_INTERVAL_STANDARD;
}

void JsonHolder::OmikujiImgReceiver(const std::string& id, Object& target)
{
    ShowFortuneCard(id, target);
}

Routine JsonHolder::autoOmikujiFact(bool toRun)
{
    // A second caller returns at once: it does not wait for the running check, and its `toRun` is
    // not taken into account.
    if (!fortuneCheck.IsRunning()) {
        fortuneCheck = Start(CheckFortune(toRun));
        co_await fortuneCheck;
    }
}

Routine JsonHolder::CheckFortune(bool toRun)
{
    const JsonObject info = co_await AskFortuneInfo();
    // An unreadable answer carries no error text and fails both later tests, so nothing is drawn
    // and the player is not sent off to collect more.
    if (const std::string error = info.GetString("error"); !error.empty()) {
        uiObjects->ErrorPopUpOpen(error);
    } else if (info && info.GetString("gvg_fortune_num") != "0") {
        co_await Partner<OmikujiManager>().omikujiPushRaw();
    } else if (info && toRun) {
        Partner<OmikujiManager>().ToOmitori();
    }
}

void JsonHolder::LoadOrFindTexture(const std::string& url, std::function<void(TexturePtr)> onLoaded)
{
    LoadCachedThenFresh(url, std::move(onLoaded));
}

RoutineHandle JsonHolder::loadSpriteRoutine(const std::string& path,
                                            std::function<void(SpritePtr)> onLoaded)
{
    return Start(DeliverSprite(path, std::move(onLoaded)));
}

void JsonHolder::GetParticipatingCutin(const Ref<Drawable>& cutin, int cardId,
                                       std::function<void()> onShown)
{
    // Only zero gets the six-digit form: 0 gives "000000_hero.png", while 1234 gives
    // "1234_hero.png" without padding.
    const std::string id = cardId == 0 ? "000000" : std::to_string(cardId);
    const std::string path = "img/gvg/cutin/" + id + "_hero.png";
    loadSpriteRoutine(path, Showing(cutin, path, std::move(onShown)));
}

void JsonHolder::GetHeroTypeMap(const Ref<Drawable>& image, std::function<void()> onShown)
{
    // Showing dereferences the image at once, so a null one must be turned away here; `onShown` is
    // then not called.
    if (image) {
        const std::string path = "img/gvg/gvg_hero/hero_typemap.png";
        loadSpriteRoutine(path, Showing(image, path, std::move(onShown)));
    }
}
