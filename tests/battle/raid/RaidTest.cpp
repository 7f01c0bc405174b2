/*
 * Boots the raid scene whole against a scripted server and checks what the player meets: texts,
 * tappable buttons, animator states, places on the screen and the requests sent. The fixture's
 * `context`, `stage` and `actions` are what the server answers from, so a test changes them in
 * place and a later answer carries the change into the scene. A test usually prepares that JSON,
 * calls Enter, acts through taps or a component, and runs frames until the effect shows. What is
 * set before Enter is in the first answer; what is set later waits for a refresh or for another
 * stage to be loaded.
 */
#include "battle/common/screen/ArtPanel.h"
#include "battle/common/screen/SkillPanel.h"
#include "battle/raid/RaidServer.h"
#include "battle/raid/enemy/GvcBossHpGage.h"
#include "battle/raid/enemy/GvcEnemyBoss.h"
#include "battle/raid/field/GvcActionSpliter.h"
#include "battle/raid/link/GvcDeltas.h"
#include "battle/raid/link/GvcJsonHolder.h"
#include "battle/raid/scene/RaidScene.h"
#include "battle/raid/screen/GvcMain.h"
#include "battle/raid/screen/GvcSwitchNextStage.h"
#include "battle/raid/screen/GvcUIBtnObjects.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/data/Files.h"
#include "engine/data/Text.h"
#include "engine/render/Drawable.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Image.h"
#include "foundation/content/FileManager.h"
#include "foundation/defines/TipsDataStore.h"
#include "foundation/platform/WebviewSchedule.h"
#include "foundation/util/Timecop.h"
#include "support/SampleContent.h"
#include "support/SceneTest.h"
#include "support/SoundLog.h"
#include "support/UiDriver.h"

#include <gmock/gmock.h>

#include <set>
#include <tuple>
#include <utility>

namespace {

/// The least room between two boxes, in world units.
constexpr double kGap = 6 / Screen::kCanvasUnitsPerWorldUnit;

// The smallest raid that the tests boot from: one member, 101, who is also the player of `status`.
// Several tests lean on these numbers. The revision and the id come back in the refresh query as
// "revision=7&gvc_data_id=42", and the 50 `gvc_sp` decide which cards are live, so a cost of 30 is
// covered and one of 55 is not.
constexpr char kContext[] = R"({
  "general": {"revision": 7}, "gvc_data_id": "42", "stage_cnt": "1",
  "status": {"player": {"uid": 101, "position": 1, "hp": 900, "hp_max": 900, "gvc_sp": 50, "sp_max": 200}},
  "deck": {"card_list": []},
  "lhs": {"guild": {"member": {"101": {"user_data": {"uid": 101, "job_mst_id": 1},
    "gvc_user_data": {"hp": 900, "hp_max": 900, "member_rank": 1, "party_sequence": 1}}}}}
})";

// Builds the `rhs` side of a context with one member for each figure in `points`, keyed and ranked
// from 1. The first is the boss and the rest are its minions: Enemies({5000, 500, 500}) gives "1"
// as the boss and "2" and "3" as imps. `parts` names the models from rank 2 on. Only the boss can
// be angry, and `hp_max` is 5000 for minions too.
JsonObject Enemies(std::initializer_list<int> points, bool isAngry = false,
                   const std::vector<std::string>& parts = {})
{
    JsonObject members;
    for (const int hp : points) {
        // Counted before the new member is set, so the ranks run 1, 2, 3 without a gap.
        const int rank = members.Count() + 1;
        // The test for rank 1 has to come first, since it keeps the index `rank - 2` from going
        // below zero. With parts {"kappa"}, rank 2 reads index 0 and becomes a kappa, while rank 3
        // finds 1 < 1 false and falls back to the imp. `std::ssize` is signed, as the ranks are,
        // so the comparison mixes no signs.
        const std::string model = rank == 1                      ? "GvcBoss_oni"
                                  : rank - 2 < std::ssize(parts) ? "GvcPart_" + parts[rank - 2]
                                                                 : "GvcPart_imp";
        members.Set(
            std::to_string(rank),
            JsonObject{
                {"enemy_data", JsonObject{{"prefab_name", model}, {"enemy_name", "鬼"}}},
                {"gvc_enemy_data", JsonObject{{"member_rank", rank}, {"hp", hp}, {"hp_max", 5000}}},
                {"is_angry", isAngry && rank == 1}});
    }
    return {{"guild", JsonObject{{"member", members},
                                 {"member_num", JsonObject{{"total", members.Count()}}}}}};
}

// Makes the least action that can be sorted to a side. A guild action comes from the player, 101,
// and an enemy one from "1", the key that Enemies gives the boss. Tests add damage, messages or a
// cut-in to the returned object.
JsonObject Action(const char* type, bool isEnemy = false)
{
    return {{"action_type", type},
            {"uid", isEnemy ? "1" : "101"},
            {"is_enemy", isEnemy},
            {"guild_data_id", isEnemy ? "0" : "1"}};
}

/// The real raid against a server that answers with `context` as it is at that moment.
class RaidTest : public SceneTest {
protected:
    // The server's handlers keep references to the three members and read them when a request
    // comes. The enemies can therefore be set after ServeRaid, and a test may even assign a whole
    // new `context`. Handing ServeRaid temporaries instead would leave the handlers with dangling
    // references.
    RaidTest()
    {
        ServeRaid(http, stage, context, actions);
        // A boss and two minions stand in the field unless a test says otherwise, so there is a
        // third target to mark and a "Part1" that can vanish with a stage change.
        context.Set("rhs", Enemies({5000, 500, 500}));
    }

    // Opens the scene and waits for the loading cover to go. A failed ASSERT in here returns from
    // this method alone, so a test that must not go on after it wraps the call in
    // ASSERT_NO_FATAL_FAILURE.
    void Enter()
    {
        OpenBundleScene("GVC");
        ASSERT_TRUE(RunUntil([] { return !Find("OverallCover"); }, 5s));
    }

    // Hands the server `next` and waits for the next refresh, whoever asks for it. Actions that no
    // refresh has taken yet are overwritten, so a call without an argument also clears them. The
    // count rises when the request is made, hence the three frames afterwards, in which the scene
    // takes in the answer.
    void Poll(JsonArray next = {})
    {
        actions = std::move(next);
        const int before = http.Count("gvc/refresh_fact");
        ASSERT_TRUE(RunUntil([&] { return http.Count("gvc/refresh_fact") > before; }));
        Step(3);
    }

    // Waits up to four seconds for the boss to enter `state`. The animator is looked up again at
    // each check, so the wait also holds when the model is replaced meanwhile.
    bool BossPlays(const char* state)
    {
        return RunUntil([=] { return Find<Animator>("Boss/Model")->StateName() == state; }, 4s);
    }

    // Waits for the scene that the raid leaves for. ServeRaid registers "Webview" with an empty
    // builder, so arriving there sets nothing else going.
    bool Leaves()
    {
        return RunUntil([] { return Scenes::Current() == "Webview"; }, 6s);
    }

    /// Six members of 900 HP in the guild, the player (101) among them.
    void PutSixMembers()
    {
        // The ranks come from the uid: 101 has rank 1 and 106 has rank 6. The player alone has
        // `party_sequence` 2 and the other five have 1. The row in `status` is not touched here;
        // EnterInRow sets it.
        JsonObject members;
        for (int uid = 101; uid <= 106; ++uid) {
            members.Set(
                std::to_string(uid),
                JsonObject{{"user_data", JsonObject{{"uid", uid}, {"job_mst_id", 1}}},
                           {"gvc_user_data", JsonObject{{"hp", 900},
                                                        {"hp_max", 900},
                                                        {"member_rank", uid - 100},
                                                        {"party_sequence", uid == 101 ? 2 : 1}}}});
        }
        context.Set("lhs", JsonObject{{"guild", JsonObject{{"member", members}}}});
    }

    /// Enters with the player in that row.
    void EnterInRow(int row)
    {
        // The row lies two levels down, so each changed object is set back into the one above it,
        // player into status and status into context. This has to be done before Enter for the
        // first answer to carry the row.
        JsonObject status = context.GetObject("status");
        JsonObject player = status.GetObject("player");
        player.Set("position", row);
        status.Set("player", player);
        context.Set("status", status);
        Enter();
    }

    // Sent as `afterContext` with each answer of the two `gvc` handlers, as it is when the request
    // arrives.
    JsonObject context = JsonObject::Parse(kContext);
    // Sent as `commonData`, which a refresh answer does not carry. A change made after Enter
    // therefore does not arrive with Poll; it waits for an answer such as that of
    // gvc/initialize_fact.
    JsonObject stage{{"enemy_rect", "escort"}, {"enemy_dead_effect_type", "1"}};
    // Emptied by the refresh that takes them, so an action is delivered once and not repeated by
    // later polls.
    JsonArray actions;
};

TEST(GvcDeltas, KeepsOneActionOfEachSide)
{
    // Each side is reduced to one action, and an empty text means that the side has none. In the
    // second and third cases "4" wins over "1", whether it comes after it or before it. In the
    // last one "91" is in the list too, and the "4" no longer replaces the "1". The guild's "23"
    // in the third case leaves the guild without an action.
    const struct {
        JsonArray actions;
        const char* guild;
        const char* enemy;
    } cases[] = {
        {{Action("1"), Action("5")}, "1", ""},
        {{Action("1"), Action("4"), Action("5")}, "4", ""},
        {{Action("4", true), Action("1", true), Action("23")}, "", "4"},
        {{Action("1"), Action("4"), Action("91")}, "1", ""},
    };
    for (const auto& each : cases) {
        const GvcDeltas sorted = GvcDeltas::Sort(each.actions, {});
        EXPECT_EQ(sorted.guild.GetString("action_type"), each.guild) << each.actions.ToString();
        EXPECT_EQ(sorted.enemy.GetString("action_type"), each.enemy) << each.actions.ToString();
    }
}

