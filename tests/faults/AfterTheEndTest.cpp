#include "battle/common/screen/BattleScreen.h"
#include "battle/guild/link/AutoPlaySetting.h"
#include "battle/guild/link/JsonHolder.h"
#include "battle/pvp/link/PVJsonHolder.h"
#include "battle/raid/link/GvcJsonHolder.h"
#include "battle/solo/link/SoloJsonHolder.h"
#include "campaign/model/ActiveMembersInfo.h"
#include "campaign/model/UsoloDataStore.h"
#include "campaign/room/BehaviourController.h"
#include "campaign/room/PopupManagers.h"
#include "engine/data/Text.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerTarget.h"
#include "engine/ui/Theme.h"
#include "engine/ui/Widget.h"
#include "faults/PreparedStates.h"
#include "faults/RecordedPlay.h"
#include "fortune/run/OmikujiCollect.h"
#include "foundation/defines/GlobalDefine.h"
#include "foundation/realtime/PresetEventEmitTypes.h"
#include "slot/VarothSlotController.h"
#include "slot/screen/SlotDialogs.h"
#include "tutorial/talk/NewDirivuvTutorialTalkCtr.h"
#include "tutorial/talk/NewDirivuvTutorialTalkData.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <cctype>
#include <map>
#include <set>

// Each mode is played from its recorded answers until it ends, in each of the ways that it can. In
// the frame in which the end is first seen, every control that takes a tap is tapped and held, and
// those that come up after them, round after round once the screen is still, until a round finds
// nothing new: nothing may go out but what the mode's end sends itself. A
// battle's ends are found in its recording: each kind of end told by each answer that carries the
// battle's context, and by a poll while the player's commands still await their answers, which
// then come or fail: neither they nor the error dialog may come back.

namespace {

using namespace std::chrono_literals;

/// A change to what the server says, as `RecordedPlay::Amend` makes it.
struct Change {
    std::string request;
    std::string pointer;
    std::string json;
};

/// Something that the relay says: an event, its sender and payload, then a wait.
struct RelaySays {
    const char* event;
    const char* from;
    const char* payload;
    Seconds wait{};
    /// The request whose first recorded event's payload is said instead, with what `payload` holds
    /// set into it.
    const char* asRecordedFor = nullptr;
};

/// A request that the end sends itself, or that the mode's end leaves live on purpose: what it
/// asks, as `HeldKind` names it, and the control whose give alone may send it; none for what the
/// mode sends on its own, whatever is given meanwhile.
struct Allowed {
    std::string kind;
    const char* from = nullptr;
};

/// The pictures of a folder are one kind of request, and a write or a read of the room's storage is
/// named by its key.
std::string HeldKind(const std::string& address)
{
    if (address.starts_with(kStorageWrite) || address.starts_with(kStorageRead)) {
        return address;
    }
    const std::string local = LocalPart(address);
    return local.starts_with("img/") ? "/" + local.substr(0, local.find_last_of('/') + 1) + "*"
                                     : KindOf(local);
}

/// The kind of a request to the room or a write or read of its storage; none for what the room
/// does not answer.
std::optional<std::string> RelayedKind(const FakeRelay::Emit& emit)
{
    const JsonObject envelope = emit.Envelope();
    if (emit.event == "server") {
        return HeldKind(envelope.GetString("redirect_url"));
    }
    if (emit.event == RegisterEventName(Lumbra::PresetEventEmitTypes::SetSharedStorage)) {
        return kStorageWrite + envelope.GetString("key");
    }
    if (emit.event == RegisterEventName(Lumbra::PresetEventEmitTypes::GetSharedStorage)) {
        return kStorageRead + envelope.GetString("key");
    }
    return std::nullopt;
}

/// Whether the request is one that the end allows, given by the control named, if any.
bool IsAllowed(const std::vector<Allowed>& allowed, const std::string& kind,
               const std::string& givenBy)
{
    return std::ranges::any_of(allowed, [&](const Allowed& each) {
        return each.kind == kind && (!each.from || givenBy == each.from);
    });
}

/// A relay request that the end sends once, by itself, for something it says, and never for
/// anything else: what it asks, as `HeldKind` names it, sent in the frame that first shows the
/// window of the end named. One sent at another moment, or that goes again, is not the end's.
struct AllowedFor {
    std::string kind;
    const char* shownWith;
    /// Names what, in the payload as the relay saw it, the end does not send; nothing when it is
    /// all the end's own.
    std::vector<std::string> (*others)(const JsonObject& payload);
};

/// A relay request that the end sends by itself each time what it does calls for it, and only for
/// what it carries: what it asks, as `HeldKind` names it, and what in the payload is not the end's.
struct AllowedEach {
    std::string kind;
    std::vector<std::string> (*others)(const JsonObject& payload);
};

/// Whether a rule of `rules` is for a message of that kind, and then what else than it allows the
/// message carries, said after `line`; nothing left when it allows the whole message.
std::optional<std::string> LeftByEach(const std::vector<AllowedEach>& rules,
                                      const std::optional<std::string>& kind,
                                      const FakeRelay::Emit& emit, const std::string& line)
{
    const auto rule = std::ranges::find(rules, kind, &AllowedEach::kind);
    if (rule == rules.end()) {
        return std::nullopt;
    }
    const std::vector<std::string> others = rule->others(JsonObject::Parse(emit.Payload()));
    return others.empty() ? std::string() : line + fmt::format(": {}", fmt::join(others, ", "));
}

/// One way for one mode to end, and what it may still send then.
struct EndRow {
    std::string label;
    const char* recording;
    /// The page's scene, when it is not the recording's own.
    const char* scene = nullptr;
    /// Played before the end is brought on.
    Seconds before{};
    /// The changes to the recorded answers that bring the end.
    std::vector<Change> endings;
    /// Whether they are made before the mode opens, for an end that its first answers tell of.
    bool isToldAtStart = false;
    /// Changes made before the mode opens, for a state that the recording does not show.
    std::vector<Change> state{};
    /// Requests of the awaited commands that the recording has no answer for, held as its own.
    std::vector<std::string> alsoHeld{};
    /// Whether the mode has ended, as the mode itself knows it.
    bool (*isOver)() = nullptr;
    /// What the end flow itself sends, or what the mode's end leaves live on purpose.
    std::vector<Allowed> allowed;
    /// What the end sends by the relay only for what it carries.
    std::vector<AllowedFor> allowedFor{};
    std::vector<AllowedEach> allowedEach{};
    /// Controls not tapped: the ways to the result or home, which end the scene, and what closes
    /// the window that holds the way out that the row takes.
    std::vector<std::string> waysOut;
    /// What the player does to bring the end, where it is not the mode's own moves.
    std::vector<Move> leave{};
    /// A request that brings the end when it is asked: the endings are made then. One of the
    /// relay is then answered with `triggerSays`.
    std::string trigger{};
    std::vector<RelaySays> triggerSays{};
    /// What the relay says to bring the end, one after another.
    std::vector<RelaySays> says{};
    /// Commands given before the end, whose answers are held back until it has come.
    std::vector<Move> awaited{};
    /// Whether the held answers then fail, rather than come as recorded.
    bool doAwaitedFail = false;
    /// The way out taken after the taps, which must then leave the scene.
    const char* out = nullptr;
    /// Whether the mode leaves in the very frame that tells of its end.
    bool leavesAtOnce = false;
};

/// How long a tap's screen may take to come to rest.
constexpr Seconds kStillBound = 3s;
std::vector<std::string> LiveControls()
{
    std::vector<std::string> live;
    for (const Ref<Object>& object : Ui::TappableObjects()) {
        live.push_back(object->Path());
    }
    return live;
}

/// The control as a gesture takes it: of several under one path, as the same part of each row of
/// a list, the first that a tap can reach.
Ref<Object> FindControl(const std::string& control)
{
    for (const Ref<Object>& object : Ui::TappableObjects()) {
        if (object->Path() == control) {
            return object;
        }
    }
    return Find(control);
}

/// What was still moving when a screen did not come to rest within its bound, and after what.
std::string StillMoving(const std::string& after, const std::set<std::string>& moving)
{
    return fmt::format("the screen still moved {:g} s after {}: {}", kStillBound / 1s, after,
                       fmt::join(moving, " "));
}

bool GuildIsOver()
{
    const Ref<JsonHolder> link = FindOfType<JsonHolder>();
    return link && link->battle_finished();
}

bool RaidIsOver()
{
    const Ref<GvcJsonHolder> link = FindOfType<GvcJsonHolder>();
    return link && link->context.GetBoolean("is_battle_finished");
}

bool DuelIsOver()
{
    const Ref<PVJsonHolder> link = FindOfType<PVJsonHolder>();
    return link && link->IsBattleOver();
}

bool SoloIsOver()
{
    const Ref<SoloJsonHolder> link = FindOfType<SoloJsonHolder>();
    return link && link->IsOver();
}

/// Won, given up or out of time.
bool CampaignIsOver()
{
    const Ref<SingleCampaign::BehaviourController> room =
        FindOfType<SingleCampaign::BehaviourController>();
    return SingleCampaign::UsoloDataStore::IsStageFinished() ||
           (room && (room->IsOver() || room->IsReachedToTimeLimit));
}

/// Won, out of time, or given up as the room tells of it: a player who has only asked to give up
/// still acts for the room until then.
bool CampaignHasEnded()
{
    const Ref<SingleCampaign::BehaviourController> room =
        FindOfType<SingleCampaign::BehaviourController>();
    return SingleCampaign::UsoloDataStore::IsStageFinished() ||
           (room && (room->HasEnded() || room->IsReachedToTimeLimit));
}

/// The slot's play ends at a window that leaves the scene or stops the spins, as the slot holds
/// them open: the exit question, or a spin refused for want of medals.
bool SlotIsOver()
{
    const Ref<VarothSlotController> slot = FindOfType<VarothSlotController>();
    return slot && (slot->m_checkWindow->IsActive() || slot->m_showError->m_goDispRoot->IsActive());
}

/// The row's answers make the first chest reached the last fortune the run can hold.
bool FortuneRunIsOver()
{
    const Ref<OmikujiCollect> run = FindOfType<OmikujiCollect>();
    return run && run->ResNowCurPosition() >= 1;
}

bool TutorialIsOver()
{
    const Ref<NewDirivuvTutorialTalkCtr> talk = FindOfType<NewDirivuvTutorialTalkCtr>();
    return talk && talk->nowTutorialCnt + 1 >= NewDirivuvTutorialTalkData::Script().size();
}

/// What the context carries at one kind of end.
struct EndKind {
    const char* name;
    std::vector<std::pair<const char*, const char*>> flags;
    /// Whether the battle leaves in the very frame that tells of it.
    bool leavesAtOnce = false;
    /// What the relay says to bring it, where no context tells of it.
    std::vector<RelaySays> says{};
    /// A request while which it cannot come, and why; the next kind comes in its place.
    const char* notWhile = nullptr;
    const char* whyNot = nullptr;
    /// What this end alone sends by the relay, for what it carries.
    std::vector<AllowedEach> allowedEach{};
};

/// Requests whose failure opens no window, as the battle means it, and why: by what they ask,
/// whether they went to the room, whether the battle sent them by itself, with no give, and
/// whether they went without the session, which the request layer sends with each ask of the game
/// server that it carries, and whose failure it shows.
struct Windowless {
    bool (*isAbout)(const std::string& kind, bool isToTheRoom, bool isByItself,
                    bool isWithoutSession);
    const char* why;
    /// Its failure leaves what it was to fill as it was, so a window opened for it is whole.
    bool leavesWhole = false;
};

/// The poll: what the battle asks of the web server by itself, on its own clock.
bool IsThePoll(const std::string& /*kind*/, bool isToTheRoom, bool isByItself,
               bool /*isWithoutSession*/)
{
    return isByItself && !isToTheRoom;
}

bool IsToTheRoom(const std::string& /*kind*/, bool isToTheRoom, bool /*isByItself*/,
                 bool /*isWithoutSession*/)
{
    return isToTheRoom;
}

const Windowless kPollAsksAgain{IsThePoll, "the poll hears of its failure and asks again at once"};

/// A battle, whose ends are found in its recording.
struct Battle {
    const char* label;
    const char* recording;
    const char* scene;
    bool (*isOver)();
    /// Each kind of end that the battle's context can tell of; the first is also told by every
    /// command's answer that carries the context.
    std::vector<EndKind> kinds;
    std::vector<Allowed> allowed;
    std::vector<std::string> waysOut;
    /// Commands given before the end: they are under way when it comes.
    std::vector<Move> commands;
    /// What fails without a window of its own; every other failure's window is open when the end
    /// comes upon it.
    std::vector<Windowless> windowless{};
    /// The changes that fell the player, whose HP回復 is then under way when the end comes, and
    /// the request that it sends.
    std::vector<Change> fallen{};
    std::string recovery{};
};

const std::vector<Move> kSkill{
    {"FrontSkillBtn", 0.5s}, {"Card1/CardListener", 0.5s}, {"SkillStart", 0.5s}};

std::vector<Move> Then(std::vector<Move> first, const std::vector<Move>& then)
{
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

const std::vector<EndKind> kGuildEnds{
    {"win", {{"is_battle_finished", "true"}, {"battle_result", "true"}}},
    {"loss", {{"is_battle_finished", "true"}, {"battle_result", "false"}}},
    // A battle that ends without a result, as one whose time runs out, leaves without a banner.
    {"end without a result", {{"is_battle_finished", "true"}}, true}};

const std::vector<Move> kGuildCommands =
    Then({{"OmikujiBtn", 0.5s}, {"UseOmikujiBtn", 0.5s}}, Then(kSkill, {{"FrontAttackBtn", 0.5s}}));

/// In real time the commands go to the room alone.
const Windowless kRoomOnlyLogs{IsToTheRoom, "the room's refusal is only logged"};

/// A picture that a panel or a list fetches for itself, outside the request layer, as the members'
/// icons of the panels, fetched fresh after the saved one is shown, and the icons of the log's
/// rows.
bool IsAListsPicture(const std::string& /*kind*/, bool isToTheRoom, bool /*isByItself*/,
                     bool isWithoutSession)
{
    return isWithoutSession && !isToTheRoom;
}

const Windowless kPictureLeftAsItWas{
    IsAListsPicture,
    "a picture that a list fetches for itself and that does not come stays as it was", true};

/// The solo battle's poll, and its reload from its own button.
const std::vector<Allowed> kSoloLive{
    {"/solo/refresh_fact?battle_num&revision&solo_data_id"},
    {"/solo/refresh_fact?after_action&battle_num&revision&solo_data_id", "ReloadBtn"}};

/// The wave is closed; the members panel only shows who fought. What a win shares of its treasure
/// is the win's own.
const std::vector<Allowed> kCampaignEnd{
    {"/usolo_api/finalize_wave?usolo_battle_data_id&usolo_battle_wave_data_id"},
    {"/usolo_api/member_info?usolo_battle_data_id", "TopStatusInfoButton"}};

/// What a share of the treasure counts holds but the treasure that the quest's enemies drop as
/// the blow that wins it fells them, which the master shares as each lands: one at least, and
/// of each rarity no more than they drop.
std::vector<std::string> NotTheFallensDrops(const JsonObject& counts)
{
    const JsonObject room = Recording("campaign")
                                .Relayed("usolo_api/initialize_fact")[0]
                                .AsObject()
                                .GetObject("message")
                                .GetObject("payload");
    std::map<int, int> dropped;
    for (const JsonObject& enemy : room.GetArray("enemies").Objects()) {
        for (const char* drops : {"drop_items", "drop_cards"}) {
            for (const JsonObject& drop : enemy.GetArray(drops).Objects()) {
                ++dropped[drop.GetInt("drop_rarity")];
            }
        }
    }
    const std::pair<const char*, int> treasures[] = {
        {"num_bronze_treasure", 1}, {"num_silver_treasure", 2}, {"num_gold_treasure", 3}};
    std::vector<std::string> others;
    int shared = 0;
    for (const auto& [key, rarity] : treasures) {
        const int count = counts.GetInt(key);
        shared += count;
        if (count > dropped[rarity]) {
            others.push_back(
                fmt::format("{} {}, where the fallen drop {}", count, key, dropped[rarity]));
        }
    }
    if (shared == 0) {
        others.push_back("no treasure");
    }
    return others;
}

const AllowedEach kFallensDrops{std::string(kStorageWrite) + "obtained_items", NotTheFallensDrops};

const Battle kBattles[] = {
    {"guild",
     "guild",
     nullptr,
     GuildIsOver,
     kGuildEnds,
     {},
     {"HomeButton"},
     kGuildCommands,
     {kPollAsksAgain, kPictureLeftAsItWas}},
    {"rule",
     "guild",
     "pvn",
     GuildIsOver,
     kGuildEnds,
     {},
     {"HomeButton"},
     kGuildCommands,
     {kPollAsksAgain, kPictureLeftAsItWas}},
    {"realtime",
     "realtime",
     nullptr,
     GuildIsOver,
     kGuildEnds,
     {},
     {"HomeButton"},
     Then(kSkill, {{"FrontAttackBtn", 0.5s}}),
     {kRoomOnlyLogs, kPictureLeftAsItWas}},
    // A won raid stays for the boss's fall before it leaves.
    {"raid",
     "raid",
     nullptr,
     RaidIsOver,
     {{"win", {{"is_battle_finished", "true"}, {"battle_result", "2"}}},
      {"time-out", {{"is_battle_finished", "true"}, {"battle_result", "1"}}, true}},
     {},
     {"HomeButton"},
     Then(kSkill, {{"FrontAttackBtn", 0.5s}}),
     {kPollAsksAgain, kPictureLeftAsItWas}},
    {"duel",
     "duel",
     nullptr,
     DuelIsOver,
     {{"end", {{"is_battle_finished", "true"}}, true}},
     {},
     {"HomeButton"},
     Then(kSkill, {{"FrontAttackBtn", 0.5s}}),
     {kPollAsksAgain, kPictureLeftAsItWas}},
    // The solo battle polls on until it leaves, and its reload stays.
    {"solo",
     "solo",
     nullptr,
     SoloIsOver,
     {{"win", {{"is_win", "true"}}}, {"loss", {{"is_lose", "true"}}}},
     kSoloLive,
     {"HomeButton", "SkipBtn"},
     Then({{"SpRecoverOpenBtn", 0.5s}, {"SpRecoverBtn", 0.5s}},
          Then(kSkill, {{"FrontAttackBtn", 0.5s}})),
     {kPollAsksAgain, kPictureLeftAsItWas},
     {{"/solo/refresh_fact", "/afterContext/status/player/hp", "0"}},
     "/solo/recovery_fact"},
};

/// A request whose answers carry the battle's context, and where in each answer it lies.
struct Teller {
    std::string request;
    std::string context;
    bool isPoll;
};

/// The answers that carry the battle's context, but the boot's, which comes before any end.
std::vector<Teller> TellersOf(const char* name)
{
    Recording recording(name);
    std::vector<Teller> tellers;
    for (const std::string& path : recording.Paths()) {
        if (!Contains(path, "initialize") &&
            JsonObject::Parse(recording.Answer(path)).GetObject("afterContext")) {
            tellers.push_back({path, "/afterContext/", Contains(path, "refresh")});
        }
    }
    for (const std::string& request : recording.RelayedRequests()) {
        const JsonArray said = recording.Relayed(request);
        if (!Contains(request, "initialize") && !said.IsEmpty() &&
            said[0].AsObject().GetObject("message").GetObject("payload").GetObject(
                "afterContext")) {
            tellers.push_back({request, "/message/payload/afterContext/", false});
        }
    }
    return tellers;
}

std::string NameOf(const std::string& request)
{
    return request.substr(request.find_last_of('/') + 1);
}

/// The boot's requests and tables, which are answered before any command goes. A wave's own
/// opening, which a battle asks in its course, is none of them.
bool IsBoot(const std::string& path)
{
    const std::string name = NameOf(path);
    return name == "initialize_fact" || name == "initialize_fact_v2" ||
           name == "get_main_view_json_params" || path.starts_with("/js/");
}

/// What a mode asks before it stands, that is before anything on it takes a tap, and not again
/// once it stands: its boot, which is answered before any command can go. What it asks again, as
/// its polls, is not the boot's. Each request by its path, as `Path` gives it, and what the relay
/// is asked by its address's path after a slash.
class Boot {
public:
    /// Notes what went out since the last frame.
    void Note(const FakeHttp& http, const FakeRelay& relay)
    {
        std::set<std::string>& into = hasStood_ ? again_ : paths_;
        if (requests_ < http.RequestTotal()) {
            const std::vector<FakeHttp::Request> requests = http.Requests();
            for (; requests_ < requests.size(); ++requests_) {
                into.insert(requests[requests_].Path());
            }
        }
        const std::vector<FakeRelay::Emit> emits = relay.Emits();
        for (; emits_ < emits.size(); ++emits_) {
            const std::string local = LocalPart(emits[emits_].Envelope().GetString("redirect_url"));
            if (!local.empty()) {
                into.insert("/" + local.substr(0, local.find('?')));
            }
        }
        hasStood_ = hasStood_ || !Ui::TappableObjects().empty();
    }

    bool Contains(const std::string& path) const
    {
        return paths_.contains(path) && !again_.contains(path);
    }

private:
    bool hasStood_ = false;
    std::size_t requests_ = 0;
    std::size_t emits_ = 0;
    std::set<std::string> paths_;
    std::set<std::string> again_;
};

/// Whether the battle's commands go to the web server, besides its polls.
bool HasWebCommands(const char* name)
{
    const std::vector<Teller> tellers = TellersOf(name);
    return std::ranges::any_of(Recording(name).Paths(), [&](const std::string& path) {
        return !IsBoot(path) && std::ranges::none_of(tellers, [&](const Teller& teller) {
            return teller.isPoll && teller.request == path;
        });
    });
}

std::vector<Change> Told(const Teller& teller, const EndKind& kind)
{
    std::vector<Change> changes;
    for (const auto& [key, json] : kind.flags) {
        changes.push_back({teller.request, teller.context + key, json});
    }
    return changes;
}

/// The chests of a fortune run, each a few taps apart.
constexpr char kShortRun[] = "[20, 20, 20, 20, 20, 20]";

/// Ten seconds after the recorded quest began.
constexpr char kCampaignEarlyLimit[] = "1798491064";

const std::vector<Change> kCampaignEarlyEnd{
    {"/usolo_api/main_view", "/battle/limit_time", kCampaignEarlyLimit},
    {"usolo_api/initialize_fact", "/message/payload/battle/limit_time", kCampaignEarlyLimit}};

constexpr char kOwnUuid[] = "145b9633-5097-42b9-8357-500d12cacdd6";

/// The player's own member, fallen.
constexpr char kResigned[] =
    R"([{"uuid": "145b9633-5097-42b9-8357-500d12cacdd6", "usolo_battle_user_data_id": 1,)"
    R"( "hp": 0, "max_hp": 1000}])";

/// The recorded quest's ally 2 leads a joint attack with its card 3, whose time to join has
/// passed.
constexpr char kJointAttackJoin[] =
    R"({"id": 101, "deadline": 1798491054, "members": [)"
    R"({"uuid": "cpu-2", "usolo_battle_user_data_id": 2, "attack_card": "3"}]})";

constexpr char kJointAttackFire[] =
    R"({"id": 102, "combo": 3, "buff_damage": 1,)"
    R"( "card_attacks": [{"use_skill": {"uuid": "cpu-2", "usolo_battle_user_data_id": 2,)"
    R"( "usolo_battle_uattack_card_data_id": 3, "sp": 50}, "effects": [{"category": 1,)"
    R"( "level": 1, "enemies": [{"usolo_battle_enemy_data_id": 10, "hp": 0, "max_hp": 700,)"
    R"( "damage": 700}]}]}],)"
    R"( "varoth_attack": [{"attribute": 1, "effect_level": "xxl", "name": "紅蓮", "enemies": [)"
    R"({"usolo_battle_enemy_data_id": 11, "hp": 0, "max_hp": 800, "damage": 800},)"
    R"( {"usolo_battle_enemy_data_id": 12, "hp": 0, "max_hp": 700, "damage": 700}]}],)"
    R"( "enemies": [{"usolo_battle_enemy_data_id": 10, "hp": 0, "max_hp": 700},)"
    R"( {"usolo_battle_enemy_data_id": 11, "hp": 0, "max_hp": 800},)"
    R"( {"usolo_battle_enemy_data_id": 12, "hp": 0, "max_hp": 700}],)"
    R"( "members": [{"uuid": "cpu-2", "usolo_battle_user_data_id": 2, "hp": 1000,)"
    R"( "max_hp": 1000, "uattack_gage": 0}],)"
    R"( "wave": {"usolo_battle_wave_data_id": 11, "is_rare": false},)"
    R"( "is_finish_wave": true, "is_finish_stage": true})";

/// What of a chat is not a member's own words on a won quest, as the recorded room gives each
/// member them: the chat names each message by the member in whose name it is posted.
std::vector<std::string> NotQuestClearWords(const JsonObject& chat)
{
    using SingleCampaign::Structure::EAutoMessageCategories;
    const JsonObject room = Recording("campaign")
                                .Relayed("usolo_api/initialize_fact")[0]
                                .AsObject()
                                .GetObject("message")
                                .GetObject("payload");
    std::set<std::pair<std::string, std::string>> words;
    for (const JsonObject& member : room.GetArray("members").Objects()) {
        for (const JsonObject& word : member.GetArray("auto_messages").Objects()) {
            if (word.GetInt("category") == static_cast<int>(EAutoMessageCategories::QuestClear)) {
                words.emplace(member.Get("usolo_battle_user_data_id").AsText(),
                              word.GetString("message"));
            }
        }
    }
    if (chat.IsEmpty()) {
        return {"no message"};
    }
    std::vector<std::string> others;
    for (const auto& [member, posted] : chat) {
        std::string message = posted.AsObject().GetString("message");
        std::ranges::replace(message, '+', ' ');
        message = PercentDecode(message);
        if (!words.contains({member, message})) {
            others.push_back(fmt::format("\"{}\" from member {}", message, member));
        }
    }
    return others;
}

std::vector<EndRow> Rows()
{
    std::vector<EndRow> rows;
    for (const Battle& battle : kBattles) {
        const auto row = [&](std::string label, const EndKind& kind, std::vector<Change> endings) {
            return EndRow{.label = battle.label + (" " + label),
                          .recording = battle.recording,
                          .scene = battle.scene,
                          .before = 3s,
                          .endings = std::move(endings),
                          .isOver = battle.isOver,
                          .allowed = battle.allowed,
                          .waysOut = battle.waysOut,
                          .leavesAtOnce = kind.leavesAtOnce};
        };
        for (const Teller& teller : TellersOf(battle.recording)) {
            for (const EndKind& kind : battle.kinds) {
                // The first kind told by a poll comes while commands are awaited.
                if (teller.isPoll && &kind != &battle.kinds.front()) {
                    rows.push_back(
                        row(std::string(kind.name) + " told by a poll", kind, Told(teller, kind)));
                }
                if (teller.isPoll && &kind == &battle.kinds.front()) {
                    const std::vector<bool> arrivals = HasWebCommands(battle.recording)
                                                           ? std::vector{false, true}
                                                           : std::vector{false};
                    for (const bool doFail : arrivals) {
                        EndRow awaited = row(std::string(kind.name) + " while commands are " +
                                                 (doFail ? "failing" : "awaited"),
                                             kind, Told(teller, kind));
                        awaited.awaited = battle.commands;
                        awaited.doAwaitedFail = doFail;
                        rows.push_back(std::move(awaited));
                        if (!battle.fallen.empty()) {
                            EndRow recovery =
                                row(std::string(kind.name) + " while HP recovery is " +
                                        (doFail ? "failing" : "awaited"),
                                    kind, Told(teller, kind));
                            recovery.state = battle.fallen;
                            recovery.alsoHeld = {battle.recovery};
                            recovery.awaited = {{"HpRefillBtn", 0.5s}};
                            recovery.doAwaitedFail = doFail;
                            rows.push_back(std::move(recovery));
                        }
                    }
                } else if (!teller.isPoll && &kind == &battle.kinds.front()) {
                    rows.push_back(
                        row(std::string(kind.name) + " told by " + NameOf(teller.request), kind,
                            Told(teller, kind)));
                }
            }
        }
        // An attack whose answer carries nothing of the battle has the refresh after it tell of
        // the end that it brought.
        const std::vector<Teller> tellers = TellersOf(battle.recording);
        const auto poll = std::ranges::find(tellers, true, &Teller::isPoll);
        for (const std::string& path : Recording(battle.recording).Paths()) {
            const bool isTeller =
                std::ranges::find(tellers, path, &Teller::request) != tellers.end();
            if (path.ends_with("/attack_fact") && !isTeller && poll != tellers.end()) {
                const EndKind& kind = battle.kinds.front();
                EndRow attack =
                    row(std::string(kind.name) + " brought by an attack", kind, Told(*poll, kind));
                attack.leave = {{"FrontAttackBtn", 4s}};
                attack.trigger = path;
                rows.push_back(std::move(attack));
            }
        }
    }
    const auto guildWin = [](const char* request) {
        return std::vector<Change>{{request, "/afterContext/is_battle_finished", "true"},
                                   {request, "/afterContext/battle_result", "true"}};
    };
    const std::vector<Move> spin{
        {"PlayButton", 1s}, {"StopLeft", 0.3s}, {"StopCenter", 0.3s}, {"StopRight", 4s}};
    const std::vector<EndRow> others{
        // Auto-play draws fortunes and uses cards by itself, which the end must stop too.
        {.label = "guild win on auto-play",
         .recording = "guild",
         .before = 6s,
         .endings = guildWin("/gvg/refresh_fact_v2"),
         .isOver = GuildIsOver,
         .waysOut = {"HomeButton"},
         .leave = {{"AutoPlayBtn", 8s}}},
        // A retreat is told by the polls after it.
        {.label = "solo retreat",
         .recording = "solo",
         .before = 6s,
         .endings = {{"/solo/refresh_fact", "/afterContext/is_lose", "true"}},
         .isOver = SoloIsOver,
         .allowed = kSoloLive,
         .waysOut = {"HomeButton", "SkipBtn"},
         .leave = {{"RetreatBtn", 0.5s}, {"RetreatConfirmBtn", 4s}},
         .trigger = "/solo/surrender_fact"},
        {.label = "campaign win told by a skill",
         .recording = "campaign",
         .endings = {{"usolo_api/skill_attack_fact", "/message/payload/attack/0/is_finish_stage",
                      "true"}},
         .isToldAtStart = true,
         .isOver = CampaignIsOver,
         // The members speak of the clear as its banner shows, once, and of nothing else; the
         // master shares the fallen's treasure as each lands.
         .allowed = kCampaignEnd,
         .allowedFor = {{"/usolo_api/chat_fact?", "QuestClearAnim(Clone)", NotQuestClearWords}},
         .allowedEach = {kFallensDrops}},
        // The quest's time runs out ten seconds after it began.
        {.label = "campaign loss by time",
         .recording = "campaign",
         .endings = kCampaignEarlyEnd,
         .isToldAtStart = true,
         .isOver = CampaignIsOver,
         .leave = {{nullptr, 1s}}},
        {.label = "campaign loss by time while a skill is awaited",
         .recording = "campaign",
         .before = 4s,
         .endings = kCampaignEarlyEnd,
         .isToldAtStart = true,
         .isOver = CampaignIsOver,
         .leave = {{nullptr, 1s}},
         .awaited = {{"Skill_1/Btn", 0.5s}}},
        {.label = "campaign resign",
         .recording = "campaign",
         .before = 4s,
         .isOver = CampaignIsOver,
         .leave = {{"TopMenuBtn", 1s}, {"TopOutBtn", 1s}, {"ResignConfirm", 3s}},
         .trigger = "usolo_api/resign_fact",
         .triggerSays = {{"response:resign_user", kOwnUuid, kResigned}}},
        // An ally's joint attack, which the player does not join, fells every enemy.
        {.label = "campaign win told by a joint attack",
         .recording = "campaign",
         .before = 4s,
         .isOver = CampaignIsOver,
         .allowed = kCampaignEnd,
         .allowedEach = {kFallensDrops},
         .leave = {{nullptr, 1s}},
         .says = {{"response:varoth_attack_join", "cpu-2", kJointAttackJoin, 1s},
                  {"response:varoth_attack_fire", "cpu-2", kJointAttackFire}}},
        {.label = "tutorial end", .recording = "tutorial", .isOver = TutorialIsOver},
        // The run ends when the player holds a fortune for every chest, and goes back to the
        // battle.
        {.label = "fortune run end",
         .recording = "fortune",
         .endings = {{"/gvg/collect_gvg_fortune_info", "/gvg_fortune_num", "5"},
                     {"/gvg/collect_gvg_fortune_info", "/distance", kShortRun}},
         .isToldAtStart = true,
         .isOver = FortuneRunIsOver},
        {.label = "fortune run given up",
         .recording = "fortune",
         .before = 2s,
         .isOver = FortuneRunIsOver,
         .leave = {{"BackButton", 1s}},
         .leavesAtOnce = true},
        // The battle ended while the player ran: the first chest tells so.
        {.label = "fortune run after the battle",
         .recording = "fortune",
         .endings = {{"/gvg/collect_gvg_fortune_info", "/distance", kShortRun},
                     {"/gvg/collect_gvg_fortune_fact", "/err", "\"合戦は終了しました。\""},
                     {"/gvg/collect_gvg_fortune_fact", "/is_gvg", "false"}},
         .isToldAtStart = true,
         .isOver = FortuneRunIsOver,
         .leavesAtOnce = true},
        // The question's no closes it, and the slot's end with it: given, it would end the walk
        // with the way out no longer on the screen.
        {.label = "slot exit",
         .recording = "slot",
         .before = 4s,
         .isOver = SlotIsOver,
         .waysOut = {"CheckYes", "CheckNo"},
         .leave = Then(spin, {{"ExitButton", 1s}}),
         .out = "CheckYes"},
        // The spins end when the server refuses one for want of medals: behind its window
        // nothing else may go.
        {.label = "slot medals run out",
         .recording = "slot",
         .before = 4s,
         .endings = {{"/slot_api/play_fact", "/error", "true"},
                     {"/slot_api/play_fact", "/error_message", "\"メダルが足りません。\""}},
         .isOver = SlotIsOver,
         .leave = spin},
    };
    rows.insert(rows.end(), others.begin(), others.end());
    return rows;
}

class AfterTheEnd : public RecordedPlay, public testing::WithParamInterface<EndRow> {
protected:
    AfterTheEnd()
        : RecordedPlay(ModeAs(GetParam().recording, GetParam().scene), Hostility(1, 0), false)
    {
    }

    /// How much had gone out at some moment.
    struct Mark {
        std::size_t requests;
        std::size_t emits;
        std::size_t alerts;
    };
    Mark Now() const { return {http.Requests().size(), relay.Emits().size(), alerts.open.size()}; }

    /// The control whose give a request or a relay request went out in, by its name; none for
    /// what went out between gives.
    std::string GivenBy(std::size_t Mark::* count, std::size_t index) const
    {
        const auto give = std::ranges::find_if(givesTaken, [&](const Give& each) {
            return each.from.*count <= index && index < each.until.*count;
        });
        return give == givesTaken.end() ? std::string() : NameOf(give->control);
    }

    /// What went out from the mark until the mode's scene was left, but what the row allows: its
    /// requests, and what the relay was asked but what the row allows for what it carries.
    std::vector<std::string> SentSince(Mark mark) const
    {
        std::vector<std::string> sent;
        const std::vector<FakeHttp::Request> requests = http.Requests();
        const Mark until = left.value_or(Now());
        for (std::size_t index = mark.requests; index < until.requests; ++index) {
            // Pictures and tables are not the battle's.
            const std::string path = requests[index].Path();
            const bool isAllowed = IsAllowed(GetParam().allowed, HeldKind(requests[index].url),
                                             GivenBy(&Mark::requests, index));
            if (!path.starts_with("/img/") && !path.starts_with("/js/") && !isAllowed) {
                const std::string query = requests[index].QueryText();
                sent.push_back(query.empty() ? path : path + "?" + query);
            }
        }
        const std::vector<FakeRelay::Emit> emits = relay.Emits();
        std::set<std::string> saidOnce;
        for (std::size_t index = mark.emits; index < until.emits; ++index) {
            // A request names its address; a write of the room's storage, its key. One that the
            // row allows for what it carries names what else it carries, if anything.
            const JsonObject envelope = emits[index].Envelope();
            const std::string address =
                envelope.GetString("redirect_url") + envelope.GetString("key");
            std::string line = "relay " + emits[index].event + " " + address;
            const std::optional<std::string> kind = RelayedKind(emits[index]);
            if (IsAllowed(GetParam().allowed, kind.value_or(line), GivenBy(&Mark::emits, index))) {
                continue;
            }
            if (const auto left = LeftByEach(GetParam().allowedEach, kind, emits[index], line)) {
                if (!left->empty()) {
                    sent.push_back(*left);
                }
                continue;
            }
            const auto allowed = std::ranges::find_if(
                GetParam().allowedFor, [&](const auto& rule) { return kind == rule.kind; });
            if (allowed != GetParam().allowedFor.end()) {
                const auto shown = shownIn.find(allowed->kind);
                if (shown == shownIn.end() || index < shown->second.first ||
                    index >= shown->second.second) {
                    line += fmt::format(", not as {} showed", allowed->shownWith);
                } else if (!saidOnce.insert(allowed->kind).second) {
                    line += " again";
                } else {
                    const std::vector<std::string> others =
                        allowed->others(JsonObject::Parse(emits[index].Payload()));
                    if (others.empty()) {
                        continue;
                    }
                    line += fmt::format(": {}", fmt::join(others, ", "));
                }
            }
            sent.push_back(line);
        }
        return sent;
    }

    /// Runs a frame, and marks what had gone out when the mode's scene is left: what goes out
    /// after that is the next scene's.
    void Frame() override
    {
        const std::size_t emitsBefore = relay.Emits().size();
        RecordedPlay::Frame();
        boot.Note(http, relay);
        const std::string page = Lumbra::GlobalDefine::NameOf(Lumbra::ESceneNames::Webview);
        if (scene.empty() && Scenes::Current() != page) {
            scene = Scenes::Current();
        }
        if (!scene.empty() && !left && Scenes::Current() != scene) {
            left = Now();
        }
        for (const AllowedFor& rule : GetParam().allowedFor) {
            if (!shownIn.contains(rule.kind) &&
                std::ranges::any_of(ShownObjects(), [&](const Ref<Object>& object) {
                    return object->Name() == rule.shownWith;
                })) {
                shownIn[rule.kind] = {emitsBefore, relay.Emits().size()};
            }
        }
    }

    /// Makes the mode's moves over and over until the end is seen, and marks what had gone out by
    /// the frame that showed it: none if it never came. Leaving the scene at once is an end too.
    std::optional<Mark> PlayUntilTheEnd(Seconds patience)
    {
        std::optional<Mark> end;
        const auto frame = [&] {
            Frame();
            if (!end && (GetParam().isOver() || left)) {
                end = Now();
                isEndSeenInScene = !left;
            }
        };
        for (const Seconds limit = Time::RealNow() + patience; !end && Time::RealNow() < limit;) {
            for (const Move& move : GetParam().leave.empty() ? mode.moves : GetParam().leave) {
                AnswerAlerts();
                if (move.tap) {
                    std::ignore = Ui::Tap(move.tap, frame);
                }
                for (const Seconds until = Time::RealNow() + move.wait;
                     !end && Time::RealNow() < until;) {
                    frame();
                }
                if (end) {
                    break;
                }
            }
        }
        return end;
    }

    /// Holds back the answers to every command that the recording has: all but the boot, the
    /// tables and the poll that tells of the end. A rule battle asks them under its own type.
    void HoldCommands()
    {
        for (const std::string& path : recording.Paths()) {
            const bool isTeller = std::ranges::any_of(
                GetParam().endings, [&](const Change& change) { return change.request == path; });
            const bool isRuleBattle = GetParam().scene && Contains(GetParam().scene, "pvn");
            const std::string asked = isRuleBattle ? "/pvn_api/" + NameOf(path) : path;
            if (!isTeller && !boot.Contains(path) && !boot.Contains(asked)) {
                held.push_back(asked);
            }
        }
        held.insert(held.end(), GetParam().alsoHeld.begin(), GetParam().alsoHeld.end());
        for (const std::string& path : held) {
            http.Hold(path);
        }
        for (const std::string& request : recording.RelayedRequests()) {
            if (request != "room_join" && !boot.Contains("/" + request)) {
                heldRelayed.push_back(request);
                HoldRelay(request);
            }
        }
    }

    /// The held answers come at last, as recorded or, from the web server, as failures.
    void ReleaseCommands(bool doFail)
    {
        for (const std::string& path : held) {
            if (doFail) {
                http.On(path).Fail();
            }
            http.Release(path);
        }
        for (const std::string& request : heldRelayed) {
            ReleaseRelay(request);
        }
    }

    /// Gives every control that takes a tap, tapped and then held, and those that came up, but the
    /// ways out, round after round until a round finds nothing new to give. The first round gives
    /// what is live in the frame that showed the end; each later one, what is live once the screen
    /// is still. A give after which the mode is no longer at its end, though it stays, as one that
    /// closes the slot's refusal, ends the walk: what follows it is play again. A screen that does
    /// not come to rest, and what the rounds' cap leaves, fail the row.
    std::vector<std::string> GiveEverything()
    {
        constexpr int kRounds = 12;
        std::vector<std::string> given;
        std::set<std::string> tried;
        std::vector<std::string> left;
        for (int round = 0;; ++round) {
            std::vector<std::pair<std::string, bool>> gives;
            for (const bool isLong : {false, true}) {
                for (const std::string& control : LiveControls()) {
                    const Ref<Object> object = Find(control);
                    const bool isWayOut =
                        std::ranges::any_of(GetParam().waysOut, [&](const auto& name) {
                            return object && object->Name() == name;
                        });
                    const std::string name = control + (isLong ? " (long)" : "");
                    if (object && !isWayOut && (!isLong || TakesLongPress(*object)) &&
                        !tried.contains(name)) {
                        gives.emplace_back(control, isLong);
                    }
                }
            }
            if (gives.empty()) {
                break;
            }
            if (round == kRounds) {
                for (const auto& [control, isLong] : gives) {
                    left.push_back(control + (isLong ? " (long)" : ""));
                }
                left.insert(left.begin(), fmt::format("after {} rounds, still to give:", kRounds));
                break;
            }
            for (const auto& [control, isLong] : gives) {
                const std::string name = control + (isLong ? " (long)" : "");
                tried.insert(name);
                const Mark before = Now();
                if (Ui::Hold(control, isLong ? kLongPress : 0s, [this] { Frame(); })) {
                    given.push_back(name);
                }
                givesTaken.push_back({before, Now(), control});
                if (!this->left && !GetParam().isOver()) {
                    given.push_back(name + ", which took the mode out of its end");
                    ExpectNothingLeft(left);
                    return given;
                }
            }
            if (const std::set<std::string> moving = Settle(kStillBound); !moving.empty()) {
                left.push_back(
                    StillMoving(fmt::format("round {} of the gives", round + 1), moving));
            }
        }
        ExpectNothingLeft(left);
        return given;
    }

    void Say(const RelaySays& said)
    {
        relay.Broadcast(said.event, said.from, JsonValue::Parse(said.payload).ValueOr({}));
    }

    /// What went out while each control was given.
    struct Give {
        Mark from;
        Mark until;
        std::string control;
    };
    std::vector<Give> givesTaken;
    /// The mode's own scene, once it has opened.
    std::string scene;
    std::optional<Mark> left;
    /// For each relay request that the row allows for what it carries, what the relay was asked
    /// in the frame that first showed its window.
    std::map<std::string, std::pair<std::size_t, std::size_t>> shownIn;
    bool isEndSeenInScene = false;
    Boot boot;
    std::vector<std::string> held;
    std::vector<std::string> heldRelayed;
};

TEST_P(AfterTheEnd, SendsNothingButTheWayOut)
{
    const EndRow& row = GetParam();
    Time::SetTargetFrameRate(20);
    const auto bringEnd = [this, &row] {
        for (const Change& ending : row.endings) {
            Amend(ending.request, ending.pointer, ending.json);
        }
    };
    for (const Change& change : row.state) {
        Amend(change.request, change.pointer, change.json);
    }
    if (row.isToldAtStart) {
        bringEnd();
    }
    Enter();
    Run(row.before);
    if (!row.awaited.empty()) {
        HoldCommands();
        for (const Move& move : row.awaited) {
            std::ignore = Ui::Tap(move.tap, [this] { Frame(); });
            Run(move.wait);
        }
    }
    if (row.trigger.starts_with('/')) {
        http.On(row.trigger).Handle([bringEnd](const FakeHttp::Request&) {
            bringEnd();
            return JsonValue(R"({"error":""})");
        });
    } else if (!row.trigger.empty()) {
        relay.onEmit = [this, &row, bringEnd, answer = relay.onEmit](const FakeRelay::Emit& emit) {
            answer(emit);
            if (Contains(emit.Envelope().GetString("redirect_url"), row.trigger)) {
                bringEnd();
                // The room answers in a later frame.
                World::Current().Post([this, &row] {
                    for (const RelaySays& said : row.triggerSays) {
                        Say(said);
                    }
                });
            }
        };
    } else if (!row.isToldAtStart) {
        bringEnd();
    }
    for (const RelaySays& said : row.says) {
        Say(said);
        Run(said.wait);
    }
    // What the relay tells of the end counts from its arrival.
    const std::optional<Mark> end = PlayUntilTheEnd(row.says.empty() ? 150s : 1s);
    ASSERT_TRUE(end) << row.label << " did not end"
                     << (row.says.empty() ? "" : " within a second of being told") << ", showing\n"
                     << Screen();
    EXPECT_TRUE(isEndSeenInScene || row.leavesAtOnce)
        << row.label << ": the end was first seen when the scene was left";
    ReleaseCommands(row.doAwaitedFail);

    const std::vector<std::string> tapped = GiveEverything();
    if (row.out) {
        std::ignore = Ui::Tap(row.out, [this] { Frame(); });
    }
    Run(3s);
    if (row.out) {
        EXPECT_TRUE(left) << row.out << " did not leave the " << row.label;
    }
    const std::vector<std::string> after = SentSince(*end);
    EXPECT_TRUE(after.empty()) << "after the " << row.label << ", having tapped\n  "
                               << fmt::format("{}", fmt::join(tapped, "\n  ")) << "\nit sent\n  "
                               << fmt::format("{}", fmt::join(after, "\n  "));
    // On the page that it left for, the mode's own requests are still counted; another scene has
    // requests of its own.
    const bool isOnPage =
        Scenes::Current() == Lumbra::GlobalDefine::NameOf(Lumbra::ESceneNames::Webview);
    const std::size_t opened = left && !isOnPage ? left->alerts : alerts.open.size();
    EXPECT_EQ(opened, end->alerts)
        << "after the " << row.label << " an alert opened: " << alerts.open.back().title;
}

void PrintTo(const EndRow& row, std::ostream* out)
{
    *out << row.label;
}

INSTANTIATE_TEST_SUITE_P(EachMode, AfterTheEnd, testing::ValuesIn(Rows()),
                         [](const testing::TestParamInfo<EndRow>& info) {
                             std::string name = info.param.label;
                             std::ranges::replace_if(
                                 name, [](char letter) { return !std::isalnum(letter); }, '_');
                             return name;
                         });

} // namespace

namespace {

// Each battle is walked once, every control tapped a few deep, round after round until a round
// gives nothing more, as recorded and in the states prepared for it (fallen, before the start, a
// siege, the dead mode, the campaign's full joint gauge), looking after each give once the screen
// is still; a control that it saw live and never gave is given from a fresh opening, by the way to
// it, and what the walk's bounds leave fails the row, naming it and where it was, as does a screen
// that does not come to rest. Every request that the walk sees the battle send is noted, whatever
// its address, with the state and the gives that sent it, once for each control that sent it, even
// where the opening sent it too.
// Then, one at a time, each of them is held back: the battle is opened afresh in that state and
// those gives are given again (or, failing that, the whole walk) until it goes, and the battle is
// brought to its end while it is awaited: its answer comes late, as recorded or failing, or it
// fails first and its error dialog is open when the end comes, which the row checks; a failure that
// the battle means to open no window for (a poll's, a refusal by the real-time room) is named in
// the row, and fails it if a window opens after all. The kinds of end take turns. A request that
// does not go again fails the row, naming the way that first sent it. No error dialog may be shown
// from the end on, no window may open after it, no window that the held request's tap opened, or
// that it was sent from, may stay open (nothing would fill it), and nothing may go out after it but
// what the end itself sends.

/// What becomes of the held request.
enum class Held { AnsweredLate, FailingLate, FailingFirst };

struct HeldRow {
    const Battle* battle;
    Held held;
};

/// Long enough for the mode to stand; what it asks in the idle time after it, it asks by itself.
constexpr Seconds kSettle = 4s;
constexpr Seconds kIdle = 4s;
/// How long a loading wheel may turn on once the end has dropped what it waited for.
constexpr Seconds kWheelBound = 1s;
/// How many rounds of what is live the walk gives, how deep it walks what each give opens, and how
/// often it opens the battle afresh after a way out; what it leaves beyond them fails the row.
constexpr int kRounds = 12;
constexpr int kDepth = 3;
constexpr int kOpenings = 8;

/// What sends what the battle's auto-play sends, as the walk notes it.
constexpr char kAutoPlay[] = "auto-play";

/// The quest ends as the room tells of it: an ally's joint attack, which the player does not join,
/// wins it; the room resigns the player, as it does a fallen one who does not rise again; or a
/// member joins as its time has run out, with the quest as the room holds it, its limit at its
/// start.
const Battle kCampaign{
    .label = "campaign",
    .recording = "campaign",
    .scene = nullptr,
    .isOver = CampaignHasEnded,
    .kinds = {{.name = "win by a joint attack",
               .says = {{"response:varoth_attack_join", "cpu-2", kJointAttackJoin, 1s},
                        {"response:varoth_attack_fire", "cpu-2", kJointAttackFire}},
               .allowedEach = {kFallensDrops}},
              {.name = "defeat", .says = {{"response:resign_user", kOwnUuid, kResigned}}},
              {.name = "time-out",
               .says = {{"response:initialize_fact", "another member",
                         R"({"battle": {"limit_time": 1798491054}})", 0s,
                         "usolo_api/initialize_fact"}},
               .notWhile = "usolo_api/main_view",
               .whyNot = "the battle clock, which tells it, rests while a reload awaits its main "
                         "view"}},
    .allowed = kCampaignEnd};

/// A state that the recording does not show, in which a battle is walked too: what it offers
/// there (a fallen player's recovery, a deck change before the start) is held back in it.
struct PreparedState {
    const char* battle;
    const char* label;
    std::vector<AnswerChange> changes;
};

/// The player's joint gauge is full, as the enemies' first blows tell too: he may lead a joint
/// attack with a card of his own.
const std::vector<AnswerChange> kCampaignGaugeFull{
    {"usolo_api/initialize_fact", "/message/payload/members/0/uattack_gage", "100"},
    {"usolo_api/enemy_attack_fact", "/message/payload/attack/0/members/0/uattack_gage", "100"}};

const std::vector<PreparedState> kPrepared{
    {"guild", "before the start", kGuildBefore},
    {"guild", "fallen", Fallen(kGuildContexts)},
    {"guild", "in a siege", kGuildSiege},
    {"guild", "in the dead mode", kGuildDead},
    {"rule", "fallen", Fallen(kGuildContexts)},
    {"realtime", "fallen", Fallen(kGuildContexts)},
    {"realtime", "in a siege", kGuildSiege},
    {"realtime", "in the dead mode", kGuildDead},
    {"raid", "before the start", kRaidBefore},
    {"raid", "fallen", Fallen({"/gvc/refresh_fact"})},
    {"duel", "in a siege", {{"/pvp/refresh_fact", "/afterContext/siege/siege_mode", "2"}}},
    {"solo", "fallen", Fallen({"/solo/refresh_fact"})},
    {"campaign", "fallen", kCampaignFallen},
    {"campaign", "with the joint gauge full", kCampaignGaugeFull},
};

class HeldAtTheEnd : public RecordedPlay, public testing::WithParamInterface<HeldRow> {
protected:
    HeldAtTheEnd()
        : RecordedPlay(ModeAs(GetParam().battle->recording, GetParam().battle->scene),
                       Hostility(1, 0), false)
    {
        for (const auto& [path, body] : kOfferedAnswers) {
            http.On(path).Reply(body);
        }
        // What no recording answers, as the call to arms, is taken: answered late, it is an
        // answer, and its failure is not the error dialog of every row that holds back another.
        http.Unrouted().Status(200, "OK").Reply("{}");
    }