TEST_F(RaidTest, ALogEntryShowsAnIconOnlyWhenItHasAGuildAndAPicture)
{
    // The entries cover the ways to fail and the one to pass: a picture without a guild, a guild
    // without a picture, and both together. Only the last may show its icon.
    http.On("gvc/battle_history/*").Reply(R"({"data": [
        {"side": "rhs", "guild_data_id": "0", "img": "/img/boss.png", "readable_text": "boss"},
        {"side": "lhs", "guild_data_id": "1", "img": "", "readable_text": "blank"},
        {"side": "lhs", "guild_data_id": "1", "img": "/img/face.png", "readable_text": "face"}]})");
    Enter();
    Find<GvcUIBtnObjects>("UI_root_Canvas")->logOn();
    RunFor(0.5s);

    const Ref<Object> list = Find("LogPanel")->FindDescendant("Content");
    ASSERT_EQ(list->ChildCount(), 3);
    for (const auto& [row, shown] : {std::pair{0, false}, {1, false}, {2, true}}) {
        EXPECT_EQ(list->ChildAt(row)->FindDescendant("Icon")->IsActive(), shown) << row;
    }
    // Hiding an icon is not enough, for its picture must not be asked for either. The second entry
    // must not turn into a request for the bare root "/", and the first entry's boss.png must not
    // be fetched although the entry names it.
    for (const FakeHttp::Request& request : http.Requests()) {
        EXPECT_NE(request.Path(), "/") << request.url;
    }
    EXPECT_EQ(http.Count("img/boss.png"), 0);
}

TEST_F(RaidTest, TheChatsTabToTheLogNamesTheWindowItOpensAndNotTheStatusButton)
{
    Enter();
    Poll();
    Tap("LogAndChatBtn");
    RunFor(0.5s);
    const std::string tab = Ui::TextOf("LogTab/Text");
    Tap("LogTab");
    RunFor(0.5s);
    const std::string title = Ui::TextOf("LogPanel/Title");
    // The tab reads as the title with the particle for "to" behind it. Comparing the two texts
    // with each other lets the window be renamed, but fails when only one of them is changed.
    EXPECT_EQ(tab, title + "へ");
    EXPECT_NE(title, Ui::TextOf("StatusBtn/Text"));
}

TEST_F(RaidTest, ACallToArmsAlwaysSaysItWasSentAndAChatPostOnlyReadsTheChatAgain)
{
    Enter();
    GvcJsonHolder& link = *Find<GvcJsonHolder>("JsonDataHolder");
    // An empty answer and one that carries an error must lead to the same message and to no error
    // window, since the player is told that the call was sent whatever comes back.
    for (const char* answer : {"{}", R"({"error": "招集済みです"})"}) {
        http.On("notification/gvg_push_call/").Reply(answer);
        link.NotifyToMemberReceiver();
        RunFor(0.5s);
        EXPECT_EQ(Ui::TextOf("MessageText"),
                  "軍団員へ討伐戦参加をお願いする\nプッシュ通信を送信しました。")
            << answer;
        EXPECT_FALSE(Find("ErrorPopup")) << answer;
        // Puts time between the rounds. Without it the second round could read the first one's
        // message and pass without having shown its own.
        RunFor(4s);
    }

    Find<GvcUIBtnObjects>("UI_root_Canvas")->chatOn();
    RunFor(0.5s);
    // Counted after the chat has been opened, so reads made by the opening are not charged to the
    // posts. From here on each post must add exactly one.
    int reads = http.Count("gvc/chat_log");
    JsonArray kept;
    // Success, a refusal without a reason, an answer that is not JSON and a refusal with a reason.
    // None of them may open the error window or stop the log from being read again.
    for (const char* answer : {"{}", R"({"result": false})", "<html>",
                               R"({"result": false, "error": "投稿できません"})"}) {
        // The served log grows by one entry in each round, also in those where the post is
        // refused. The list must then hold 1, 2, 3 and 4 entries; a line added locally on top of
        // the log that was read would already make two in the first round.
        kept.Add(JsonObject{{"side", "lhs"}, {"uid", "101"}, {"message", "出陣"}});
        http.On("gvc/chat_message_post").Reply(answer);
        http.On("gvc/chat_log").Reply(JsonObject{{"data", kept}});
        Tap("ChatInput");
        Type("出陣");
        Tap("ChatSendBtn");
        RunFor(0.5s);
        EXPECT_FALSE(Find("ErrorPopup")) << answer;
        EXPECT_EQ(http.Count("gvc/chat_log"), ++reads) << answer;
        EXPECT_EQ(Find("ChatPanel")->FindDescendant("Content")->ChildCount(), kept.Length())
            << "the list is rebuilt from the log read after " << answer;
    }
}

TEST_F(RaidTest, AnAttackGoesToTheMarkedEnemyAndIsAnswered)
{
    Enter();
    Tap("Target3");
    // Set before the tap, so that the refresh following the attack finds both the guild's blow and
    // the boss's answer to it.
    actions = {Action("1"), Action("1", true)};
    Tap("FrontAttackBtn");
    EXPECT_TRUE(BossPlays("GvcBossAttack_001"));
    EXPECT_EQ(http.Last("gvc/attack_fact").QueryText(), "enemy_id=3");
    // Ordinary polls ask for the same path, so the test looks for one matching request among them
    // instead of checking the last.
    EXPECT_THAT(
        http.Requests("gvc/refresh_fact"),
        testing::Contains(testing::Property(&FakeHttp::Request::QueryText,
                                            "revision=7&gvc_data_id=42&after_action=attack")));
}

TEST_F(RaidTest, AnEnemysBlowDuringTheCutinDoesNotReplaceTheGuildsAction)
{
    Enter();
    // The boss's blow is played first and given a second to get going. The guild's action with its
    // cut-in then arrives on top of it through the reload.
    Poll({Action("1", true)});
    RunFor(1s);
    JsonObject attack = Action("1");
    attack.Set("cutin_chain", JsonArray{JsonObject{{"name", "甲"}}, JsonObject{{"name", "乙"}}});
    // The damage is larger than 32 bits can hold (4,294,967,295 at most), so a figure narrowed
    // anywhere on its way to the label would show up as another number.
    attack.Set("attacked_user_list",
               JsonObject::Parse(R"({"1": {"uid": 1, "is_enemy": true, "damage": 5000000000}})"));
    actions = {attack};
    Tap("ReloadBtn");
    ASSERT_TRUE(BossPlays("GvcBossDamage"));
    EXPECT_EQ(Find("Boss/Damage")->GetBelow<Label>()->Text(), "5000000000");
}

TEST_F(RaidTest, AnOwnBoxKeepsItsPointsUntilTheBlowLandsThenShowsTheBlowsFigureUntilTheNextContext)
{
    // Rewrites the player's record as the server has it. The doubled braces are fmt's way to write
    // a single one. The maximum is 2000 so that the case which begins at 1500 points stays within
    // it.
    const auto setHp = [this](int hp) {
        context.Set("lhs", JsonObject::Parse(fmt::format(
                               R"({{"guild": {{"member": {{"101": {{
                                   "user_data": {{"uid": 101, "job_mst_id": 1}},
                                   "gvc_user_data": {{"hp": {}, "hp_max": 2000, "member_rank": 1,
                                                      "party_sequence": 1}}}}}}}}}})",
                               hp)));
    };
    // A blow of 300 on the player, which found `beforeHp` points. The box should then read the
    // difference: 900 gives "600" and 1500 gives "1,200". From "0" no such figure can be had, and
    // the record's 550 is expected in its place.
    const auto blowFrom = [](const char* beforeHp) {
        JsonObject blow = Action("1", true);
        blow.Set("attacked_user_list", JsonObject{{"101", JsonObject{{"uid", "101"},
                                                                     {"damage", 300},
                                                                     {"before_hp", beforeHp}}}});
        return blow;
    };
    // No poll comes between the blow and the next context but where a reload brings one.
    stage.Set("polling_interval_time", 20);
    // The boss strikes on its own or back at the guild's attack; a blow that does not say what the
    // fighter had shows the record once it lands, and one that found more than the box shows
    // leaves the box as it is until then. A context that a reload brings while the blow is on its
    // way does not end the wait; one that comes before the boss strikes back takes the strike
    // back with it (no blow lands), and the box follows the record.
    const struct {
        // `reply` is what the poll brings, `reloads` asks for a further context while the blow is
        // on its way, and `landed` is the text once the fighter is hit. A null `landed` means that
        // no blow may land.
        JsonArray reply;
        bool reloads;
        const char* landed;
    } cases[] = {
        {{blowFrom("900")}, false, "600"}, {{Action("1"), blowFrom("900")}, false, "600"},
        {{blowFrom("0")}, false, "550"},   {{blowFrom("1500")}, false, "1,200"},
        {{blowFrom("900")}, true, "600"},  {{Action("1"), blowFrom("900")}, true, nullptr},
    };
    for (const auto& [reply, reloads, landed] : cases) {
        setHp(900);
        Enter();
        Poll();
        // Looked up anew in each round because Enter opens the scene again. Within the round the
        // reference stays on the same label, so changes to its text are seen as they come.
        const Label& hp =
            *Find<GvcActionSpliter>("101")->Status->FindChild("StatusHp")->Get<Label>();
        ASSERT_EQ(hp.Text(), "900");

        // The record counts one more blow than the reply shows.
        setHp(550);
        // The context now says 550 while the blow leads to 600, so the text alone tells which of
        // the two the box follows.
        Poll(reply);
        const Ref<Animator> fighter = Find<Animator>("101");
        std::string early;
        // This check does two jobs: it tells whether the fighter is being knocked back, and until
        // then it notes the first text other than 900. It has to run on each frame, or a figure
        // shown too early for a moment would be missed.
        const auto isHit = [&] {
            const bool isHit = fighter->StateName() == "knock_back";
            if (!isHit && hp.Text() != "900" && early.empty()) {
                early = hp.Text();
            }
            return isHit;
        };
        if (reloads) {
            // The wait ends with the reload's request or with the blow, whichever is first. A blow
            // that lands before the request goes out is therefore still counted.
            const int before = http.Count("gvc/refresh_fact");
            Tap("ReloadBtn");
            ASSERT_TRUE(
                RunUntil([&] { return isHit() || http.Count("gvc/refresh_fact") > before; }));
            for (int frame = 0; frame < 3; ++frame) {
                Step();
                // The result is dropped on purpose; the call keeps the watch on the text going
                // while the answer is taken in.
                isHit();
            }
        }
        // The context took the strike back, so there is no hit to wait for. Six seconds leave room
        // for a blow that comes after all, and the box must then show the record.
        if (!landed) {
            RunFor(6s);
            EXPECT_EQ(hp.Text(), "550") << reply.ToString();
            continue;
        }
        ASSERT_TRUE(RunUntil(isHit, 8s)) << reply.ToString();
        EXPECT_EQ(early, "") << "shown before the blow, in " << reply.ToString();
        EXPECT_EQ(hp.Text(), landed) << reply.ToString();
        // The blow's figure has to last beyond the frame in which it appears. The Poll below then
        // brings the next context, and with it the record's 550.
        Step(10);
        EXPECT_EQ(hp.Text(), landed) << reply.ToString();
        Poll();
        EXPECT_EQ(hp.Text(), "550") << reply.ToString();
    }
}