    const Battle& Fought() const { return *GetParam().battle; }

    /// The states in which the battle is walked: as recorded first, then those prepared for it.
    std::vector<const PreparedState*> States() const
    {
        std::vector<const PreparedState*> states{nullptr};
        for (const PreparedState& state : kPrepared) {
            if (Fought().label == std::string_view(state.battle)) {
                states.push_back(&state);
            }
        }
        return states;
    }

    /// Opens the battle afresh, as recorded but for the call to arms that it offers, in the state.
    void Open(const PreparedState* state = nullptr)
    {
        http.Release("*");
        ReleaseRelay("*");
        ForgetAmendments();
        recording.Rewind();
        // Each opening is at the time of the recording, so that a state that a time makes, as the
        // gathering before the start, is the same at each.
        clock.launchMilliseconds = FakeClock{}.launchMilliseconds - ToInt64(Time::RealNow() / 1ms);
        for (const Teller& teller : TellersOf(Fought().recording)) {
            Amend(teller.request, teller.context + "notification", "true");
        }
        for (const AnswerChange& change : state ? state->changes : std::vector<AnswerChange>{}) {
            Amend(change);
        }
        // The quest's auto mode and the guild battle's auto-play, which the player's settings keep,
        // are off at each opening as they were when the recording began, whatever an earlier walk
        // made of them.
        SingleCampaign::UsoloDataStore::SetAutoModeIsTurnedOn(false);
        AutoPlaySetting().Set(false);
        wasOnAutoPlay = false;
        // What an earlier opening left open is no window of this one.
        while (!alerts.open.empty()) {
            alerts.Answer(alerts.open.back().buttons.front());
        }
        heldAnswers.clear();
        heldMessage.clear();
        message.clear();
        framesSinceTaken = 2;
        end.reset();
        left = false;
        waysOut.Forget();
        windows.clear();
        windowsAtTheEnd.clear();
        scene.clear();
        history.clear();
        Enter();
    }

    void Frame() override
    {
        // What the end comes upon is what was shown as its frame began.
        const bool wasFailureShown = isWatchingFailure && IsFailureShown();
        const std::size_t takenBefore = hostile.Taken().size();
        RecordedPlay::Frame();
        NoteHeldMessage(takenBefore);
        // What auto-play sends is put down to the gives that switched it on.
        if (const bool isOnAutoPlay = isFinding && IsOnAutoPlay();
            std::exchange(wasOnAutoPlay, isOnAutoPlay) != isOnAutoPlay && isOnAutoPlay) {
            autoPlayWay = steps;
        }
        if (!held.empty()) {
            http.ReleaseIf(
                [this](const FakeHttp::Request& request) { return HeldKind(request.url) != held; });
            ReleaseRelayIf(
                [this](const std::string& address) { return HeldKind(address) != held; });
        }
        const std::string page = Lumbra::GlobalDefine::NameOf(Lumbra::ESceneNames::Webview);
        if (scene.empty() && Scenes::Current() != page) {
            scene = Scenes::Current();
        }
        if (!left && !scene.empty() && Scenes::Current() != scene) {
            left = true;
            leftEmits = relay.Emits().size();
            leftRequests = http.RequestTotal();
        }
        // What another scene asks, as the fortune run that the battle leads to, is not the
        // battle's.
        for (; seenRequests < http.RequestTotal(); ++seenRequests) {
            if (!left) {
                Note(HeldKind(http.Requests()[seenRequests].url));
            }
        }
        const std::vector<FakeRelay::Emit> emits = relay.Emits();
        for (; seenEmits < emits.size(); ++seenEmits) {
            const std::optional<std::string> kind = RelayedKind(emits[seenEmits]);
            if (kind && !left) {
                Note(*kind);
            }
        }
        if (!end && (Fought().isOver() || left)) {
            end = http.RequestTotal();
            endEmits = relay.Emits().size();
            isFailureShownAtTheEnd = wasFailureShown;
            shownAtTheEnd = ShownAnswerWindows();
            for (const Ref<Object>& window : ShownWindows()) {
                windowsAtTheEnd.insert(window.Get());
            }
        }
        if (end && !alerts.open.empty()) {
            windows.insert(alerts.open.back().title);
        }
        if (end && !left) {
            for (const std::string& window : ShownAnswerWindows()) {
                if (!shownAtTheEnd.contains(window)) {
                    windows.insert(window);
                }
            }
            for (const Ref<Object>& window : ShownWindows()) {
                if (!windowsAtTheEnd.contains(window.Get())) {
                    windows.insert(window->Path());
                }
            }
        }
    }