TEST_F(RaidTest, ASlotWhoseFighterIsReplacedAsABlowComesShowsTheNewcomersPoints)
{
    // The player's fighter, and 103 coming forward in place of 102.
    const auto rows = [](int front, int hp102, int hp103) {
        // `isFront` becomes `party_sequence` 1, the others get 2. rows(102, 800, 600) puts 102 in
        // front with 800 points and keeps 103 behind with 600; rows(103, 700, 500) swaps them and
        // lowers both. The player is in front in either case.
        const auto member = [](int uid, int hp, int rank, bool isFront) {
            return fmt::format(R"("{0}": {{"user_data": {{"uid": {0}, "job_mst_id": 1}},
                "gvc_user_data": {{"hp": {1}, "hp_max": 900, "member_rank": {2},
                                   "party_sequence": {3}}}}})",
                               uid, hp, rank, isFront ? 1 : 2);
        };
        return JsonObject::Parse(
            fmt::format(R"({{"guild": {{"member": {{{}, {}, {}}}}}}})", member(101, 900, 1, true),
                        member(102, hp102, 2, front == 102), member(103, hp103, 3, front == 103)));
    };
    stage.Set("polling_interval_time", 20);
    // Whom the boss hits, with the points that the blow found; what the slot's box shows from
    // the answer on.
    const struct {
        // When 103 is hit, the slot first shows the 600 points that the blow found and then 600 -
        // 100 = 500. When 102 is hit, who is just leaving, the slot shows the newcomer's recorded
        // 500 from the start, and 102's 800 - 100 = 700 must never appear.
        const char* hit;
        const char* beforeHp;
        std::vector<std::string> shown;
    } cases[] = {
        {"103", "600", {"600", "500"}},
        {"102", "800", {"500"}},
    };
    for (const auto& [hit, beforeHp, shown] : cases) {
        context.Set("lhs", rows(102, 800, 600));
        Enter();
        Poll();
        // The label is found through the slot's first fighter and then kept. The test goes on
        // watching this one box while its occupant changes from 102 to 103.
        const Label& hp =
            *Find<GvcActionSpliter>("102")->Status->FindChild("StatusHp")->Get<Label>();
        ASSERT_EQ(hp.Text(), "800");

        JsonObject blow = Action("1", true);
        // The text marks the moment when the blow is told, which is where the watch below ends.
        blow.Set("message", "一撃");
        blow.Set(
            "attacked_user_list",
            JsonObject{{hit, JsonObject{{"uid", hit}, {"damage", 100}, {"before_hp", beforeHp}}}});
        context.Set("lhs", rows(103, 700, 500));
        Poll({blow});
        // Begins with the text as it is right after the answer and grows only when the text
        // changes. `seen` is thus the sequence of figures shown, without repeats, and a wrong one
        // in between would break the comparison.
        std::vector<std::string> seen{hp.Text()};
        ASSERT_TRUE(RunUntil(
            [&] {
                if (hp.Text() != seen.back()) {
                    seen.push_back(hp.Text());
                }
                return Ui::TextOf("MessagePopup/MessageText") == "一撃";
            },
            6s))
            << hit;
        Step(10);
        EXPECT_EQ(seen, shown) << hit;
        EXPECT_EQ(hp.Text(), shown.back()) << hit;
    }
}

TEST_F(RaidTest, AStageThatChangedUnannouncedIsLoadedOnceAndPollingGoesOn)
{
    Enter();
    // The count goes up without an action "91" to announce it, so the context alone has to make
    // the scene load the stage.
    context.Set("stage_cnt", "2");
    context.Set("rhs", Enemies({3000}));
    Poll();
    Poll();
    // Both polls are behind, so the load belongs to the past. From here another
    // gvc/initialize_fact would mean that the same stage is loaded again, and exactly two
    // refreshes in twelve seconds show that polling has neither stopped nor doubled.
    http.ForgetRequests();
    RunFor(12s);
    EXPECT_EQ(http.Count("gvc/initialize_fact"), 0);
    EXPECT_EQ(http.Count("gvc/refresh_fact"), 2);
    EXPECT_FALSE(Find("Part1"));
    EXPECT_TRUE(Ui::IsTappable("FrontAttackBtn"));
}

TEST_F(RaidTest, APenaltyOutlastsTheCommandLock)
{
    Enter();
    // The penalty ends eight seconds from now, given in Unix seconds. The checks below cover 20
    // times 0.3, or 6 seconds, and the 4 seconds after them go past the end.
    const int end = static_cast<int>(Timecop::UtcNow().UnixSeconds()) + 8;
    context.Set("act_penalty", JsonObject{{"is_act_penalty", true}, {"enable_time", end}});
    Tap("FrontAttackBtn");
    for (int check = 0; check < 20; ++check) {
        RunFor(0.3s);
        ASSERT_FALSE(Ui::IsTappable("FrontAttackBtn")) << check;
    }
    EXPECT_TRUE(Find("PenaltyPopup"));
    RunFor(4s);
    EXPECT_TRUE(Ui::IsTappable("FrontAttackBtn"));
    EXPECT_FALSE(Find("PenaltyPopup"));
}

TEST_F(RaidTest, APenaltyStopsTheStandingFightersAndLeavesTheFallenDown)
{
    // 102 has no points left, so it lies in "knock_out" once the context has been taken in. The
    // test needs one fighter standing and one down before the penalty begins.
    context.Set("lhs", JsonObject::Parse(R"({"guild": {"member": {
        "101": {"user_data": {"uid": 101, "job_mst_id": 1},
                "gvc_user_data": {"hp": 900, "hp_max": 900, "member_rank": 1, "party_sequence": 1}},
        "102": {"user_data": {"uid": 102, "job_mst_id": 1},
                "gvc_user_data": {"hp": 0, "hp_max": 900, "member_rank": 2, "party_sequence": 1}}}}})"));
    Enter();
    Poll();
    const Ref<Animator> standing = Find<Animator>("101");
    const Ref<Animator> fallen = Find<Animator>("102");
    ASSERT_EQ(fallen->StateName(), "knock_out");
    // Puts the standing fighter into another state first. If it were already idle, the check for
    // "idle" would prove nothing.
    standing->Play("front_attack");

    GvcMain& main = *Find<GvcMain>("GameManager");
    const int end = static_cast<int>(Timecop::UtcNow().UnixSeconds()) + 2;
    main.ShiftPenaltyMode(JsonObject{{"enable_time", end}});
    EXPECT_EQ(standing->StateName(), "idle");
    EXPECT_EQ(fallen->StateName(), "knock_out");
    ASSERT_TRUE(RunUntil([&] { return !main.IsPenaltyMode; }, 4s));
    // Checked again after the penalty, because giving the commands back must not raise the fallen
    // either.
    EXPECT_EQ(fallen->StateName(), "knock_out");
}

TEST_F(RaidTest, AnAttackAfterAPenaltyIsLockedOnlyForTheWait)
{
    Enter();
    const int end = static_cast<int>(Timecop::UtcNow().UnixSeconds()) + 2;
    context.Set("act_penalty", JsonObject{{"is_act_penalty", true}, {"enable_time", end}});
    Poll();
    // The penalty lasts two seconds, and the attack is tapped as soon as it has let go of the
    // button.
    ASSERT_TRUE(RunUntil([] { return Ui::IsTappable("FrontAttackBtn"); }, 5s));
    Tap("FrontAttackBtn");
    // The lock of the attack itself is still on after 2.5 seconds and gone after 3.5. Time left
    // over from the penalty would push it beyond the second check.
    RunFor(2.5s);
    EXPECT_FALSE(Ui::IsTappable("FrontAttackBtn"));
    RunFor(1s);
    EXPECT_TRUE(Ui::IsTappable("FrontAttackBtn"));
}

TEST_F(RaidTest, APenaltyThatEndsDuringTheEndingGivesNoCommandBack)
{
    Enter();
    Poll();
    const int end = static_cast<int>(Timecop::UtcNow().UnixSeconds()) + 2;
    // Penalty and end stand in the same context, so a single refresh tells the scene both.
    context.Set("act_penalty", JsonObject{{"is_act_penalty", true}, {"enable_time", end}});
    context.Set("is_battle_finished", true);
    context.Set("battle_result", GvcMain::BATTLE_RESULT_VICTORY);
    GvcMain& main = *Find<GvcMain>("GameManager");
    // The penalty's own refresh brings the end.
    main.ShiftPenaltyMode(context.GetObject("act_penalty"));
    ASSERT_TRUE(RunUntil([&] { return main.IsTransitionMode; }, 1s));
    // Both modes have to be on together here; otherwise the penalty would not end during the
    // ending, and the test would miss its case.
    ASSERT_TRUE(main.IsPenaltyMode);

    ASSERT_TRUE(RunUntil([&] { return !main.IsPenaltyMode; }, 3s));
    for (const char* command : {"FrontAttackBtn", "FrontSkillBtn"}) {
        EXPECT_FALSE(Ui::IsTappable(command)) << command;
    }
    EXPECT_TRUE(Leaves());
}

TEST_F(RaidTest, AKnockedOutPlayerCannotAskForRecoveryOnceTheRaidHasEnded)
{
    JsonObject status = context.GetObject("status");
    JsonObject player = status.GetObject("player");
    player.Set("hp", 0);
    status.Set("player", player);
    context.Set("status", status);
    Enter();
    Poll();
    ASSERT_TRUE(Ui::IsTappable("HpRefillBtn"));

    context.Set("is_battle_finished", true);
    context.Set("battle_result", GvcMain::BATTLE_RESULT_VICTORY);
    Poll();
    // The checks below are made while the raid is still on the screen, in its ending, and not
    // after it has been left.
    ASSERT_TRUE(Find<GvcMain>("GameManager")->IsTransitionMode);
    EXPECT_FALSE(Ui::IsTappable("HpRefillBtn"));
    // Tapped although the button is off. The count at the end then shows that the tap led to no
    // request.
    Tap("HpRefillBtn");
    EXPECT_TRUE(Leaves());
    EXPECT_EQ(http.Count("gvc/recovery_fact"), 0);
}

TEST_F(RaidTest, AnEndToldDuringAStageChangeStillReachesTheEndingPage)
{
    Enter();
    Poll();
    // Held before the tap, so the attack stays unanswered while the stage change starts. Its
    // answer can then be let go at a chosen moment.
    http.Hold("gvc/attack_fact");
    Tap("FrontAttackBtn");
    ASSERT_EQ(http.Count("gvc/attack_fact"), 1);
    http.Hold("gvc/initialize_fact");
    GvcMain& main = *Find<GvcMain>("GameManager");
    main.TransitionNextStage(0s);
    // Enter made the first of these requests, so the second is the one for the next stage.
    ASSERT_TRUE(RunUntil([this] { return http.Count("gvc/initialize_fact") == 2; }, 20s));

    // The attack's answer tells the end while the next stage is on its way, and the stage's
    // answer tells it too.
    context.Set("is_battle_finished", true);
    context.Set("battle_result", GvcMain::BATTLE_RESULT_VICTORY);
    http.On("gvc/initialize_fact")
        .Reply(JsonObject{{"commonData", stage},
                          {"afterContext", JsonObject::Parse(context.ToString())}});
    // The order is the point: the end arrives with the attack's answer first, two frames pass, and
    // only then does the stage's answer come.
    http.Release("gvc/attack_fact");
    Step(2);
    http.Release("gvc/initialize_fact");
    EXPECT_TRUE(RunUntil([this] { return Leaves(); }, 10s)) << "stuck in the stage change";
}

TEST_F(RaidTest, AStageLoadedAfterTheEndingBeganGivesNothingBackAndPollsNoMore)
{
    Enter();
    Poll();
    // The next stage is asked for just before the raid ends, and answered just after.
    context.Set("stage_cnt", "2");
    // Parsing the printed context fixes the answer as it is now, with stage 2 and no end. The
    // default handler reads `context` at each request, so this keeps the victory set below out of
    // the stage's answer.
    http.On("gvc/initialize_fact")
        .Reply(JsonObject{{"commonData", stage},
                          {"afterContext", JsonObject::Parse(context.ToString())}});
    http.Hold("gvc/initialize_fact");
    Poll();
    ASSERT_TRUE(RunUntil([this] { return http.Count("gvc/initialize_fact") == 2; }));

    context.Set("is_battle_finished", true);
    context.Set("battle_result", GvcMain::BATTLE_RESULT_VICTORY);
    Tap("ReloadBtn");
    GvcMain& main = *Find<GvcMain>("GameManager");
    ASSERT_TRUE(RunUntil([&] { return main.IsTransitionMode; }, 1s));
    // Forgotten before the stage's answer is let through, so the zero at the end speaks of the
    // time after it.
    http.ForgetRequests();
    http.Release("gvc/initialize_fact");
    // Looked at on each frame, since a button given back for a single frame would slip past one
    // check at the end.
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        ASSERT_TRUE(main.IsTransitionMode) << frame;
        for (const char* button : {"FrontAttackBtn", "ReloadBtn", "StatusBtn"}) {
            ASSERT_FALSE(Ui::IsTappable(button)) << button << " at frame " << frame;
        }
    }
    EXPECT_TRUE(Leaves());
    EXPECT_EQ(http.Count("gvc/refresh_fact"), 0);
}

TEST_F(RaidTest, WhatTheLockOfEverythingSwitchesOffLooksItUntilTheLockLifts)
{
    const char* const locked[] = {"HomeButton",        "NotifyBtn",     "StatusBtn",
                                  "ChangeVanguardBtn", "LogAndChatBtn", "ReloadBtn"};
    // What a button looks like and whether it takes a tap are checked together, so it can neither
    // look dead while it works nor look live while it does not. `when` goes into the message,
    // because the same buttons are checked four times.
    const auto expectLook = [&](bool isLive, const char* when) {
        for (const char* button : locked) {
            const Ref<Image> face = Find<Image>(button);
            ASSERT_TRUE(face) << button;
            EXPECT_EQ(face->feedback, isLive ? Feedback::None : Feedback::Disabled)
                << button << " " << when;
            EXPECT_EQ(Ui::IsTappable(button), isLive) << button << " " << when;
        }
    };
    Enter();
    Poll();
    GvcMain& main = *Find<GvcMain>("GameManager");
    expectLook(true, "before");

    main.TransitionNextStage(0s);
    Step();
    expectLook(false, "during the stage change");
    ASSERT_TRUE(RunUntil([&] { return !main.IsTransitionMode; }, 20s));
    expectLook(true, "after the stage change");

    context.Set("is_battle_finished", true);
    context.Set("battle_result", GvcMain::BATTLE_RESULT_VICTORY);
    Poll();
    ASSERT_TRUE(main.IsTransitionMode);
    expectLook(false, "during the ending");
}

/// The taps that open a window, and the window.
using Opening = std::pair<std::vector<const char*>, const char*>;

// Runs one test for each Opening, with a new fixture every time, so a window left open by one
// cannot disturb the next.
class RaidWindowsAtTheEnd : public RaidTest, public testing::WithParamInterface<Opening> {};

TEST_P(RaidWindowsAtTheEnd, Close)
{
    const auto& [taps, window] = GetParam();
    Enter();
    Poll();
    for (const char* tap : taps) {
        Tap(tap);
    }
    RunFor(0.5s);
    ASSERT_TRUE(Find(window));
    context.Set("is_battle_finished", true);
    context.Set("battle_result", GvcMain::BATTLE_RESULT_VICTORY);
    Poll();
    ASSERT_TRUE(Find<GvcMain>("GameManager")->IsTransitionMode);
    EXPECT_FALSE(Find(window));
}

// The log is reached through a tab of the chat window, which is why its entry needs two taps.
INSTANTIATE_TEST_SUITE_P(Raid, RaidWindowsAtTheEnd,
                         testing::Values(Opening{{"LogAndChatBtn"}, "ChatPanel"},
                                         Opening{{"LogAndChatBtn", "LogTab"}, "LogPanel"},
                                         Opening{{"ChangeVanguardBtn"}, "ChangeVanguardPanel"}));

TEST_F(RaidTest, TheDeckButtonRestsUntilAChangeOfDecksIsAnswered)
{
    http.On("gvc/deck_list_fact").Reply(JsonObject::Parse(R"({"current_deck_data_id": 801,
        "deck_data_list": [{"deck_data_id": 801}, {"deck_data_id": 802}]})"));
    context.Set("deck", JsonObject::Parse(R"({"card_list": [], "can_change": true})"));
    Enter();
    Poll();
    Tap("FrontSkillBtn");
    ASSERT_TRUE(RunUntil([] { return Ui::IsTappable("MiniDeckChangeBtn"); }));
    Tap("MiniDeckChangeBtn");
    ASSERT_TRUE(RunUntil([] { return Ui::IsTappable("802"); }));
    // Held before the choice is made, so that the time between sending the change and its answer
    // can be looked at. Deck 801 is the current one, which makes picking 802 a real change.
    http.Hold("gvc/change_deck_fact");
    Tap("802");
    Tap("ChangeBtn");
    RunFor(1s);
    EXPECT_FALSE(Ui::IsTappable("MiniDeckChangeBtn"));
    http.Release("gvc/change_deck_fact");
    EXPECT_TRUE(RunUntil([] { return Ui::IsTappable("MiniDeckChangeBtn"); }));
    EXPECT_EQ(http.Count("gvc/change_deck_fact"), 1);
}

TEST_F(RaidTest, BeforeTheBattleTheEndingTakesTheDeckButtonAwayAlsoWhenADeckChangeIsAnsweredAfterIt)
{
    http.On("gvc/deck_list_fact").Reply(JsonObject::Parse(R"({"current_deck_data_id": 801,
        "deck_data_list": [{"deck_data_id": 801}, {"deck_data_id": 802}]})"));
    context.Set("deck", JsonObject::Parse(R"({"card_list": [], "can_change": true})"));
    // A minute before the battle, while decks may still be changed.
    stage.Set("starttime", (Timecop::UtcNow().UnixSeconds() + 60) * 1000.0);
    stage.Set("battle_wait_time", 120);
    stage.Set("battle_enemy_appear_time", 0);
    Enter();
    Poll();
    ASSERT_TRUE(Ui::IsTappable("FrontDeckChangeBtn"));
    Tap("FrontDeckChangeBtn");
    ASSERT_TRUE(RunUntil([] { return Ui::IsTappable("802"); }));
    // Keeps the change open while the end is put into the context. Released too early, the refresh
    // after it could still bring a raid that goes on.
    http.Hold("gvc/change_deck_fact");
    Tap("802");
    Tap("ChangeBtn");
    RunFor(0.5s);

    // The refresh that follows the change tells the end, and the change is over after it.
    context.Set("is_battle_finished", true);
    context.Set("battle_result", GvcMain::BATTLE_RESULT_VICTORY);
    http.Release("gvc/change_deck_fact");
    GvcMain& main = *Find<GvcMain>("GameManager");
    ASSERT_TRUE(RunUntil([&] { return main.IsTransitionMode; }, 3s));
    RunFor(0.5s);
    EXPECT_FALSE(Ui::IsTappable("FrontDeckChangeBtn"));
    EXPECT_EQ(Find<Widget>("FrontDeckChangeBtn")->feedback, Feedback::Disabled);
    http.ForgetRequests();
    // Tapped in spite of the disabled look, to show that the button does not act: no deck list is
    // asked for and no window opens.
    Tap("FrontDeckChangeBtn");
    RunFor(1s);
    EXPECT_EQ(http.Count("gvc/deck_list_fact"), 0);
    EXPECT_FALSE(Find("DeckChangeWrapper"));
    EXPECT_TRUE(Leaves());
}