    /// The battle screen's message, once this frame has run, is the held request's window where it
    /// came up, or came to say something new, as the game took the answer to that request, in that
    /// frame or the next, and stays so until it goes: the same message says the words of the blows
    /// that the end brings, which no held answer opens.
    void NoteHeldMessage(std::size_t takenBefore)
    {
        if (!held.empty()) {
            heldAnswers = held;
        }
        const std::vector<std::string>& taken = hostile.Taken();
        if (!heldAnswers.empty() &&
            std::any_of(taken.begin() + static_cast<std::ptrdiff_t>(takenBefore), taken.end(),
                        [this](const std::string& url) { return HeldKind(url) == heldAnswers; })) {
            framesSinceTaken = 0;
        }
        const Ref<BattleScreen> screen = FindOfType<BattleScreen>();
        const std::string now =
            screen && screen->MessagePopup->IsShown() ? screen->messageText->Text() : "";
        if (now.empty() || now != message) {
            heldMessage = !now.empty() && framesSinceTaken <= 1 ? now : "";
        }
        message = now;
        ++framesSinceTaken;
    }

    /// The battle screen's window that a refused answer opens, by what it says, and its message
    /// where the held request's answer opened it.
    std::set<std::string> ShownAnswerWindows() const
    {
        const Ref<BattleScreen> screen = FindOfType<BattleScreen>();
        if (screen && screen->ErrorPopup->IsShown()) {
            return {screen->errorText->Text()};
        }
        if (!heldMessage.empty()) {
            return {heldMessage};
        }
        const Ref<SingleCampaign::ErrorPopupManager> room =
            FindOfType<SingleCampaign::ErrorPopupManager>();
        if (room && room->PopupObject->IsShown()) {
            return {room->MessageText->Text()};
        }
        return {};
    }

    /// Whether a failure shows: the network error dialog, or the window of a refused answer.
    bool IsFailureShown() const { return !alerts.open.empty() || !ShownAnswerWindows().empty(); }

    /// Says what brings the end: as written, or as recorded with what is written set into it.
    void SayToEnd(const RelaySays& said)
    {
        JsonValue payload = JsonValue::Parse(said.payload).ValueOr({});
        if (said.asRecordedFor) {
            const JsonObject recorded = Recording(Fought().recording)
                                            .Relayed(said.asRecordedFor)[0]
                                            .AsObject()
                                            .GetObject("message")
                                            .GetObject("payload");
            payload = SetInto(recorded, payload.AsObject());
        }
        relay.Broadcast(said.event, said.from, payload);
    }

    static JsonObject SetInto(JsonObject into, const JsonObject& set)
    {
        for (const auto& [key, value] : set) {
            into.Set(key, value.IsObject() && into.GetObject(key)
                              ? JsonValue(SetInto(into.GetObject(key), value.AsObject()))
                              : value);
        }
        return into;
    }

    /// While the walk finds what the battle sends, a kind is noted for what sent it: the first give
    /// that it went out after, and each other give as it is taken, so that a kind that many
    /// controls send (the reload after a command and the reload's own tap, a list that the opening
    /// asks too) is held back by each of them; what went out with no give, as the opening's, once.
    /// What the battle asks by itself is its own, whatever give it went out after. On auto-play,
    /// what auto-play sends is auto-play's when it goes out between gives, and what goes out as a
    /// control is given is the control's only the first time: auto-play may have sent it.
    void Note(const std::string& kind)
    {
        sent.insert(kind);
        recent.insert(kind);
        if (!background.contains(kind) && !(autoPlayed.contains(kind) && IsOnAutoPlay())) {
            ++ownSent;
        }
        if (!isFinding) {
            return;
        }
        std::string sender;
        if (steps.empty() || background.contains(kind)) {
            origins.try_emplace({kind, sender}, Origin{state, {}, closesCovered});
        } else if (!isGiving && autoPlayed.contains(kind) && IsOnAutoPlay()) {
            givenKinds.insert(kind);
            sender = kAutoPlay;
            origins.try_emplace({kind, sender}, Origin{state, autoPlayWay, closesCovered, history});
        } else if ((isGiving && !IsOnAutoPlay()) || givenKinds.insert(kind).second) {
            givenKinds.insert(kind);
            sender = StepName(steps.back());
            origins.try_emplace({kind, sender}, Origin{state, steps, closesCovered, history});
        } else {
            return;
        }
        firstSenders.try_emplace(kind, sender);
    }

    /// Whether the battle plays itself, as its own setting says: the guild battle's auto-play, or
    /// the quest's auto mode.
    static bool IsOnAutoPlay()
    {
        const Ref<JsonHolder> guild = FindOfType<JsonHolder>();
        return (guild && guild->IsAutoPlay()) ||
               (FindOfType<SingleCampaign::BehaviourController>() &&
                SingleCampaign::UsoloDataStore::AutoModeIsTurnedOn());
    }

    /// Switches the battle's auto-play by its own setting, where it has one.
    static void SwitchAutoPlay(bool isOn)
    {
        if (const Ref<JsonHolder> guild = FindOfType<JsonHolder>()) {
            guild->autoPlay.Set(isOn);
        } else if (FindOfType<SingleCampaign::BehaviourController>()) {
            SingleCampaign::UsoloDataStore::SetAutoModeIsTurnedOn(isOn);
        }
    }

    static std::string StepName(const std::pair<std::string, bool>& step)
    {
        return step.first + (step.second ? " (long)" : "");
    }

    /// Runs until the condition holds or the time is up; whether it held.
    bool RunUntilOr(Seconds limit, const std::function<bool()>& condition)
    {
        for (const Seconds until = Time::RealNow() + limit; Time::RealNow() < until;) {
            if (condition()) {
                return true;
            }
            Frame();
        }
        return condition();
    }

    /// Taps every control that takes a tap, and then those that each tap brought up, a few deep,
    /// but the ways out, until `isDone`. Alerts on the way are answered.
    void Walk(const std::function<bool()>& isDone)
    {
        lastTapped.clear();
        tapped.clear();
        for (int round = 0;; ++round) {
            const std::map<std::string, int> before = tapped;
            if (Explore(LiveControls(), kDepth, isDone)) {
                return;
            }
            if (tapped == before) {
                return;
            }
            if (round + 1 == kRounds) {
                // What is live once the rounds are used up, another round would give.
                Saw(LiveControls(), false);
                roundsUsedUp = true;
                return;
            }
        }
    }

    /// Gives, from a fresh opening, the way to what the walk of the state saw live and never gave,
    /// and walks on from there, until it has given all or its openings are used up; as a skill's
    /// other cards, which the first card's cost makes too dear, or a list that a later tap closed.
    void Reach()
    {
        bool isByHistory = false;
        for (int opening = 0; opening < kOpenings; ++opening) {
            const std::vector<std::string> ungiven = Ungiven();
            if (ungiven.empty()) {
                return;
            }
            const Unwalked& first = unwalked.at(ungiven.front());
            const std::vector<std::pair<std::string, bool>> way =
                isByHistory ? first.history : first.way;
            std::vector<std::string> controls;
            std::ranges::copy_if(
                ungiven, std::back_inserter(controls), [&](const std::string& each) {
                    return (isByHistory ? unwalked.at(each).history : unwalked.at(each).way) == way;
                });
            const std::size_t givenBefore = given.size();
            OpenToWalk();
            tapped.clear();
            bool hasEnded = false;
            for (const auto& [control, isLong] : way) {
                hasEnded = Give(control, isLong, 1, [] { return false; });
                if (hasEnded) {
                    break;
                }
                steps.push_back({control, isLong});
            }
            if (!hasEnded) {
                hasEnded = Explore(controls, kDepth, [] { return false; });
            }
            steps.clear();
            if (hasEnded) {
                leavers.insert(lastTapped);
            }
            if (given.size() == givenBefore && !hasEnded) {
                // The way there no longer leads to them, nor every give that came before it: what
                // is left is named.
                if (isByHistory) {
                    return;
                }
                isByHistory = true;
            } else {
                isByHistory = false;
            }
        }
        reachUsedUp = true;
    }

    /// Opens the battle afresh in the state for the walk to go on, once something on it takes a
    /// tap: a fallen player's offer to fight on comes some seconds after the opening, and covers
    /// all the rest.
    void OpenToWalk()
    {
        Open(state);
        Run(kSettle);
        if (!RunUntilOr(kIdle, [] { return !LiveControls().empty(); }) && isFinding) {
            leftAtBounds.push_back(fmt::format("{}: nothing took a tap {} s after a fresh opening",
                                               StateText(), ToInt64((kSettle + kIdle) / 1s)));
        }
        Rest("a fresh opening");
    }