TEST_F(RaidTest, AStageChangeThatEndsDuringAPenaltyGivesBackAllButTheLockedCommands)
{
    Enter();
    Poll();
    GvcMain& main = *Find<GvcMain>("GameManager");
    // Thirty seconds outlast the stage change, which is given twenty at most. The penalty is thus
    // still on when the change gives the buttons back.
    const int end = static_cast<int>(Timecop::UtcNow().UnixSeconds()) + 30;
    main.ShiftPenaltyMode(JsonObject{{"enable_time", end}});
    main.TransitionNextStage(0s);
    ASSERT_TRUE(RunUntil([&] { return !main.IsTransitionMode; }, 20s));
    ASSERT_TRUE(main.IsPenaltyMode);

    // The stage change lifts its own lock but must leave the penalty's in place: the three
    // commands stay off while the reload button works again.
    for (const char* command : {"FrontAttackBtn", "FrontSkillBtn", "FrontArtBtn"}) {
        EXPECT_FALSE(Ui::IsTappable(command)) << command;
    }
    EXPECT_TRUE(Ui::IsTappable("ReloadBtn"));

    ASSERT_TRUE(RunUntil([&] { return !main.IsPenaltyMode; }, 30s));
    EXPECT_TRUE(Ui::IsTappable("FrontAttackBtn"));
}

TEST_F(RaidTest, TheArtButtonClaimsNoUseWhileTheButtonsAreLocked)
{
    JsonObject status = context.GetObject("status");
    status.Set("art", JsonArray{JsonObject{{"art_id", "3"}, {"art_name", "百鬼夜行"}}});
    context.Set("status", status);
    Enter();
    Poll();
    ASSERT_TRUE(Find("FrontArtBtn/ArtCanBadge"));

    const int end = static_cast<int>(Timecop::UtcNow().UnixSeconds()) + 2;
    Find<GvcMain>("GameManager")->ShiftPenaltyMode(JsonObject{{"enable_time", end}});
    // Checked without running a frame, so the badge has to go within the call itself.
    EXPECT_FALSE(Find("FrontArtBtn/ArtCanBadge"));
    ASSERT_TRUE(RunUntil([] { return !Find("PenaltyPopup"); }, 3s));
    Poll();
    EXPECT_TRUE(Find("FrontArtBtn/ArtCanBadge"));

    context.Set("is_battle_finished", true);
    context.Set("battle_result", GvcMain::BATTLE_RESULT_VICTORY);
    Poll();
    // Without this the two checks below could pass simply because the raid had already been left
    // and its buttons were gone.
    ASSERT_EQ(Scenes::Current(), "GVC");
    EXPECT_FALSE(Ui::IsTappable("FrontArtBtn"));
    EXPECT_FALSE(Find("FrontArtBtn/ArtCanBadge"));
}

TEST_F(RaidTest, ATornBossIconIsFetchedAgainAndThenShownUnlessAnotherBossHasCome)
{
    using Orvell::FileManager::FileManager;
    const std::string icon = "client_files/gvc/oni.png";
    // A file cut off after 45 bytes. The signature (8 bytes) and the header chunk (25) of a PNG
    // are whole, so the file begins like a picture, but it breaks off before the image is
    // complete.
    const std::string torn = SampleContent::Png().substr(0, 45);
    ASSERT_TRUE(FileManager::WriteBinary(FileManager::GetPersistentDataPath(icon), torn));
    http.On(icon).Reply(SampleContent::Png());
    stage.Set("enemy_icon_file", icon);
    Enter();
    EXPECT_TRUE(TakeError("oni.png is damaged"));
    ASSERT_TRUE(RunUntil([] { return Find("ImageBossIcon") != nullptr; }));
    EXPECT_TRUE(Find<Image>("ImageBossIcon")->GetSprite());
    EXPECT_EQ(http.Count(icon), 1);

    // Torn again, and the next boss's icon shown before the fetch ends.
    const GvcBossHpGage& gauge = *Find<GvcBossHpGage>("GvcBossHpBar");
    ASSERT_TRUE(FileManager::WriteBinary(FileManager::GetPersistentDataPath(icon), torn));
    const std::string next = "client_files/gvc/tengu.png";
    // A picture of 4 by 4, known again by its size in the last check. It is already on disk and
    // can be shown while the other icon is still being fetched.
    ASSERT_TRUE(FileManager::WriteBinary(FileManager::GetPersistentDataPath(next),
                                         SampleContent::PlainPng(4, 4)));
    // The fetch of the first icon stays open until the second one is set, so its answer arrives
    // late and must not replace what is shown by then.
    http.Hold(icon);
    gauge.SetBossIcon(icon);
    EXPECT_TRUE(TakeError("oni.png is damaged"));
    gauge.SetBossIcon(next);
    http.Release(icon);
    RunFor(0.5s);
    EXPECT_EQ(gauge.ImageBossIcon->GetSprite()->texture->Size(), Vec2(4, 4));
}

TEST_F(RaidTest, ATornBackgroundFetchedAgainDoesNotCoverTheNextStages)
{
    using Orvell::FileManager::FileManager;
    const std::string first = "client_files/bg/castle_day.png";
    const std::string next = "client_files/bg/plain_day.png";
    ASSERT_TRUE(FileManager::WriteBinary(FileManager::GetPersistentDataPath(first),
                                         SampleContent::Png().substr(0, 45)));
    ASSERT_TRUE(FileManager::WriteBinary(FileManager::GetPersistentDataPath(next),
                                         SampleContent::PlainPng(4, 4)));
    http.On(first).Reply(SampleContent::Png());
    // The repaired download must outlast the stage it was meant for, so it is held until the next
    // background is up.
    http.Hold(first);
    stage.Set("background_file", first);
    Enter();
    EXPECT_TRUE(TakeError("castle_day.png is damaged"));

    // The background is changed only after this poll has announced the stage, and before the scene
    // asks for it. The second gvc/initialize_fact then carries the new file.
    Poll({JsonObject{{"action_type", "91"}, {"next_stage_cnt", 10}}});
    stage.Set("background_file", next);
    context.Set("stage_cnt", "2");
    const Drawable& background = *Find<Drawable>("bg_1");
    ASSERT_TRUE(RunUntil([&] { return background.GetSprite() != nullptr; }));
    EXPECT_EQ(http.Count("gvc/initialize_fact"), 2);
    http.Release(first);
    RunFor(0.5s);
    // The late download is still stored for another time, although the picture on the screen
    // remains that of the next stage.
    EXPECT_TRUE(Files::Exists(FileManager::GetPersistentDataPath(first)));
    EXPECT_EQ(background.GetSprite()->texture->Size(), Vec2(4, 4));
}

TEST_F(RaidTest, TheNextStageForgetsTheLastOnesEnemies)
{
    Enter();
    Poll({JsonObject{{"action_type", "91"}, {"next_stage_cnt", 10}}});
    EXPECT_FALSE(Ui::IsTappable("FrontAttackBtn"));
    EXPECT_TRUE(BossPlays("GvcBossEscape"));
    context.Set("stage_cnt", "2");
    context.Set("rhs", Enemies({3000}));
    ASSERT_TRUE(RunUntil([this] { return http.Count("gvc/initialize_fact") == 2; }));
    EXPECT_NEAR(Find("NumbersObject02")->Position().y, -374.6, 0.01);

    ASSERT_TRUE(RunUntil([] { return Ui::IsTappable("FrontAttackBtn"); }));
    EXPECT_FALSE(Find("Part1"));
    Tap("FrontAttackBtn");
    // No target has been tapped in this stage. The attack must go to the one enemy it has, and not
    // to a number left over from the three of the last stage.
    EXPECT_EQ(http.Last("gvc/attack_fact").QueryText(), "enemy_id=1");
}