    std::string StateText() const { return state ? state->label : "as recorded"; }

    /// Runs until the screen is still. While the walk finds what the battle sends, a screen that
    /// does not come to rest fails the row, naming what moved, where and after which gives; while
    /// a request is held back, what waits for it may move for good.
    void Rest(const std::string& after)
    {
        const std::set<std::string> moving = Settle(kStillBound);
        if (isFinding && !moving.empty()) {
            leftAtBounds.push_back(StateText() + ": " + StillMoving(after, moving));
        }
    }

    /// What the walk of the state saw live and never gave, but the ways out.
    std::vector<std::string> Ungiven() const
    {
        std::vector<std::string> ungiven;
        for (const auto& [control, seen] : unwalked) {
            const bool isWayOut =
                leavers.contains(control) ||
                std::ranges::any_of(Fought().waysOut, [&](const std::string& way) {
                    return control.substr(control.rfind('/') + 1) == way;
                });
            if (!given.contains(control) && !isWayOut) {
                ungiven.push_back(control);
            }
        }
        return ungiven;
    }

    /// While the walk finds what the battle sends, notes the controls that it saw live, and the
    /// way to them, unless it has given them; `isTooDeep` when they were past its depth.
    void Saw(const std::vector<std::string>& controls, bool isTooDeep)
    {
        if (!isFinding) {
            return;
        }
        for (const std::string& control : controls) {
            const auto [seen, isNew] =
                unwalked.try_emplace(control, Unwalked{steps, history, isTooDeep});
            if (!isNew && !isTooDeep) {
                seen->second.isTooDeep = false;
            }
        }
    }

    /// What the walk of the state left at its bounds: what it saw live and never gave, but the ways
    /// out, and how it stopped.
    void NoteLeft(const char* why)
    {
        std::vector<std::string> ungiven;
        for (const std::string& control : Ungiven()) {
            const Unwalked& seen = unwalked.at(control);
            ungiven.push_back(
                fmt::format("{} ({}, {})", control, seen.isTooDeep ? "past the depth" : "seen live",
                            seen.way.empty() ? "at the opening" : "after " + WayText(seen.way)));
        }
        const std::string in = state ? state->label : "as recorded";
        if (!ungiven.empty()) {
            leftAtBounds.push_back(fmt::format("{}: never gave {}", in, fmt::join(ungiven, "; ")));
        }
        if (why) {
            leftAtBounds.push_back(fmt::format("{}: {}", in, why));
        }
        if (roundsUsedUp) {
            leftAtBounds.push_back(in + ": the rounds were used up while the last still gave more");
        }
        if (reachUsedUp) {
            leftAtBounds.push_back(in + ": the openings to what it had not given were used up");
        }
        unwalked.clear();
        given.clear();
        roundsUsedUp = false;
        reachUsedUp = false;
    }

    static std::string WayText(const std::vector<std::pair<std::string, bool>>& way)
    {
        std::vector<std::string> steps;
        for (const auto& [control, isLong] : way) {
            steps.push_back(control + (isLong ? " (long)" : ""));
        }
        return fmt::format("{}", fmt::join(steps, " > "));
    }

    /// Walks twice: leaving what each tap opened open, which reaches deeper into it, and then
    /// closing a window over a live control to tap it, which reaches what the windows cover.
    void WalkBothWays(const std::function<bool()>& isDone)
    {
        for (const bool closes : {false, true}) {
            closesCovered = closes;
            if (isDone() || left || end) {
                return;
            }
            Walk(isDone);
        }
    }

    /// Whether the walk is done. A control that takes a long press is held first, as what that
    /// opens (a skill's details) may send what a tap does not.
    bool Explore(const std::vector<std::string>& controls, int depth,
                 const std::function<bool()>& isDone, const std::function<bool()>& reopen = {})
    {
        Saw(controls, false);
        for (const std::string& control : controls) {
            for (const bool isLong : {true, false}) {
                if (Give(control, isLong, depth, isDone, reopen)) {
                    return true;
                }
            }
        }
        return false;
    }

    /// Taps or holds the control, and walks what that opened; whether the walk is done. A control
    /// that a tap before it put away with its window, as a confirmation's cancel puts away its
    /// yes, is given once `reopen` has opened the window again.
    bool Give(const std::string& control, bool isLong, int depth,
              const std::function<bool()>& isDone, const std::function<bool()>& reopen = {})
    {
        const std::string name = control + (isLong ? " (long)" : "");
        // A control given where nothing after it was walked is given again where it is.
        if (const auto given = tapped.find(name);
            (given != tapped.end() && given->second >= depth) ||
            (leavers.contains(control) && !isReplaying)) {
            return false;
        }
        Ref<Object> object = FindControl(control);
        if (!object && reopen && reopen()) {
            Rest(WayText(steps) + ", opened again for " + control);
            object = FindControl(control);
        }
        if (!object || std::ranges::any_of(Fought().waysOut, [&](const auto& way) {
                return object->Name() == way;
            })) {
            return false;
        }
        if (isLong && !TakesLongPress(*object)) {
            return false;
        }
        // A live control that a window covers is tapped once the window is closed.
        const Ref<Button> button = object->Get<Button>();
        const bool isCovered =
            closesCovered && button && button->IsInteractable() && !Ui::IsTappable(*object);
        if (!Ui::IsTappable(*object) &&
            !(isCovered && CloseOpen(control) && Ui::IsTappable(*object))) {
            return false;
        }
        const std::vector<std::string> before = LiveControls();
        const std::set<const Object*> shownBefore = ShownNow();
        const bool wasAwaited = IsHeldAwaited();
        lastTapped = control;
        if (isFinding && !isLong) {
            given.insert(control);
        }
        const auto give = [&] {
            isGiving = true;
            const bool isGiven = isLong ? Ui::Hold(control, kLongPress, [this] { Frame(); })
                                        : Ui::Tap(control, [this] { Frame(); });
            isGiving = false;
            // Every give taken is noted, as its own or as one that opened again what a later
            // control is in, so that a fresh opening can be brought where the walk was.
            if (isGiven) {
                history.push_back({control, isLong});
            }
            return isGiven;
        };
        // What lies behind a panel is tapped once the panel is closed. What goes out as it is
        // given was sent by this give.
        steps.push_back({control, isLong});
        waysOut.Before(LiveControls(), OnScreen());
        std::size_t sentBefore = ownSent;
        bool isTaken = give();
        if (!isTaken && CloseOpen(control)) {
            waysOut.Before(LiveControls(), OnScreen());
            sentBefore = ownSent;
            isTaken = give();
        }
        if (isTaken) {
            tapped[name] = depth;
        } else {
            steps.pop_back();
        }
        const bool isWalked = Walked(control, depth, isDone, reopen, before, shownBefore,
                                     wasAwaited, isTaken && !isLong, sentBefore, isTaken, give);
        if (isTaken) {
            steps.pop_back();
        }
        return isWalked;
    }

    /// What follows a give: the windows that it opened are noted, and walked if it was taken.
    bool Walked(const std::string& control, int depth, const std::function<bool()>& isDone,
                const std::function<bool()>& reopen, const std::vector<std::string>& before,
                const std::set<const Object*>& shownBefore, bool wasAwaited, bool isTapped,
                std::size_t sentBefore, bool isTaken, const std::function<bool()>& give)
    {
        // What goes out as the tap is taken is the tap's; what comes later, as a wave's end,
        // may not be.
        const bool hasSentHeld = !held.empty() && !wasAwaited && IsHeldAwaited();
        AnswerAlerts();
        Rest(isTaken ? WayText(steps) : WayText(steps) + (steps.empty() ? "" : " > ") + control);
        // A tap that sent nothing of its own, what the battle sends meanwhile aside, and went back
        // to the screen from before what opened its window, is that window's way out.
        waysOut.After(control, isTapped && ownSent == sentBefore && !left && !end, LiveControls());
        NoteWindowsOf(control, shownBefore, hasSentHeld);
        if (isDone() || left || end) {
            return true;
        }
        if (!isTaken) {
            return false;
        }
        std::vector<std::string> opened;
        std::ranges::copy_if(
            LiveControls(), std::back_inserter(opened),
            [&](const std::string& now) { return std::ranges::find(before, now) == before.end(); });
        if (depth <= 1) {
            Saw(opened, true);
            return false;
        }
        // What the control opened is opened again by it, once what was opened before it is. What
        // that sends is the control's, not that of what it was opened again for.
        const auto again = [&, way = steps] {
            if (!Find(control) && reopen && reopen()) {
                Rest(WayText(steps) + ", opened again for " + control);
            }
            const Steps onTop = std::exchange(steps, way);
            const bool isGiven = give();
            steps = onTop;
            AnswerAlerts();
            return isGiven;
        };
        return Explore(opened, depth - 1, isDone, again);
    }

    /// Gives again, from a fresh opening, what led to a sender and then the sender itself; whether
    /// its own give sent the held request, and else `why` not. What the gives before it send is
    /// answered, so that what is held is the sender's own.
    bool Replay(const std::vector<std::pair<std::string, bool>>& lead,
                const std::pair<std::string, bool>& own, std::string& why)
    {
        // A way out that sent it is given again.
        isReplaying = true;
        const std::string kind = std::exchange(held, {});
        http.Release("*");
        ReleaseRelay("*");
        recent.clear();
        bool hasEnded = false;
        for (const auto& [control, isLong] : lead) {
            // A control that the way gives more than once, as a list opened again, is given each
            // time.
            tapped.clear();
            hasEnded = Give(control, isLong, 1, [] { return false; });
            if (hasEnded) {
                break;
            }
        }
        held = kind;
        http.Hold("*");
        HoldRelay("*");
        hasLeadSentIt = recent.contains(kind);
        hasSentNothing = false;
        if (hasEnded) {
            why = "what led to it ended the battle at " + lastTapped;
        } else {
            tapped.clear();
            recent.clear();
            const std::size_t givenBefore = history.size();
            std::ignore = Give(own.first, own.second, 1, [this] { return IsHeldAwaited(); });
            const std::string sent =
                recent.empty() ? "nothing" : fmt::format("{}", fmt::join(recent, ", "));
            hasSentNothing = history.size() > givenBefore && recent.empty();
            why = history.size() > givenBefore ? "given, it sent only " + sent
                  : Find(own.first)            ? own.first + " took no give"
                                               : own.first + " was not there";
        }
        isReplaying = false;
        return IsHeldAwaited();
    }

    /// Gives again, from a fresh opening, what came before a sender, with the held request held
    /// from the first give on; whether it went. Where those gives sent it and the sender's own
    /// give, given after them, sends nothing, the battle sent it on its own time after what they
    /// did, as an item is stored once an enemy that they felled has fallen.
    bool ReplayHolding(const std::vector<std::pair<std::string, bool>>& lead)
    {
        isReplaying = true;
        for (const auto& [control, isLong] : lead) {
            tapped.clear();
            if (IsHeldAwaited() || Give(control, isLong, 1, [this] { return IsHeldAwaited(); })) {
                break;
            }
        }
        isReplaying = false;
        return IsHeldAwaited();
    }

    static std::vector<Ref<Object>> TurningWheels()
    {
        const SpritePtr wheel = Theme::Spinner.Load();
        std::vector<Ref<Object>> turning;
        for (const Ref<Object>& object : ShownObjects()) {
            const Ref<Image> image = object->Get<Image>();
            if (object->Get<Spin>() && image && image->GetSprite() == wheel) {
                turning.push_back(object);
            }
        }
        return turning;
    }

    /// The windows shown, by what they are: each lies over what is under it on a veil.
    static std::vector<Ref<Object>> ShownWindows()
    {
        std::vector<Ref<Object>> shown;
        for (const Ref<Object>& object : ShownObjects()) {
            if (object->Get<Veil>()) {
                shown.push_back(object);
            }
        }
        return shown;
    }

    static std::set<const Object*> ShownNow()
    {
        std::set<const Object*> shown;
        for (const Ref<Object>& object : ShownObjects()) {
            shown.insert(object.Get());
        }
        return shown;
    }

    /// What the tap on `control` opened with controls of its own; and, if that sent the held
    /// request, the windows that wait with it: those, or if it opened none, the window that the
    /// control is in.
    void NoteWindowsOf(const std::string& control, const std::set<const Object*>& shownBefore,
                       bool hasSentHeld)
    {
        const std::vector<Ref<Object>> live = Ui::TappableObjects();
        const auto holds = [](const Object& root, Ref<Object> object) {
            for (; object; object = object->Parent()) {
                if (object.Get() == &root) {
                    return true;
                }
            }
            return false;
        };
        std::vector<Ref<Object>> windows;
        for (const Ref<Object>& object : ShownObjects()) {
            // A root of its own, as a request's object, is no window.
            const Object* parent = object->Parent().Get();
            if (!shownBefore.contains(object.Get()) && parent && shownBefore.contains(parent) &&
                std::ranges::any_of(
                    live, [&](const Ref<Object>& each) { return holds(*object, each); })) {
                windows.push_back(object);
            }
        }
        if (hasSentHeld && windows.empty()) {
            const Ref<Object> tapped = Find(control);
            for (const Ref<Object>& window : opened) {
                if (window && tapped && holds(*window, tapped)) {
                    heldWindows.push_back(window);
                }
            }
        }
        if (hasSentHeld) {
            std::ranges::copy(windows, std::back_inserter(heldWindows));
        }
        std::ranges::copy(windows, std::back_inserter(opened));
    }