TEST_F(RaidTest, TheBossArtsSignsComeAndGoWithThePanelsStates)
{
    Enter();
    // Gives the boss an art that starts `seconds` from now and lasts a minute, both times in
    // milliseconds. A positive value means that it is announced and a negative one that it is
    // already running. The poll is included, so the panel has taken it in on return.
    const auto artActivatingIn = [this](int seconds) {
        const double now = static_cast<double>(Timecop::UtcNow().UnixSeconds() + seconds) * 1000;
        JsonObject boss = Enemies({5000});
        boss.Set("art", JsonObject{{"activate_time", now}, {"limit_time", now + 60'000}});
        context.Set("rhs", boss);
        Poll();
    };
    artActivatingIn(30);
    const Ref<Animator> panel = Find<Animator>("GvcBossHpBar");
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->StateName(), "ArtReadyOn");
    RunFor(0.6s);
    EXPECT_TRUE(Ui::IsTappable("EnemyArtReady"));
    EXPECT_FALSE(Find("EnemyArtOn"));

    artActivatingIn(-1);
    EXPECT_EQ(panel->StateName(), "ArtStart");
    RunFor(0.6s);
    EXPECT_FALSE(Find("EnemyArtReady"));
    EXPECT_TRUE(Ui::IsTappable("EnemyArtOn"));
    GvcBossHpGage& gauge = *Find<GvcBossHpGage>("GvcBossHpBar");
    // Switching the buttons off takes away the taps but leaves the sign in view.
    gauge.DisableArtButtons();
    EXPECT_TRUE(Find("EnemyArtOn"));
    EXPECT_FALSE(Ui::IsTappable("EnemyArtOn"));
    gauge.EnableArtButtons();
    EXPECT_TRUE(Ui::IsTappable("EnemyArtOn"));
    // Switching them on again must give back just the sign that is in force, and not wake the
    // ready sign that has gone.
    EXPECT_FALSE(Ui::IsTappable("EnemyArtReady"));

    context.Set("rhs", Enemies({5000}));
    Poll();
    EXPECT_EQ(panel->StateName(), "ArtStop");
    EXPECT_FALSE(gauge.IsArtStart() || gauge.IsArtReady());
    RunFor(0.5s);
    EXPECT_FALSE(Find("EnemyArtOn"));
}

TEST_F(RaidTest, TheReadySignLeavesAsTheArtStartsOnlyIfItWasThere)
{
    Enter();
    const auto art = [](int fromNow) {
        const double at = static_cast<double>(Timecop::UtcNow().UnixSeconds() + fromNow) * 1000;
        JsonObject boss = Enemies({5000});
        boss.Set("art", JsonObject{{"activate_time", at}, {"limit_time", at + 60'000}});
        return boss;
    };
    // Each round starts from a boss without an art, so the second does not inherit the first one's
    // signs.
    for (const bool wasAnnounced : {true, false}) {
        context.Set("rhs", Enemies({5000}));
        Poll();
        RunFor(0.5s);
        if (wasAnnounced) {
            context.Set("rhs", art(30));
            Poll();
            RunFor(0.5s);
        }
        context.Set("rhs", art(-1));
        Poll();
        // Read a few frames after the art has started. A sign that was there is still on its way
        // out, while one that was never shown must not flash up now. Half a second later neither
        // round may have it.
        EXPECT_EQ(bool(Find("EnemyArtReady")), wasAnnounced) << wasAnnounced;
        RunFor(0.5s);
        EXPECT_FALSE(Find("EnemyArtReady"));
        EXPECT_TRUE(Find("EnemyArtOn"));
    }
}

TEST_F(RaidTest, TheRageFollowsTheBossButNotPastItsDeath)
{
    Enter();
    context.Set("rhs", Enemies({100}, true));
    Poll();
    EXPECT_EQ(Ui::TextOf("MessagePopup/MessageText"), "鬼が本気になった！");
    EXPECT_TRUE(RunUntil([] { return bool(Find("bg_geikou")); }, 3s));
    // The server goes on calling the boss angry at zero points, so the rage has to end because of
    // the death and not because the flag is withdrawn.
    context.Set("rhs", Enemies({0}, true));
    Poll();
    Poll();
    EXPECT_FALSE(Find("bg_geikou"));
    EXPECT_FALSE(Find<GvcEnemyBoss>("Boss")->IsAnger);
}

TEST_F(RaidTest, APenaltyThatIsAlreadyOverDoesNotSetOffEndlessRefreshes)
{
    Enter();
    // The penalty ended five seconds into 1970. As each answer brings it again, a scene that
    // refreshed at the end of every penalty would ask without pause.
    context.Set("act_penalty", JsonObject{{"is_act_penalty", true}, {"enable_time", 5}});
    Poll();
    http.ForgetRequests();
    RunFor(2s);
    EXPECT_LE(http.Count("gvc/refresh_fact"), 1);
    EXPECT_TRUE(Ui::IsTappable("FrontAttackBtn"));
}

TEST_F(RaidTest, AnUnknownLayoutDoesNotHoldUpTheLoadingScreen)
{
    stage.Set("enemy_rect", "nowhere");
    Enter();
    EXPECT_TRUE(TakeError("nowhere"));
    // No check follows these lines. The actions are sent to see them through on a field whose
    // layout is not known.
    Poll({Action("4", true), Action("91")});
    RunFor(7s);
}

TEST_F(RaidTest, ARaidThatWasWonBeforeItsBootReachesTheEnding)
{
    // Replaces the whole context, so the raid has neither a status nor a deck to build from, just
    // its result. The server sees it because it refers to the member itself.
    context = {{"is_battle_finished", true}, {"battle_result", GvcMain::BATTLE_RESULT_VICTORY}};
    // Enter is not used here, as it asks for the cover to go and the raid stays in view, while
    // this raid is to be left at once.
    OpenBundleScene("GVC");
    EXPECT_TRUE(Leaves());
    EXPECT_EQ(http.Count("gvc/refresh_fact"), 0);
}

TEST_F(RaidTest, ASiegeAttackThatNoRaidSendsStillPlaysAndShowsItsDamage)
{
    Enter();
    Poll();
    // Adds the readout that the siege attack writes to, and keeps its label so the figure can be
    // read afterwards.
    const Label& readout =
        Builder(Instantiate("r_side_damage_castle")).Label("damage_score", {}).Get<Label>();
    GvcActionSpliter& fighter = *Find<GvcActionSpliter>("101");
    // The action has to be handed over first, since analyzeSiegeAttackDelta takes no argument and
    // plays what the fighter was given.
    fighter.MyPlayList(JsonObject::Parse(
        R"({"message": "砲撃", "attacked_user_list": {"0": {"uid": 1, "damage": 4321}}})"));
    fighter.analyzeSiegeAttackDelta();
    EXPECT_EQ(readout.Text(), "4321");
    EXPECT_EQ(Find<Animator>("101")->StateName(), "front_siege_attack");
    EXPECT_TRUE(RunUntil([] { return Ui::TextOf("MessagePopup/MessageText") == "砲撃"; }, 4s));
}

TEST_F(RaidTest, TheOperationsNoControlCallsGreyCardsTapAndLeaveForTheResult)
{
    context.Set("deck", JsonObject::Parse(R"({"card_list": [{"card_mst_id": 7, "card_data_id": 1,
                    "attribute": 1, "skill": {"sp": 30}}]})"));
    SoundLog sounds;
    Enter();
    Poll();
    Tap("FrontSkillBtn");
    ASSERT_TRUE(Ui::IsTappable("Card1/CardListener"));
    // The card costs 30 and goes grey after this, which fits 10 as the new total. Added to the 50
    // points it would make 60, and the card would stay live.
    Find<GvcMain>("GameManager")->SPIncrease(10);
    Step();
    EXPECT_FALSE(Ui::IsTappable("Card1/CardListener"));

    Find<GvcUIBtnObjects>("UI_root_Canvas")->omikujiOn();
    EXPECT_TRUE(sounds.Played("SE_TAP_04"));

    Find<GvcJsonHolder>("JsonDataHolder")->MoveToResultPage();
    EXPECT_TRUE(Leaves());
    EXPECT_EQ(Service<Lumbra::WebviewSchedule>().visitSceduleUrl, "http://game.test/gvc/result/");
}

TEST_F(RaidTest, ACardDealtIntoAnEmptySlotThatThePointsCoverTakesATapAtOnce)
{
    Enter();
    Poll();
    Tap("FrontSkillBtn");
    // The skill window is already open with an empty hand, so the card is dealt into a slot in
    // view. Its 30 points are within the 50, and it has to take a tap right after the poll that
    // brings it.
    context.Set("deck", JsonObject::Parse(R"({"card_list": [
        {"card_mst_id": 7, "card_data_id": 1, "attribute": 1, "skill": {"sp": 30}}]})"));
    Poll();
    EXPECT_TRUE(Find("Card1/CardFrame"));
    EXPECT_TRUE(Ui::IsTappable("Card1/CardListener"));
    // A poll that changes nothing must leave the card as it is.
    Poll();
    EXPECT_TRUE(Ui::IsTappable("Card1/CardListener"));
}

TEST_F(RaidTest, ACardDealtIntoAnySlotLooksAndTakesTapsAsThePointsCoverIt)
{
    // 50 points: a greyed card and a live one, then the hand moves up and a card comes after.
    context.Set("deck", JsonObject::Parse(R"({"card_list": [
        {"card_mst_id": 7, "card_data_id": 1, "attribute": 1, "skill": {"sp": 60}},
        {"card_mst_id": 8, "card_data_id": 2, "attribute": 1, "skill": {"sp": 10}}]})"));
    Enter();
    Poll();
    Tap("FrontSkillBtn");
    // Each slot meets a different change: the first goes from 60 to 10 and comes alive, the second
    // from 10 to 55 and goes grey, and the third was empty and gets a card of 70 that the 50
    // points do not cover.
    context.Set("deck", JsonObject::Parse(R"({"card_list": [
        {"card_mst_id": 8, "card_data_id": 2, "attribute": 1, "skill": {"sp": 10}},
        {"card_mst_id": 9, "card_data_id": 3, "attribute": 1, "skill": {"sp": 55}},
        {"card_mst_id": 6, "card_data_id": 4, "attribute": 1, "skill": {"sp": 70}}]})"));
    Poll();

    const SkillPanel& hand = *Find<GvcUIBtnObjects>("UI_root_Canvas")->skillPanel;
    for (const auto& [index, cost, isLive] :
         {std::tuple{0, "10", true}, {1, "55", false}, {2, "70", false}}) {
        const std::string card = "Card" + std::to_string(index + 1);
        ASSERT_EQ(Ui::TextOf(card + "/CardCost"), cost);
        EXPECT_EQ(Ui::IsTappable(card + "/CardListener"), isLive) << card;
        EXPECT_EQ(hand.slots[index].frame->color == Color::White(), isLive) << card;
    }
}

TEST_F(RaidTest, AUsedCardsSlotIsEmptiedAsIfTheDeckHadNoCardForIt)
{
    // Points enough for the card twice over.
    context.Set("status", JsonObject::Parse(R"({"player": {"uid": 101, "position": 1, "hp": 900,
                    "hp_max": 900, "gvc_sp": 100, "sp_max": 200}})"));
    context.Set("deck", JsonObject::Parse(R"({"card_list": [{"card_mst_id": 7, "card_data_id": 1,
                    "attribute": 1, "skill": {"sp": 30}}]})"));
    Enter();
    Poll();
    Tap("FrontSkillBtn");
    // The skill stays unanswered, which leaves time for polls that still list the card.
    http.Hold("gvc/skill_fact");
    Tap("Card1/CardListener");
    Tap("SkillStart");
    Step();
    EXPECT_EQ(Ui::TextOf("Card1/CardCost"), "");

    // The polls still list the card until its skill is answered: it is not dealt again, so it
    // cannot be sent a second time.
    RunFor(3s);
    Poll();
    EXPECT_EQ(Ui::TextOf("Card1/CardCost"), "");
    EXPECT_FALSE(Ui::IsTappable("Card1/CardListener"));
    EXPECT_EQ(http.Count("gvc/skill_fact"), 1);

    // Once answered, it is dealt as the deck has it.
    http.Release("gvc/skill_fact");
    // Polls go to the same path, so the refresh that follows the skill is told apart by its
    // `after_action`. The three frames after it let the answer be taken in.
    ASSERT_TRUE(RunUntil(
        [&] { return http.Last("gvc/refresh_fact").Query("after_action") == "card_throw"; }));
    Step(3);
    EXPECT_EQ(Ui::TextOf("Card1/CardCost"), "30");
    EXPECT_TRUE(Ui::IsTappable("Card1/CardListener"));
}