    /// Closes what is open over the control by the ways out that the walk saw close their windows;
    /// whether it tapped one. A way out that leaves its window open, or brings up what was not on
    /// the screen, fails the row naming the window, and so does a window over the control that no
    /// way out is known to close.
    bool CloseOpen(const std::string& over)
    {
        bool closed = false;
        for (int attempt = 0; attempt < 3; ++attempt) {
            const std::vector<std::string> live = LiveControls();
            const std::optional<std::string> wayOut = waysOut.Among(live);
            if (!wayOut) {
                // Its way out may be learnt later in the walk; what none is ever learnt for fails.
                if (const std::string window = waysOut.Unclosable(live, over); !window.empty()) {
                    unclosable[window].insert(StateText() + ", over " + over);
                }
                break;
            }
            const std::set<std::string> onScreen = OnScreen();
            if (Ui::Tap(*wayOut, [this] { Frame(); })) {
                history.push_back({*wayOut, false});
                closed = true;
            }
            Rest(WayText(steps) + (steps.empty() ? "" : " > ") + *wayOut);
            if (const std::string wrong = waysOut.Left(*wayOut, onScreen, LiveControls());
                !wrong.empty()) {
                unclosed.insert(fmt::format("{}: {}, over {}", StateText(), wrong, over));
                break;
            }
        }
        return closed;
    }

    /// Whether a request of the held kind waits for its answer.
    bool IsHeldAwaited() const
    {
        return std::ranges::any_of(http.HeldRequests(),
                                   [&](const FakeHttp::Request& request) {
                                       return HeldKind(request.url) == held;
                                   }) ||
               std::ranges::any_of(HeldRelay(), [&](const std::string& address) {
                   return HeldKind(address) == held;
               });
    }

    /// The held requests fail now: the web server's with an error, the room's as the room refuses
    /// them.
    void FailHeld()
    {
        for (const FakeHttp::Request& request : http.HeldRequests()) {
            if (HeldKind(request.url) == held) {
                http.Once(request.Path()).Fail();
            }
        }
        http.ReleaseIf(
            [this](const FakeHttp::Request& request) { return HeldKind(request.url) == held; });
        RefuseRelayIf([this](const std::string& address) { return HeldKind(address) == held; });
    }

    /// The room tells of another member's command as recorded for the teller, its context
    /// carrying the kind of end.
    void SayAnothersAnswer(const Teller& teller, const EndKind& kind)
    {
        const JsonObject said = recording.Relayed(teller.request)[0].AsObject();
        JsonObject payload = said.GetObject("message").GetObject("payload");
        JsonObject context = payload.GetObject("afterContext");
        for (const auto& [key, json] : kind.flags) {
            context.Set(key, JsonValue::Parse(json).ValueOr({}));
        }
        payload.Set("afterContext", context);
        relay.Broadcast(said.GetString("event"), "another member", payload);
    }

    /// What went out after the end but the end's own requests, and what the kind of end sends
    /// for what it carries, until the scene was left: the pictures too. Nothing is given after the
    /// end.
    std::vector<std::string> SentAfterTheEnd(std::size_t leftAt, const EndKind& kindOfEnd) const
    {
        std::vector<std::string> after;
        const std::vector<FakeHttp::Request> requests = http.Requests();
        for (std::size_t index = *end; index < leftAt; ++index) {
            const std::string path = requests[index].Path();
            const bool isAllowed = IsAllowed(Fought().allowed, HeldKind(requests[index].url), "");
            if (!isAllowed && !path.starts_with("/js/")) {
                after.push_back(path + "?" + requests[index].QueryText());
            }
        }
        const std::vector<FakeRelay::Emit> emits = relay.Emits();
        for (std::size_t index = endEmits; index < (left ? leftEmits : emits.size()); ++index) {
            const std::optional<std::string> kind = RelayedKind(emits[index]);
            if (!kind || IsAllowed(Fought().allowed, *kind, "")) {
                continue;
            }
            const std::string line = "relay " + *kind;
            const auto left = LeftByEach(kindOfEnd.allowedEach, kind, emits[index], line);
            if (!left || !left->empty()) {
                after.push_back(left.value_or(line));
            }
        }
        return after;
    }