TEST_F(RaidTest, TheHandIsJudgedByThePointsThatTheServerHasOrWillHaveLeft)
{
    // Sets the hand and the points together, as a server would report them at one moment. Each
    // card costs 25.
    const auto deck = [&](std::initializer_list<int> ids, int sp) {
        JsonArray cards;
        for (const int id : ids) {
            cards.Add(JsonObject{{"card_mst_id", 6 + id},
                                 {"card_data_id", id},
                                 {"attribute", 1},
                                 {"skill", JsonObject{{"sp", 25}}}});
        }
        context.Set("deck", JsonObject{{"card_list", cards}});
        JsonObject status = context.GetObject("status");
        JsonObject player = status.GetObject("player");
        player.Set("gvc_sp", sp);
        status.Set("player", player);
        context.Set("status", status);
    };
    deck({1, 2}, 30);
    Enter();
    Poll();
    Tap("FrontSkillBtn");
    http.Hold("gvc/skill_fact");
    Tap("Card1/CardListener");
    Tap("SkillStart");
    RunFor(3s);

    // A poll still lists the card, and the points from before its cost.
    Poll();
    EXPECT_EQ(Ui::TextOf("Card2/CardCost"), "25");
    // The poll says 30, but the card on its way takes 25 of them. The 5 left do not cover the
    // second card, although the reported points would.
    EXPECT_FALSE(Ui::IsTappable("Card2/CardListener"));

    // Now the server has booked the cost itself: the used card is gone and 5 points remain. The
    // other card moves into the first slot and stays grey there, until 30 points come with the
    // next deck.
    deck({2}, 5);
    http.Release("gvc/skill_fact");
    ASSERT_TRUE(RunUntil(
        [&] { return http.Last("gvc/refresh_fact").Query("after_action") == "card_throw"; }));
    RunFor(0.5s);
    EXPECT_EQ(Ui::TextOf("Card1/CardCost"), "25");
    EXPECT_FALSE(Ui::IsTappable("Card1/CardListener"));

    deck({2}, 30);
    Poll();
    EXPECT_TRUE(Ui::IsTappable("Card1/CardListener"));
}

TEST_F(RaidTest, AnIncompleteContextLeavesWithoutPolling)
{
    // With the player's status gone the raid cannot be shown. It has to be left without a single
    // refresh.
    context.Remove("status");
    OpenBundleScene("GVC");
    EXPECT_TRUE(Leaves());
    EXPECT_EQ(http.Count("gvc/refresh_fact"), 0);
}

TEST_F(RaidTest, TheOwnStatusBoxesStandApartInEitherRow)
{
    Enter();
    const GvcUIBtnObjects& screen = *Find<GvcUIBtnObjects>("UI_root_Canvas");
    for (const bool isVanguard : {true, false}) {
        screen.SwitchStatusPosition(isVanguard);
        std::vector<Ref<Object>> boxes(screen.leftBoxes.begin(), screen.leftBoxes.end());
        // The rear row has one more box on the screen, so it joins the comparison there.
        if (!isVanguard) {
            boxes.push_back(screen.LhsBackStatus);
        }
        for (std::size_t first = 0; first < boxes.size(); ++first) {
            // Starting behind `first` compares each pair once and no box with itself.
            for (std::size_t second = first + 1; second < boxes.size(); ++second) {
                EXPECT_TRUE(Ui::AreApart(*boxes[first], *boxes[second], kGap))
                    << (isVanguard ? "front: " : "rear: ") << boxes[first]->Name() << " and "
                    << boxes[second]->Name();
            }
        }
    }
}

TEST_F(RaidTest, TheOwnStatusBoxesShowALongNameAtItsFullSizeAndKeepTheirPointsApart)
{
    Enter();
    const GvcUIBtnObjects& screen = *Find<GvcUIBtnObjects>("UI_root_Canvas");
    for (const Ref<Object>& box : screen.leftBoxes) {
        Label& name = *box->FindChild("PName")->Get<Label>();
        name.SetText("疾風の銀次");
        // The width that the name would like is held against the width that its label has, so a
        // longer name cannot pass by being squeezed.
        EXPECT_LE(name.PreferredWidth(), name.GetObject().Size().x) << box->Name();
        EXPECT_TRUE(Ui::AreApart(*box->FindChild("StatusHp"), *box->FindChild("StatusSp"), kGap))
            << box->Name();
    }
}

TEST_F(RaidTest, TheOwnStatusBoxesWriteTheirPointsLargeAndClearOfTheRim)
{
    Enter();
    const GvcUIBtnObjects& screen = *Find<GvcUIBtnObjects>("UI_root_Canvas");
    /// The gold edge and its rounded corners, in canvas units.
    constexpr float kRim = 5 / Screen::kCanvasUnitsPerWorldUnit;
    for (const Ref<Object>& box : screen.leftBoxes) {
        box->FindChild("StatusHp")->Get<Label>()->SetText("3,600");
        box->FindChild("StatusSp")->Get<Label>()->SetText("120");
        const Rect inside = Ui::AreaOf(*box);
        for (const char* name : {"StatusHp", "StatusSp"}) {
            Label& label = *box->FindChild(name)->Get<Label>();
            const Rect area = Ui::AreaOf(label.GetObject());
            // A text wider than its label is counted at the label's width, since it has no more
            // room than that.
            const float written = std::min(label.PreferredWidth(), label.GetObject().Size().x);
            // The left edge of the writing itself, not of its label: the free room is shared out
            // by the alignment, with 0 for left and 1 for right. Areas are in world units and text
            // widths in canvas units, hence the division. A label at 1 that is 2 wide, with
            // writing of 0.5 aligned right, gives 1 + 1.5 = 2.5.
            const float writingLeft =
                area.x +
                (area.width - written / Screen::kCanvasUnitsPerWorldUnit) * label.format.align.x;
            EXPECT_GE(writingLeft, inside.x + kRim) << box->Name() << " " << name;
            EXPECT_LE(writingLeft + written / Screen::kCanvasUnitsPerWorldUnit,
                      inside.x + inside.width - kRim)
                << box->Name() << " " << name;
            // World y grows upwards, so `area.y` is the lower edge.
            EXPECT_GE(area.y, inside.y + kRim) << box->Name() << " " << name;
        }
        // About 8 pixels high in the smallest window.
        for (const char* figure : {"StatusHp", "StatusSp"}) {
            // Read from the finished layout and not from the format, so a text that was made
            // smaller to fit is measured as it is drawn.
            EXPECT_GE(box->FindChild(figure)->Get<Label>()->Layout().letters.front().size, 22)
                << box->Name() << " " << figure;
        }
    }
}

TEST_F(RaidTest, TheOwnStatusBoxesTellTheirPointsApartByTheColoursOfThePlayersGauges)
{
    Enter();
    const GvcUIBtnObjects& screen = *Find<GvcUIBtnObjects>("UI_root_Canvas");
    for (const Ref<Object>& box : screen.leftBoxes) {
        for (const auto& [figure, gauge] :
             {std::pair{"StatusHp", "HpGauge"}, {"StatusSp", "SpGauge"}}) {
            // Compared with the gauges themselves instead of fixed colours, so that both may
            // change, but only together.
            EXPECT_EQ(box->FindChild(figure)->Get<Label>()->color, Find<Drawable>(gauge)->color)
                << box->Name() << " " << figure;
        }
    }
}

TEST_F(RaidTest, AMinionsBoxStandsClearOfEveryMinionAndOfTheBosssFace)
{
    for (const auto& [first, second] :
         {std::pair{"imp", "kappa"}, {"lantern", "umbrella"}, {"wisp", "imp"}}) {
        // Set before Enter, which opens the scene anew in each round, so the pair of minions is
        // there from the first answer.
        context.Set("rhs", Enemies({5000, 500, 500}, false, {first, second}));
        Enter();
        const Object& boss = *Find("Boss/Model/Body");
        const Rect face = Ui::AreaOf(boss);
        for (const char* box : {"Rhs2Status", "Rhs3Status"}) {
            for (const char* minion : {"Part1/Model/Body", "Part2/Model/Body"}) {
                EXPECT_TRUE(
                    Ui::AreApart(*Find("UI_root_Canvas")->FindDescendant(box), *Find(minion)))
                    << box << " on " << minion << " of " << first << " and " << second;
            }
            // The upper half of the boss holds its face.
            const Rect area = Ui::AreaOf(*Find("UI_root_Canvas")->FindDescendant(box));
            // The upper edge of the box has to stay at or below the middle of the boss.
            EXPECT_LE(area.y + area.height, face.y + face.height / 2) << box;
        }
    }
}

TEST_F(RaidTest, TheBossArtSignsHangUnderTheHeaderClearOfTheScreensEdge)
{
    Enter();
    const GvcUIBtnObjects& screen = *Find<GvcUIBtnObjects>("UI_root_Canvas");
    const Rect field = Ui::AreaOf(*Find("OverField"));
    for (const Ref<Object>& sign : {screen.artPanel->EnemyArtReady, screen.artPanel->EnemyArtOn}) {
        // Held against two edges of the field: at least the gap from the right one, and at most
        // half the sign's own height below the top. With a height of 2 under a top of 10, the
        // lower edge must be at 7 or above.
        const Rect area = Ui::AreaOf(*sign);
        EXPECT_LE(area.x + area.width, field.x + field.width - kGap) << sign->Name();
        // Above the head of a boss that stands tall.
        EXPECT_GE(area.y, field.y + field.height - area.height * 1.5F) << sign->Name();
    }
}