    std::string scene;
    bool left = false;
    /// The windows that the walk's taps opened.
    std::vector<Ref<Object>> opened;
    /// The windows that were opened for the held request, or from which it was sent.
    std::vector<Ref<Object>> heldWindows;
    /// The count of requests when the end was first seen.
    std::optional<std::size_t> end;
    /// While the end is brought upon a held request that failed first, whether a window of its
    /// failure was shown as the end came.
    bool isWatchingFailure = false;
    bool isFailureShownAtTheEnd = false;
    /// The kind of request held back, if any.
    std::string held;
    /// The kind last held back since the opening, whose answers are the held request's though the
    /// end lets them go; the battle screen's message as the last frame ended, the same where that
    /// request's answer opened it, and how many frames ago the game last took that answer.
    std::string heldAnswers;
    std::string message;
    std::string heldMessage;
    int framesSinceTaken = 2;
    /// The kinds of request sent so far, and since `recent` was last cleared.
    std::set<std::string> sent;
    std::set<std::string> recent;
    /// The controls that leave the battle's scene, and the last one tapped.
    std::set<std::string> leavers;
    std::string lastTapped;
    /// What the walk of a state saw live, with the way to it, and what it gave; what it left at
    /// its bounds.
    struct Unwalked {
        std::vector<std::pair<std::string, bool>> way;
        /// Every give since the opening, as what an earlier one did (a fallen player fighting on)
        /// may be part of the way.
        std::vector<std::pair<std::string, bool>> history;
        bool isTooDeep;
    };
    std::vector<std::pair<std::string, bool>> history;
    std::map<std::string, Unwalked> unwalked;
    std::set<std::string> given;
    std::vector<std::string> leftAtBounds;
    bool roundsUsedUp = false;
    bool reachUsedUp = false;
    /// What the walk gave, and how deep it went on from it.
    std::map<std::string, int> tapped;
    using Steps = std::vector<std::pair<std::string, bool>>;
    /// A kind of request, and the control whose give sent it: none for what went out with no give.
    using Sender = std::pair<std::string, std::string>;
    /// Where a kind of request was first sent by each sender: the state, and the gives on the way
    /// there.
    struct Origin {
        const PreparedState* state;
        Steps way;
        bool closesCovered;
        /// Every give since the opening before the sender's, as a target that an earlier one
        /// locked may be part of what it sent.
        Steps history;
    };
    std::map<Sender, Origin> origins;
    /// What the battle asks by itself once it stands, as its polls, what its auto-play sends, and
    /// what a give has sent.
    std::set<std::string> background;
    std::set<std::string> autoPlayed;
    std::set<std::string> givenKinds;
    /// What first sent each kind.
    std::map<std::string, std::string> firstSenders;
    /// Whether the battle played itself as the last frame ended, and the gives that last switched
    /// its auto-play on.
    bool wasOnAutoPlay = false;
    Steps autoPlayWay;
    /// Whether a give is being taken, and how many requests went out that the battle does not send
    /// by itself.
    bool isGiving = false;
    std::size_t ownSent = 0;
    /// The ways out of the windows that the gives open, as their taps showed them; what the walk
    /// saw go wrong closing by them, and the windows that it could not close, with what they were
    /// over.
    WaysOut waysOut;
    std::set<std::string> unclosed;
    std::map<std::string, std::set<std::string>> unclosable;
    /// While the walk finds what the battle sends, the state walked and the gives on the way.
    bool isFinding = false;
    bool isReplaying = false;
    /// Whether the sender's own give, given again, was taken and sent nothing at all, and whether
    /// the gives before it sent what was held.
    bool hasSentNothing = false;
    bool hasLeadSentIt = false;
    const PreparedState* state = nullptr;
    std::vector<std::pair<std::string, bool>> steps;
    /// The windows shown from the end on: alerts and error dialogs by their titles, the rest by
    /// their paths.
    std::set<std::string> windows;
    std::set<std::string> shownAtTheEnd;
    std::set<const Object*> windowsAtTheEnd;
    /// Whether the walk closes a window to tap a live control under it.
    bool closesCovered = false;
    std::size_t seenRequests = 0;
    std::size_t seenEmits = 0;
    /// How much the relay had been asked at the end, and when the scene was left.
    std::size_t endEmits = 0;
    std::size_t leftEmits = 0;
    std::size_t leftRequests = 0;
};

TEST_P(HeldAtTheEnd, DropsWhatTheBattleAwaitsAndClosesItsWindows)
{
    Time::SetTargetFrameRate(20);
    if (Fought().label == std::string_view("campaign")) {
        SayOnRelay(kContinueRequest, kContinueOffer);
    }
    Open();
    Run(kSettle);
    // What the opening asks is answered before any end. What the battle asks by itself after it,
    // on its own clock or by its automation (its polls, the enemies' attacks), is held back too,
    // once the battle stands: it was sent by the battle itself.
    const std::set<std::string> opening = recent;
    recent.clear();
    Run(kIdle);
    background = recent;
    for (const std::string& kind : background) {
        origins[{kind, ""}] = {nullptr, {}, false};
        firstSenders[kind] = "";
    }
    // What auto-play sends besides, switched on by the battle's own setting, is auto-play's; the
    // walk starts from a fresh opening.
    SwitchAutoPlay(true);
    if (IsOnAutoPlay()) {
        recent.clear();
        Run(2 * kIdle);
        std::ranges::copy_if(
            recent, std::inserter(autoPlayed, autoPlayed.end()),
            [this](const std::string& kind) { return !background.contains(kind); });
        SwitchAutoPlay(false);
        Open();
        Run(kSettle + kIdle);
    }
    SwitchAutoPlay(false);
    // A control that ends the battle or leaves its scene is a way out; the walk goes on from a
    // fresh opening. What the walk does not send again, as the boot's requests, is answered before
    // any end. In a prepared state, what the battle asks by itself is the state's own.
    recent.clear();
    isFinding = true;
    const std::vector<Teller> tellers = TellersOf(Fought().recording);
    for (const PreparedState* prepared : States()) {
        state = prepared;
        // A prepared state's polls, which it asks by itself, tell of the end as well; what else
        // it asks by itself (a fallen player's offer to fight on) is its own.
        if (state) {
            Open(state);
            Run(kSettle);
            const std::set<std::string> before = std::exchange(recent, {});
            Run(kIdle);
            for (const std::string& kind : recent) {
                if (std::ranges::any_of(
                        tellers,
                        [&](const Teller& teller) { return Contains(kind, teller.request); }) &&
                    background.insert(kind).second) {
                    origins[{kind, ""}] = {state, {}, false};
                    firstSenders[kind] = "";
                }
            }
            recent.insert(before.begin(), before.end());
        }
        const char* why = nullptr;
        for (const bool closes : {false, true}) {
            closesCovered = closes;
            for (int visit = 0;; ++visit) {
                Walk([] { return false; });
                if (!left && !end) {
                    break;
                }
                leavers.insert(lastTapped);
                OpenToWalk();
                if (visit + 1 == kOpenings) {
                    why = "the openings were used up with ways out still to try";
                    break;
                }
            }
        }
        Reach();
        NoteLeft(why);
    }
    isFinding = false;
    ExpectNothingLeft(leftAtBounds);
    // What the battle asks by itself, and what the opening does not ask, is held back as it was
    // first sent; then what each other give sent, even where the opening sends the same.
    // The pictures too: a folder is held for each give that fetched one, auto-play's as well; what
    // only the opening fetches comes before the battle stands, when no end can come.
    std::vector<Sender> kinds;
    std::vector<Sender> byOtherGives;
    for (const auto& [sender, origin] : origins) {
        const auto& [kind, control] = sender;
        const std::string path = kind.substr(0, kind.find('?'));
        const bool isFirst = firstSenders.at(kind) == control;
        const bool isOwn = background.contains(kind) || !opening.contains(kind);
        if (IsBoot(path) || kind == "/?") {
            continue;
        }
        if (isFirst && isOwn) {
            kinds.push_back(sender);
        } else if (!control.empty()) {
            byOtherGives.push_back(sender);
        }
    }
    kinds.insert(kinds.end(), byOtherGives.begin(), byOtherGives.end());
    ASSERT_FALSE(kinds.empty()) << Fought().label << " sent nothing on its walk";
    for (const PreparedState* prepared : States()) {
        EXPECT_TRUE(!prepared || std::ranges::any_of(kinds,
                                                     [&](const Sender& sender) {
                                                         return origins.at(sender).state ==
                                                                prepared;
                                                     }))
            << Fought().label << " " << prepared->label << " sent nothing of its own";
    }

    std::vector<std::string> findings;
    std::vector<std::string> held_back;
    // The kinds of end take turns, and start at another for each way of holding back, so that
    // each kind of end comes while a request is held, in each way.
    std::size_t turn = static_cast<std::size_t>(GetParam().held);
    for (const Sender& sender : kinds) {
        const auto& [kind, control] = sender;
        const Origin& origin = origins.at(sender);
        const EndKind* kindOfEnd = &Fought().kinds[turn++ % Fought().kinds.size()];
        const EndKind* notThis = nullptr;
        if (kindOfEnd->notWhile && Contains(kind, kindOfEnd->notWhile)) {
            notThis = std::exchange(kindOfEnd, &Fought().kinds[turn++ % Fought().kinds.size()]);
        }
        const EndKind& endKind = *kindOfEnd;
        const std::string in =
            origin.state ? std::string(" (") + origin.state->label + ")" : std::string();
        const bool isGiven = !control.empty();
        const bool isByItself = !isGiven && background.contains(kind);
        const bool isByAutoPlay = control == kAutoPlay;
        const std::string what = kind + (isGiven ? " from " + control : "");
        const std::string where = in + ", sent by " +
                                  (isByAutoPlay ? "auto-play, switched on by " + WayText(origin.way)
                                   : isGiven    ? WayText(origin.way)
                                                : "the battle itself");
        // What the battle asks by itself is held once it stands, and goes again on its own. What a
        // give sent that the opening sends too is held once the battle stands as the walk found
        // it, so that the opening's is not the one held.
        const bool isAlsoOpening = isGiven && opening.contains(kind);
        const auto openToHold = [&] {
            held.clear();
            Open(origin.state);
            if (isByItself) {
                Run(kSettle);
            } else if (isAlsoOpening) {
                Run(kSettle);
                std::ignore = RunUntilOr(kIdle, [] { return !LiveControls().empty(); });
                std::ignore = Settle(kStillBound);
            }
            held = kind;
            heldWindows.clear();
            opened.clear();
            http.Hold("*");
            HoldRelay("*");
        };
        openToHold();
        // A sender is given again by its own way, and else, from another fresh opening, after
        // every give that came before it on the walk. What went out with no give is sent again
        // by the whole walk.
        std::string why;
        bool isSentAfterItsLead = false;
        if ((isAlsoOpening || !RunUntilOr(kSettle + kIdle, [this] { return IsHeldAwaited(); })) &&
            !isByItself) {
            closesCovered = origin.closesCovered;
            if (!isGiven) {
                WalkBothWays([this] { return IsHeldAwaited(); });
            } else if (isByAutoPlay) {
                // Auto-play sends it in its own time once the gives that switched it on are given
                // again.
                const bool isSent =
                    !origin.way.empty() &&
                    (Replay(Steps(origin.way.begin(), origin.way.end() - 1), origin.way.back(),
                            why) ||
                     RunUntilOr(kSettle + kIdle, [this] { return IsHeldAwaited(); }));
                if (!isSent && !left && !end && firstSenders.at(kind) == control) {
                    WalkBothWays([this] { return IsHeldAwaited(); });
                }
            } else if (!Replay(Steps(origin.way.begin(), origin.way.end() - 1), origin.way.back(),
                               why) &&
                       !left && !end) {
                openToHold();
                std::ignore = RunUntilOr(kSettle + kIdle, [this] { return IsHeldAwaited(); });
                closesCovered = origin.closesCovered;
                if (!Replay(origin.history, origin.way.back(), why) && !left && !end) {
                    if (hasSentNothing && hasLeadSentIt) {
                        // The gives before it sent it, and given after them it sends nothing:
                        // the battle sent it after what they did. It is held from the first on.
                        openToHold();
                        std::ignore =
                            RunUntilOr(kSettle + kIdle, [this] { return IsHeldAwaited(); });
                        closesCovered = origin.closesCovered;
                        isSentAfterItsLead = ReplayHolding(origin.history);
                        if (!isSentAfterItsLead) {
                            why += ", and every give before it, which had sent it, held it from "
                                   "the first on and did not send it again";
                        }
                    } else if (firstSenders.at(kind) == control) {
                        WalkBothWays([this] { return IsHeldAwaited(); });
                    }
                }
            }
        }
        if (left || !IsHeldAwaited()) {
            findings.push_back(
                what + where + ": " +
                (left || end ? "the battle ended before it went again"
                 : isByItself
                     ? fmt::format("a fresh opening did not send it again by itself within {} s",
                                   ToInt64((kSettle + kIdle) / 1s))
                 : why.empty() ? "a fresh opening did not send it again"
                               : "neither its own way nor every give before it on the walk gave "
                                 "it again from a fresh opening: " +
                                     why));
            continue;
        }
        // What ends the battle as it is given, as giving up, is awaited at the end it brought.
        const bool hasEnded = end.has_value();
        // Its failure's window is open when the end comes upon it, but where the battle means
        // it to open none.
        const bool isFailedFirst = GetParam().held == Held::FailingFirst && !hasEnded;
        const bool isToTheRoom = std::ranges::any_of(
            HeldRelay(), [this](const std::string& address) { return HeldKind(address) == held; });
        const bool isWithoutSession =
            std::ranges::any_of(http.HeldRequests(), [this](const FakeHttp::Request& request) {
                return HeldKind(request.url) == held && !request.headers.contains("Cookie");
            });
        const auto windowless =
            std::ranges::find_if(Fought().windowless, [&](const Windowless& each) {
                return each.isAbout(kind, isToTheRoom, isByItself, isWithoutSession);
            });
        const char* noWindow = windowless == Fought().windowless.end() ? nullptr : windowless->why;
        if (GetParam().held == Held::FailingFirst) {
            FailHeld();
            std::ignore = RunUntilOr(2s, [this] { return IsFailureShown(); });
        }
        // What the commands that bring the end open is theirs.
        const bool isShownOnFailing = isFailedFirst && IsFailureShown();
        held_back.push_back(
            what + in +
            (isSentAfterItsLead ? ", sent by the battle itself after the gives before it" : "") +
            ", at its " + endKind.name +
            (notThis ? fmt::format(" (not at its {}: {})", notThis->name, notThis->whyNot) : "") +
            (isFailedFirst && noWindow ? std::string(", with no window: ") + noWindow : ""));
        isWatchingFailure = isFailedFirst;
        if (!hasEnded && !endKind.says.empty()) {
            for (const RelaySays& said : endKind.says) {
                SayToEnd(said);
                Run(said.wait);
            }
        } else if (!hasEnded) {
            // Whatever answer comes next tells of it: a poll, the room, a command's.
            for (const Teller& teller : tellers) {
                for (const Change& change : Told(teller, endKind)) {
                    Amend(change.request, change.pointer, change.json);
                }
            }
            // A held request that the battle asks by itself and whose answer would tell of the end,
            // as a poll, has the end come through another teller: the room telling of another
            // member's command, or else the player's commands, by their answers or the refresh
            // after them.
            if (isByItself && std::ranges::any_of(tellers, [&](const Teller& teller) {
                    return kind.substr(0, kind.find('?')) == teller.request;
                })) {
                const auto byRoom = std::ranges::find_if(tellers, [](const Teller& teller) {
                    return teller.context.starts_with("/message/");
                });
                if (byRoom != tellers.end()) {
                    SayAnothersAnswer(*byRoom, endKind);
                }
                for (const Move& move : Fought().commands) {
                    if (end) {
                        break;
                    }
                    std::ignore = Ui::Tap(move.tap, [this] { Frame(); });
                    std::ignore = RunUntilOr(move.wait, [this] { return end.has_value(); });
                }
            }
        }
        const bool hasCome = RunUntilOr(30s, [this] { return end.has_value(); });
        isWatchingFailure = false;
        if (!hasCome) {
            findings.push_back(what + where + ": the battle did not end while it was awaited");
            continue;
        }
        // What the battle fetched for itself outside the request layer, as a list's pictures, is
        // given up at the end with all that it awaits: nothing downloads on over what follows.
        Frame();
        for (const FakeHttp::Request& request : http.HeldRequests()) {
            if (HeldKind(request.url) == held && !request.headers.contains("Cookie")) {
                findings.push_back(what + ": still on its way after the end: " + request.Path());
            }
        }
        if (isFailedFirst && !noWindow && !(isShownOnFailing && isFailureShownAtTheEnd)) {
            findings.push_back(what + where +
                               ": it failed first, but no window of its failure was open when the "
                               "end came");
        } else if (noWindow && isShownOnFailing) {
            findings.push_back(what + where + ": its failure opened a window, though " + noWindow);
        }
        if (GetParam().held != Held::AnsweredLate) {
            FailHeld();
        }
        held.clear();
        http.Release("*");
        ReleaseRelay("*");
        // A sign that something is on its way, wherever it shows (the battle's, a list's in its
        // panel, a cover's), goes once what it waited for has come, and what the end dropped
        // never comes: a wheel that still turns a moment after it, or turns again, fails.
        std::ignore = RunUntilOr(kWheelBound, [] { return TurningWheels().empty(); });
        std::set<std::string> turning;
        // What turned before the scene was left counts, though the scene is left since.
        for (const Seconds until = Time::RealNow() + 3s; Time::RealNow() < until; Frame()) {
            for (const Ref<Object>& wheel : TurningWheels()) {
                if (!left) {
                    turning.insert(wheel->Path());
                }
            }
        }
        for (const std::string& wheel : turning) {
            findings.push_back(what + ": a loading wheel still turned after the end: " + wheel);
        }
        // Where the held request failed first and its failure leaves what it filled as it was, the
        // windows that the walk opened for it wait for nothing at the end, as whole ones do.
        const bool leftWhole = isFailedFirst && noWindow && windowless->leavesWhole;
        const auto isWhole = [&](const Ref<Object>& window) {
            return leftWhole && std::ranges::find(opened, window) != opened.end();
        };
        for (const Ref<Object>& window : heldWindows) {
            if (!left && window && window->IsShown() && !isWhole(window)) {
                findings.push_back(what +
                                   ": its window stayed open after the end: " + window->Path());
            }
        }
        // So does every other window that was open at the end: nothing that it waited for comes.
        for (const Ref<Object>& window : ShownWindows()) {
            if (!left && windowsAtTheEnd.contains(window.Get()) && !isWhole(window) &&
                std::ranges::find(heldWindows, window) == heldWindows.end()) {
                findings.push_back(what + ": a window open at the end stayed: " + window->Path());
            }
        }
        // An error window that was open at the end goes with it, or once its time is up.
        for (const std::string& window : ShownAnswerWindows()) {
            if (!left && shownAtTheEnd.contains(window)) {
                findings.push_back(what + ": an error window open at the end stayed: " + window);
            }
        }
        if (!windows.empty()) {
            findings.push_back(what + ": after the end a window showed: " +
                               fmt::format("{}", fmt::join(windows, ", ")));
        }
        // On another scene than the battle's, the requests are that scene's.
        const std::size_t until = left ? std::max(*end, leftRequests) : http.RequestTotal();
        if (const std::vector<std::string> after = SentAfterTheEnd(until, endKind);
            !after.empty()) {
            findings.push_back(what + ": after the end it sent " +
                               fmt::format("{}", fmt::join(after, ", ")));
        }
    }
    // Each battle logs what the server or its room refused, as it should.
    std::erase_if(errors, [](const std::string& line) {
        return Contains(line, "received error response") ||
               Contains(line, "the room could not pass on") ||
               Contains(line, "the room refused a request after the end");
    });
    EXPECT_FALSE(held_back.empty()) << Fought().label << " held nothing back at its end";
    for (const auto& [window, over] : unclosable) {
        if (!waysOut.IsClosable(window)) {
            unclosed.insert(
                fmt::format("nothing was seen to close {} ({})", window, fmt::join(over, "; ")));
        }
    }
    EXPECT_TRUE(unclosed.empty()) << Fought().label << " could not close\n  "
                                  << fmt::format("{}", fmt::join(unclosed, "\n  "));
    EXPECT_TRUE(findings.empty()) << Fought().label << ", holding back in turn\n  "
                                  << fmt::format("{}", fmt::join(held_back, "\n  ")) << "\n:\n  "
                                  << fmt::format("{}", fmt::join(findings, "\n  "));
}

const char* HeldName(Held held)
{
    switch (held) {
    case Held::AnsweredLate:
        return "answered late";
    case Held::FailingLate:
        return "failing late";
    case Held::FailingFirst:
        return "failing first";
    }
    return "";
}

std::vector<HeldRow> HeldRows()
{
    std::vector<HeldRow> rows;
    std::vector<const Battle*> battles;
    for (const Battle& battle : kBattles) {
        battles.push_back(&battle);
    }
    for (const Battle* battle : battles) {
        for (const Held held : {Held::AnsweredLate, Held::FailingLate, Held::FailingFirst}) {
            rows.push_back({battle, held});
        }
    }
    // The campaign asks its room, which refuses what fails, and the web server for a skill's
    // details.
    for (const Held held : {Held::AnsweredLate, Held::FailingLate, Held::FailingFirst}) {
        rows.push_back({&kCampaign, held});
    }
    return rows;
}

void PrintTo(const HeldRow& row, std::ostream* out)
{
    *out << row.battle->label << " " << HeldName(row.held);
}

INSTANTIATE_TEST_SUITE_P(EachBattle, HeldAtTheEnd, testing::ValuesIn(HeldRows()),
                         [](const testing::TestParamInfo<HeldRow>& info) {
                             std::string name = std::string(info.param.battle->label) + " " +
                                                HeldName(info.param.held);
                             std::ranges::replace(name, ' ', '_');
                             return name;
                         });

} // namespace