TEST_F(RaidTest, EveryLoadingTipBreaksItsLongLinesBetweenPhrasesAtALegibleSize)
{
    Enter();
    Label& tip = *Find<GvcMain>("GameManager")->loading.LoadingTipsText;
    // Read before a tip is set, as the size that the letters are later measured against.
    const float size = tip.format.size;
    std::set<std::string> tips;
    // Seeded so that each run draws the same tips. With even chances, 200 draws miss one of six
    // about once in 10 to the 15th runs, and the count below makes sure that none is missing.
    Random::Seed(1);
    for (int draw = 0; draw < 200; ++draw) {
        tips.insert(Lumbra::TipsDataStore::GetTips(Lumbra::TipsDataStore::ETipsTypes::Gvc));
    }
    ASSERT_EQ(tips.size(), 6U);
    const std::u16string phraseEnds = u"、。！？☆♪!?";
    for (const std::string& text : tips) {
        tip.SetText(text);
        const TextLayout& layout = tip.Layout();
        const std::u16string written = ToUtf16(text);
        // Where each letter stands in the written text, which also holds the line feeds.
        std::size_t at = 0;
        // The layout has no letters for line feeds, so `at` runs ahead of `i` by the feeds passed.
        // In "ab\ncd" letter 2 is the c: `at` stands on the feed at 2 and moves on to 3.
        for (std::size_t i = 0; i < layout.letters.size(); ++i, ++at) {
            while (written[at] == u'\n') {
                ++at;
            }
            const bool isNewLine = i > 0 && layout.letters[i].pen.y != layout.letters[i - 1].pen.y;
            // A feed in the text itself is a wanted break. Any other new line must follow a mark
            // that ends a phrase.
            if (isNewLine && written[at - 1] != u'\n') {
                EXPECT_NE(phraseEnds.find(written[at - 1]), std::u16string::npos)
                    << text << " breaks inside a phrase, before letter " << i;
            }
        }
        // A tip may be made smaller to fit its place, but by no more than 15 percent.
        EXPECT_GE(layout.letters.front().size, size * 0.85F) << text;
    }
}

TEST_F(RaidTest, ACommandOnItsWaySaysSoOnTheChatLineUntilItsRefreshIsAnswered)
{
    Enter();
    Poll();
    const Object& sign = *Find<GvcMain>("GameManager")->loading.LoadingIcon;
    // The attack is answered at once, but its refresh is not, so the sign has to last beyond the
    // command's own answer.
    http.Hold("gvc/refresh_fact");
    Tap("FrontAttackBtn");
    ASSERT_TRUE(RunUntil([&] { return http.Count("gvc/attack_fact") == 1; }, 1s));
    RunFor(0.2s);
    ASSERT_TRUE(sign.IsActive());
    EXPECT_EQ(Ui::TextOf("LoadingIcon/Text"), "通信中");
    // Within the line, which no fighter stands on.
    const Rect area = Ui::AreaOf(sign);
    // If the part of the sign that lies on the line is as wide and as high as the sign, no part of
    // it sticks out. The small tolerance takes up rounding.
    const Rect onLine = Ui::AreaOf(*Find("ChatLine")).Intersection(area);
    EXPECT_NEAR(onLine.width, area.width, 1e-3);
    EXPECT_NEAR(onLine.height, area.height, 1e-3);

    http.Release("gvc/refresh_fact");
    EXPECT_TRUE(RunUntil([&] { return !sign.IsActive(); }, 1s));
}

TEST_F(RaidTest, TheLoadingWheelLeavesTheFloorNumberClear)
{
    Enter();
    const GvcMain& main = *Find<GvcMain>("GameManager");
    for (const Ref<Object>& strip : main.SwitchNextStage->strips) {
        EXPECT_TRUE(Ui::AreApart(*main.loading.LoadingIcon, *strip->Parent()));
    }
}

} // namespace

TEST_F(RaidTest, TheComboAndItsChanceStandClearOfTheFightersHeadsInEitherRow)
{
    // A figure's head, helmet and banner stand in the lower three quarters of its frame.
    constexpr float kHeadTop = 0.75F;
    PutSixMembers();
    for (const int row : {BattleScreen::kVanguard, BattleScreen::kVanguard + 1}) {
        // The ASSERT within Enter leaves just that method. This wrapper ends the test as well,
        // instead of letting it measure a scene that did not open.
        ASSERT_NO_FATAL_FAILURE(EnterInRow(row));
        GvcUIBtnObjects& screen = *Find<GvcUIBtnObjects>("UI_root_Canvas");
        screen.ComboChanceSet(true);
        for (int slot = 1; slot <= 6; ++slot) {
            const Ref<Object> place = Find(fmt::format("lhs_{}", slot));
            if (!place) {
                continue;
            }
            const Rect frame = Ui::AreaOf(*place->FindDescendant("JobPosition")->FindChild("Job"));
            for (const Object* sign : {&*Find("ComboLeft"), &*screen.comboChance}) {
                const Rect area = Ui::AreaOf(*sign);
                // A sign can cover a head only where the two share some width, so fighters beside
                // the sign are left out. For the others the sign's lower edge must be above the
                // head: a frame at 2 with a height of 4 has its head up to 5.
                if (area.x < frame.Max().x && frame.x < area.Max().x) {
                    EXPECT_LE(frame.y + frame.height * kHeadTop, area.y)
                        << "row " << row << ": " << sign->Name() << " on the fighter of slot "
                        << slot;
                }
            }
        }
    }
}

TEST_F(RaidTest, TheOpenStatusScreenStandsInFrontOfTheEternalArtsPictures)
{
    // Tells how far in front something under `root` is drawn: the index of the last draw item
    // whose chain of parents leads to it, as later items are drawn over earlier ones. The result
    // is -1 when nothing of it is drawn.
    const auto frontmost = [](const Object& root) {
        int found = -1;
        int index = 0;
        for (const DrawItem& item : Renderer::Collect()) {
            for (Ref<Object> at = item.drawable->GetObject(); at; at = at->Parent()) {
                if (&*at == &root) {
                    found = index;
                }
            }
            ++index;
        }
        return found;
    };
    JsonObject status = context.GetObject("status");
    JsonObject player = status.GetObject("player");
    player.Set("position", BattleScreen::kVanguard + 1);
    status.Set("player", player);
    context.Set("status", status);
    context.Set("lhs", JsonObject::Parse(R"({"guild": {"member": {"101": {
        "user_data": {"uid": 101, "job_mst_id": 1},
        "gvc_user_data": {"hp": 900, "hp_max": 900, "member_rank": 1, "party_sequence": 2}}}},
        "eternal_art": {"eternal_art": ["7"]}, "eternal_art_img": {"7": "img/art/7.png"}})"));
    Enter();
    GvcUIBtnObjects& screen = *Find<GvcUIBtnObjects>("UI_root_Canvas");
    screen.switchStatusScreen();
    Step(1);
    RunFor(1s);
    const Object& art = *Find("lhsEternals")->FindChild("Eternal");
    // A picture that is not drawn would give -1, and any visible box would then count as in front
    // of it.
    ASSERT_GE(frontmost(art), 0);
    for (const Ref<Object>& box : screen.leftBoxes) {
        // Boxes that the current row hides are switched on too, so the order is checked for each
        // of them.
        box->SetActive(true);
        if (!Ui::AreApart(*box, art)) {
            EXPECT_GT(frontmost(*box), frontmost(art)) << box->Name();
        }
    }
    // At least this box must overlap the picture. If they stood apart, the loop above would
    // compare nothing and pass.
    EXPECT_FALSE(Ui::AreApart(*screen.leftBoxes[4], art)) << "the rear row's upper left box";
}

TEST_F(RaidTest, NoFightersBarLiesOnTheHeadOfTheFighterBelowItInEitherRow)
{
    // Where a figure's face lies in its frame, as parts of the frame's width and height.
    constexpr double kFaceHalfWidth = 0.1;
    constexpr double kFaceBottom = 0.4;
    constexpr double kFaceTop = 0.61;
    PutSixMembers();
    for (const int row : {BattleScreen::kVanguard, BattleScreen::kVanguard + 1}) {
        ASSERT_NO_FATAL_FAILURE(EnterInRow(row));
        std::vector<std::pair<Rect, Rect>> fighters;
        for (int slot = 1; slot <= 6; ++slot) {
            const Ref<Object> place = Find(fmt::format("lhs_{}", slot));
            const Ref<Object> job = place ? place->FindDescendant("JobPosition") : nullptr;
            if (!job || !job->IsShown()) {
                continue;
            }
            const Rect frame = Ui::AreaOf(*job->FindChild("Job"));
            const Ref<Object> bar = place->FindDescendant("bar_bg");
            // A fighter without a visible bar gets an empty rectangle. It is kept in the list
            // because its face can still be covered by another's bar.
            fighters.emplace_back(frame, bar && bar->IsShown() ? Ui::AreaOf(*bar) : Rect{});
        }
        // Guards against a pass with too few fighters in view for a bar to come near a face.
        ASSERT_GE(fighters.size(), 5) << "row " << row;
        for (const auto& [frame, bar] : fighters) {
            if (bar.Empty()) {
                continue;
            }
            for (const auto& [other, otherBar] : fighters) {
                // For a frame at 0 that is 10 wide and 10 high, the face reaches from 4 to 6
                // across and from 4 to 6.1 up.
                const Rect face{other.x + other.width * (0.5 - kFaceHalfWidth),
                                other.y + other.height * kFaceBottom,
                                other.width * 2 * kFaceHalfWidth,
                                other.height * (kFaceTop - kFaceBottom)};
                // A fighter's own bar may lie on its own face. Whether both are the same fighter
                // is told by the address, which works because both loops go through the list by
                // reference; with copies no pair would ever match.
                EXPECT_TRUE(&other == &frame || bar.Intersection(face).Empty())
                    << "row " << row << ": the bar at " << bar.x << ", " << bar.y
                    << " on the face at " << face.x << ", " << face.y;
            }
        }
    }
}
