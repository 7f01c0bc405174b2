/*
 * Drives a guild battle scene from outside and judges it by the requests sent, the widgets on
 * screen and the scene left for. Tests give commands by taps or by direct calls on `link`. A Put
 * alters what the server will say and reaches the screen once a poll, a command's answer or a
 * room's broadcast carries it there. Answers come by two roads: `http`, where a held path keeps a
 * request unanswered until its release, and `relay`, the room of the real-time mode, whose
 * broadcasts name a command and a member. The mode is put before the scene is opened, and a count
 * to compare with is taken just before the wait that it measures.
 */
#include "battle/guild/link/JsonHolder.h"

#include "battle/guild/GuildTest.h"
#include "battle/guild/screen/Main.h"
#include "battle/guild/screen/SkillAction.h"
#include "battle/guild/screen/UIBtnObjects.h"
#include "engine/data/StoredSettings.h"
#include "engine/scene/Scenes.h"
#include "foundation/platform/ReceivedParameter.h"
#include "foundation/platform/WebviewSchedule.h"
#include "foundation/util/Timecop.h"

#include <fmt/format.h>

namespace {

// Polls and ForceReload both ask this path, so a count of it mixes the two. Tests of a single
// refresh therefore compare with a count taken shortly before.
constexpr char kRefresh[] = "gvg/refresh_fact_v2";

class JsonHolderTest : public GuildTest {
protected:
    /// The page that the battle leaves for.
    std::string NextPage()
    {
        // This check is not fatal: if the battle stays, the return below still runs, and an
        // address that was not set becomes "", which fails the caller's comparison as well.
        EXPECT_TRUE(RunUntil([] { return Scenes::Current() == "Webview"; }));
        return Service<Lumbra::WebviewSchedule>().visitSceduleUrl.value_or("");
    }

    /// Enters the real-time battle and wins it by an attack that the room passes on.
    void WinInTheRealtimeMode()
    {
        // Put ahead of Enter, so that the battle already boots in this mode.
        Put("gvg_realtime_mode", "1");
        Enter();
        Put("is_battle_finished", true);
        Put("battle_result", true);
        // The two puts above come first because the broadcast carries the context as it stands on
        // this line. With the end in it, the answer to a mere attack is what finishes the battle.
        relay.Broadcast("response:attack_fact", "1", JsonObject{{"afterContext", context}});
        // A fatal check in a helper returns from the helper alone. Callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE, so that a battle not won stops them too.
        ASSERT_TRUE(RunUntil([] { return bool(Find("QuestWin")); }, 20s));
    }
};

TEST_F(JsonHolderTest, EveryCommandHasItsExactUrl)
{
    Enter();
    // A plain poll has no after_action. The last row below asks the same path by ForceReload and
    // differs just by its "&after_action=0".
    EXPECT_EQ(http.Last(kRefresh).QueryText(), "revision=1&gvg_data_id=77");
    // The id "4&x" has to arrive as "4%26x": unescaped, its ampersand would end the id and begin a
    // new parameter "x". The brackets of "info[]" are expected as they are.
    const std::pair<std::function<void()>, std::string> commands[] = {
        {[&] { link->AttackActionReceiver("attack"); },
         "attack_fact?revision=1&after_action=attack"},
        {[&] { link->AttackActionReceiver("siege_attack"); },
         "attack_siege_fact?revision=1&after_action=attack"},
        {[&] { link->SkillActionReceiver("4&x"); },
         "skill_fact?revision=1&after_action=card_throw&id=4%26x"},
        {[&] { link->ArtActionReceiver("5"); },
         "art_fact?revision=1&after_action=own_arts_start&art_id=5"},
        {[&] { link->HPrecoverReceiver(); }, "recovery_fact?revision=1&after_action=recover"},
        {[&] { link->HPDeadRecoverReceiver(); },
         "recovery_siege_fact?revision=1&after_action=recover"},
        {[&] { link->CannonReceiver(); }, "cannon_fact?revision=1&after_action=siege_canon"},
        {[&] { link->CardRefillCall(); }, "charge_fact?revision=1&after_action=card_refill"},
        {[&] { link->vanguardChangeReceiver("4"); },
         "change_party_sequence_fact?revision=1&after_action=0&target_uid=4&info[]=seal_view_info"},
        {[&] { link->DeckChangeReceiver("2"); }, "change_deck_fact?deck_data_id=2"},
        {[&] { link->ForceReload(); }, "refresh_fact_v2?revision=1&gvg_data_id=77&after_action=0"},
    };
    // The address is read straight after the call with no frame run between, so each command has
    // to send its request within the call itself. The pause then leaves time for its answer before
    // the next command goes.
    for (const auto& [send, url] : commands) {
        send();
        EXPECT_EQ(http.Last().url, "http://game.test/gvg/" + url);
        RunFor(0.3s);
    }
}

TEST_F(JsonHolderTest, ARuleBattleBootsTwiceWithThePagesArgumentsAndEndsAtItsResult)
{
    // Stored before Enter, since the boot is what carries the arguments. The space and the
    // ampersand in "a b&c" show that the rule comes back whole once the query is decoded.
    Lumbra::ReceivedParameter::Store({{"rule", "a b&c"}, {"deck", "2"}});
    Enter("pvn");
    // The first boot is expected to carry no cookie. The second is the one checked for the page's
    // arguments, with the deck at the very end of the query.
    const auto boots = http.Requests("pvn_api/initialize_fact_v2");
    ASSERT_EQ(boots.size(), 2U);
    EXPECT_EQ(boots[0].Header("Cookie"), "");
    EXPECT_EQ(boots[1].Query("rule"), "a b&c");
    EXPECT_TRUE(boots[1].QueryText().ends_with("&deck=2")) << boots[1].QueryText();
    Put("is_battle_finished", true);
    Put("battle_result", false);
    // No tap is made here: a lost rule battle goes to its result by itself, unlike the victory in
    // the next test.
    EXPECT_EQ(NextPage(), "http://game.test/pvn/result/");
}

TEST_F(JsonHolderTest, AVictoryWaitsForATap)
{
    Enter();
    Put("is_battle_finished", true);
    Put("battle_result", true);
    // Twenty seconds pass without a tap, and the scene must still stand. The tap that follows is
    // what lets the battle leave.
    RunFor(20s);
    EXPECT_EQ(Scenes::Current(), "GVG");
    TapScreen();
    EXPECT_EQ(NextPage(), "http://game.test/gvg/");
}

TEST_F(JsonHolderTest, FromTheEndUntilTheBannerNoButtonLooksLive)
{
    Enter();
    Poll();
    const char* const buttons[] = {"HomeButton",  "FrontAttackBtn",    "FrontSkillBtn",
                                   "FrontArtBtn", "ChangeVanguardBtn", "LogAndChatBtn",
                                   "OmikujiBtn",  "ReloadBtn",         "GuildMembersBtn"};
    // Each button has to be live beforehand, or finding it dead after the end would prove nothing.
    for (const char* button : buttons) {
        ASSERT_TRUE(Ui::IsTappable(button)) << button;
    }
    ASSERT_TRUE(Find("FrontArtBtn/ArtCanBadge"));
    Put("is_battle_finished", true);
    Put("battle_result", true);
    Poll();
    // The state under test is a short one: the poll has told of the end, but the banner is not up
    // yet. If the banner were already there, the checks below would say nothing of the time before
    // it.
    ASSERT_FALSE(Find("QuestWin"));
    for (const char* button : buttons) {
        EXPECT_FALSE(Ui::IsTappable(button)) << button;
        // The look is checked apart from the tap, because a button that refuses taps could still
        // be drawn as a live one.
        EXPECT_EQ(Find<Image>(button)->feedback, Feedback::Disabled) << button;
    }
    EXPECT_FALSE(Find("FrontArtBtn/ArtCanBadge"));
}

TEST_F(JsonHolderTest, APollThatEndsTheBattleWithAResultDrawsItsFiguresButAsksForNoCard)
{
    Enter();
    Poll();
    // The score starts from a known "0", so the "4,321" further down can only have come with the
    // final poll.
    ASSERT_EQ(Ui::TextOf("OwnScore"), "0");
    // Time runs out: the poll that tells the win also brings the last points, and a new hand.
    Put("lhs/guild/data/point", 4321);
    Put("deck/card_list", JsonArray{Card(7, 30), Card(8, 30)});
    Put("is_battle_finished", true);
    Put("battle_result", true);
    // Drops the pictures fetched on entering from the count, so that the zero below speaks of the
    // time after the end.
    http.ForgetRequests();
    Poll();
    // A picture asked for a little after the poll would still fall within this second and be
    // counted.
    RunFor(1s);
    EXPECT_EQ(Ui::TextOf("OwnScore"), "4,321");
    EXPECT_EQ(http.Count("img/card/*"), 0);
    EXPECT_TRUE(RunUntil([] { return bool(Find("QuestWin")); }, 5s));
}

TEST_F(JsonHolderTest, UnderTheBannerAnOpenFortuneIsNeitherLiveNorAsked)
{
    Enter();
    Tap("OmikujiBtn");
    RunFor(0.5s);
    // The fortune has to be open and usable first; otherwise its button would be dead under the
    // banner for another reason.
    ASSERT_TRUE(Ui::IsTappable("UseOmikujiBtn"));
    Put("is_battle_finished", true);
    Put("battle_result", true);
    ASSERT_TRUE(RunUntil([] { return bool(Find("QuestWin")); }, 20s));

    EXPECT_FALSE(Ui::IsTappable("UseOmikujiBtn"));
    // Counted once the banner is up, so that asks made before the end do not matter. From here on
    // the number must stand still.
    const int asked = http.Count("gvg/gvg_fortune_info");
    RunFor(20s);
    EXPECT_EQ(http.Count("gvg/gvg_fortune_info"), asked);
}

TEST_F(JsonHolderTest, AnOpenFortuneAsksItsCountAgainOnlyOnceTheLastAskIsAnswered)
{
    Enter();
    ExpectAskedAgainOnlyOnceAnswered("OmikujiBtn", "gvg/gvg_fortune_info", 5s);
}

TEST_F(JsonHolderTest, InTheRealtimeModeAnAwaitedReloadIsNotSentAgainWhenTheRoomIsSilent)
{
    Put("gvg_realtime_mode", "1");
    Enter();
    Step(2);
    // Held before the reload is sent, so the reload stays unanswered through the ten silent
    // seconds below.
    http.Hold(kRefresh);
    const int refreshes = http.Count(kRefresh);
    link->ForceReload();
    RunFor(10s);
    EXPECT_EQ(http.Count(kRefresh), refreshes + 1);
    http.Release(kRefresh);
    // Of the two added requests, the first is the reload and the second is the refresh that the
    // silence calls for. The second had to wait: while the first was unanswered the count stood at
    // one more than before.
    EXPECT_TRUE(RunUntil([&] { return http.Count(kRefresh) == refreshes + 2; }, 3.5s))
        << "the silence's refresh goes once the reload is answered";
}

TEST_F(JsonHolderTest, WhatTheEndDropsOpensNothingAndItsRowPanelCloses)
{
    constexpr char kCall[] = "notification/gvg_push_call/";
    constexpr char kList[] = "gvg/change_party_list_fact";
    Put("notification", true);
    http.On(kCall).Reply("{}");
    // The single member gives the list a row that can be found by its uid, so a late answer that
    // filled the panel would show up as "4242".
    http.On(kList).Reply(
        JsonObject{{"party_list", JsonArray{JsonObject{{"uid", 4242}, {"name", "甲"}}}}});
    Enter();
    // Held after Enter, when the battle already runs; the two taps below then leave one request
    // each on its way when the end comes.
    http.Hold(kCall);
    http.Hold(kList);
    Tap("NotifyBtn");
    Tap("ChangeVanguardBtn");
    RunFor(0.5s);
    ASSERT_TRUE(Find("ChangeVanguardPanel"));
    Put("is_battle_finished", true);
    Put("battle_result", true);
    Poll();
    EXPECT_FALSE(Find("ChangeVanguardPanel")) << "still open under the banner";
    // Both answers arrive after the end. Neither may have an effect: no message opens for the call
    // to arms, and the closed panel is not filled or opened again.
    http.Release(kCall);
    http.Release(kList);
    RunFor(1s);
    EXPECT_FALSE(Find("MessagePopup")) << "the call to arms answered after the end";
    EXPECT_FALSE(Find("ChangeVanguardPanel"));
    EXPECT_FALSE(Find("4242"));
}

/// The row-change panel, open with one member whose icon is fetched.
class MemberIconTest : public JsonHolderTest {
protected:
    static constexpr char kList[] = "gvg/change_party_list_fact";
    // The 9 is the card_mst_id of the member in the list below; the address of the icon is made
    // from it.
    static constexpr char kIcon[] = "img/card/icon/9.jpg";

    MemberIconTest()
    {
        // Registered in the constructor, so the list is ready before a test enters the battle.
        http.On(kList).Reply(JsonObject{{"party_list", JsonArray{JsonObject{
                                                           {"uid", 4242},
                                                           {"name", "甲"},
                                                           {"card_mst_id", 9},
                                                       }}}});
    }

    /// Opens the panel, or asks for its list again, and gives back the member's icon.
    Ref<Image> ShowList(const char* button = "ChangeVanguardBtn")
    {
        // "ChangeVanguardBtn" opens the panel, while "PartyReloadBtn" is tapped inside one that is
        // already open. The half second lets the list arrive and then the icon, which is asked for
        // after it. The result is empty when the row is not there, so callers check it before use.
        Tap(button);
        RunFor(0.5s);
        return Find<Image>("4242/IconPlayer");
    }

    void End()
    {
        Put("is_battle_finished", true);
        Put("battle_result", true);
        Poll();
    }
};

TEST_F(MemberIconTest, OneOnItsWayAtTheEndIsDroppedWithWhatTheBattleAwaited)
{
    Enter();
    // The list is answered but its picture is not, so the panel stands open with a row that has no
    // icon yet.
    http.Hold(kIcon);
    const Ref<Image> icon = ShowList();
    ASSERT_TRUE(icon);
    // Exactly one request is on its way, so the icon alone must be the reason for the panel to
    // close at the end.
    ASSERT_EQ(http.HeldRequests().size(), 1U);
    End();
    EXPECT_FALSE(Find("ChangeVanguardPanel")) << "still open under the banner";
    http.Release(kIcon);
    RunFor(1s);
    // The image has to outlive the closing of its panel. Otherwise the check of its sprite would
    // go through an empty reference.
    ASSERT_TRUE(icon);
    EXPECT_FALSE(icon->GetSprite()) << "the icon answered after the end was still shown";
}

TEST_F(MemberIconTest, OneThatFailsKeepsTheSavedOneAndIsNoLongerAwaited)
{
    Enter();
    const Ref<Image> icon = ShowList();
    ASSERT_TRUE(icon && icon->GetSprite());
    // Kept for comparison: the icon must still show this very texture after each failure, not
    // merely some picture.
    const TexturePtr saved = icon->GetSprite()->texture;
    // Two kinds of failure: a request that breaks off, and one that is answered with something
    // that is not an image. The text on the left completes the failure messages below.
    const std::pair<const char*, std::function<void()>> failures[] = {
        {"fails", [&] { http.Once(kIcon).Fail(); }},
        {"is no picture", [&] { http.Once(kIcon).Reply("<html>"); }},
    };
    for (const auto& [answer, fail] : failures) {
        // The failure is set for one request, so it must be armed before the reload button sends
        // that request.
        fail();
        ShowList("PartyReloadBtn");
        ASSERT_TRUE(icon->GetSprite()) << "no icon shown when the fresh one " << answer;
        EXPECT_EQ(icon->GetSprite()->texture, saved)
            << "the saved icon is gone when the fresh one " << answer;
    }
    // One request when the panel opened and one for each of the two reloads. A saved picture is
    // shown meanwhile but does not spare the request.
    ASSERT_EQ(http.Count(kIcon), 3);
    End();
    // With nothing left on its way the end has no reason to close the panel. This is the
    // counterpart of the test above, where the icon still awaited makes it close.
    EXPECT_TRUE(Find("ChangeVanguardPanel"))
        << "closed at the end as if an icon that failed were still on its way";
}

/// A panel that is opened, the list that it asks for, and the answer that the end drops.
struct PanelAtTheEnd {
    const char* opener;
    // Also serves as the suffix of the test's name, so it has to differ from row to row and
    // consist of letters and digits.
    const char* panel;
    // Held while the panel is open. The test asks that it has been sent exactly once by then.
    const char* request;
    const char* answer;
    /// Tapped in the panel to send the request, where opening it sends none.
    const char* sender = nullptr;
    // The win condition board is opened in a rule battle, so its row names another scene. As the
    // last member it can be given just when `sender` is given too.
    const char* scene = "GVG";
};

// GoogleTest finds this by the type of its argument and uses it to name the parameter in its
// messages. Without it a failing case would be printed as raw bytes.
void PrintTo(const PanelAtTheEnd& open, std::ostream* out)
{
    *out << open.panel;
}

class GuildPanelsAtTheEnd : public JsonHolderTest,
                            public testing::WithParamInterface<PanelAtTheEnd> {};

TEST_P(GuildPanelsAtTheEnd, CloseWhenTheEndDropsTheirList)
{
    const PanelAtTheEnd& open = GetParam();
    // The answer is registered before the battle opens, but the path is held after it, once the
    // battle runs.
    http.On(open.request).Reply(open.answer);
    Enter(open.scene);
    http.Hold(open.request);
    Tap(open.opener);
    // The members and the chat ask for their lists on opening. The board asks when "RetireWinBtn"
    // is tapped, and without that tap nothing would be on its way for the end to drop.
    if (open.sender) {
        Tap(open.sender);
    }
    RunFor(0.5s);
    // One request shows both that something is awaited and that opening the panel did not ask
    // twice.
    ASSERT_EQ(http.Count(open.request), 1);
    ASSERT_TRUE(Find(open.panel));
    Put("is_battle_finished", true);
    Put("battle_result", true);
    Poll();
    EXPECT_FALSE(Find(open.panel)) << "still open under the banner";
    // The late answer must not bring the closed panel back, hence the second look for it below.
    http.Release(open.request);
    RunFor(1s);
    EXPECT_FALSE(Find(open.panel));
}

INSTANTIATE_TEST_SUITE_P(
    Guild, GuildPanelsAtTheEnd,
    testing::Values(PanelAtTheEnd{"GuildMembersBtn", "GuildMembers",
                                  "gvg/change_party_list_fact_v2",
                                  R"({"front_member": [], "back_member": []})"},
                    PanelAtTheEnd{"LogAndChatBtn", "ChatPanel", "gvg/chat_log", R"({"data": []})"},
                    PanelAtTheEnd{"AutoPlayBtn", "WinConditionBoard", "pvn_api/force_win_fact",
                                  R"({"result": true})", "RetireWinBtn", "pvn"}),
    [](const auto& test) { return std::string(test.param.panel); });

/// The panel opens on the figures; the hero type is on its way to the seal face behind them.
TEST_F(JsonHolderTest, TheMembersPanelClosesWhenTheEndDropsAHeroTypeIconOnItsWay)
{
    http.On("gvg/change_party_list_fact_v2").Reply(R"({"front_member": [], "back_member": []})");
    // The list is answered at once and without members, so what stays on its way is the icon. The
    // path is held before Enter, which means that entering may already leave some icons waiting.
    http.Hold("img/icon/hero/*");
    Enter();
    // Icons held since the battle opened are counted here, so that the check below proves that the
    // panel itself asked for one more.
    const std::size_t before = http.HeldRequests().size();
    Tap("GuildMembersBtn");
    RunFor(0.5s);
    ASSERT_TRUE(Find("GuildMembers"));
    ASSERT_GT(http.HeldRequests().size(), before);
    Put("is_battle_finished", true);
    Put("battle_result", true);
    Poll();
    EXPECT_FALSE(Find("GuildMembers")) << "still open under the banner";
}

TEST_F(JsonHolderTest, ACommandPushesTheCountdownOfCountdownPollingBack)
{
    // Turned off before entering, so the refreshes come by the countdown that this test measures.
    Put("gvg_refresh_polling", false);
    Enter();
    Poll();
    const int polls = http.Count(kRefresh);
    http.Hold("gvg/cannon_fact");
    link->CannonReceiver();
    // The second call comes while the first is unanswered and must send nothing: the count of
    // cannon requests is 1 fourteen seconds later.
    link->CannonReceiver();
    RunFor(14s);
    EXPECT_EQ(http.Count("gvg/cannon_fact"), 1);
    http.Release("gvg/cannon_fact");
    // Counted from the command, 14 + 4.5 = 18.5 seconds have passed here without a refresh, 4.5 of
    // them since the answer was let through. One more second, 5.5 after the release, must bring
    // exactly one.
    RunFor(4.5s);
    EXPECT_EQ(http.Count(kRefresh), polls);
    RunFor(1s);
    EXPECT_EQ(http.Count(kRefresh), polls + 1);
}

TEST_F(JsonHolderTest, InTheRealtimeModeCommandsGoToTheRoomAndSilenceBringsOneRefresh)
{
    Put("gvg_realtime_mode", "1");
    Enter();
    link->AttackActionReceiver("attack");
    Step(2);
    // Nothing goes over HTTP. The room gets the address that HTTP would have had, wrapped as
    // "redirect_url" in the envelope.
    EXPECT_EQ(http.Count("gvg/attack_fact"), 0);
    EXPECT_EQ(relay.Last("server").Envelope().GetString("redirect_url"),
              "http://game.test/gvg/attack_fact?revision=1&after_action=attack");

    // The client can learn of revision 9 by the broadcast that follows. The refresh that asks with
    // "9" at the end of the test therefore shows that the room's context was taken over.
    Put("general/revision", 9);
    relay.Broadcast("response:attack_fact", "1", JsonObject{{"afterContext", context}});
    Step(2);
    // Held, so that the refresh stays unanswered. Twenty seconds of silence must still bring one
    // request and not a row of them.
    http.Hold(kRefresh);
    const int refreshes = http.Count(kRefresh);
    RunFor(20s);
    EXPECT_EQ(http.Count(kRefresh), refreshes + 1);
    EXPECT_EQ(http.Last(kRefresh).Query("revision"), "9");
}

TEST_F(JsonHolderTest, InTheRealtimeModeACommandGivenBeforeTheRoomLetsThePlayerInWaitsForIt)
{
    Put("gvg_realtime_mode", "1");
    Open("GVG");
    // The lifted cover means that the battle shows, but the room has not let the player in yet,
    // which is the gap where the command is given.
    ASSERT_TRUE(RunUntil([] { return !Find("OverallCover"); }, 5s));
    link->AttackActionReceiver("attack");
    RunFor(1s);
    EXPECT_TRUE(relay.Emits("server").empty());

    relay.AcceptJoin("0");
    Step(2);
    // Exactly one: the waiting command goes once the room has accepted, and is neither lost nor
    // doubled.
    ASSERT_EQ(relay.Emits("server").size(), 1U);
    EXPECT_EQ(relay.Last("server").Envelope().GetString("redirect_url"),
              "http://game.test/gvg/attack_fact?revision=1&after_action=attack");
}

TEST_F(JsonHolderTest, InTheRealtimeModeACommandGivenBeforeTheRoomIsOpenedGoesOnceItHasLetHimIn)
{
    // The boot opens the room only after its refresh, while the battle already shows.
    Put("gvg_realtime_mode", "1");
    http.Hold(kRefresh);
    Open("GVG");
    ASSERT_TRUE(RunUntil([] { return !Find("OverallCover"); }, 5s));
    // The skill is used first and the attack given second. Both wait together, and further down
    // they must leave in that same order.
    Tap("FrontSkillBtn");
    Tap("Card1/CardListener");
    Tap("SkillStart");
    link->AttackActionReceiver("attack");
    RunFor(8s);
    EXPECT_TRUE(relay.Emits("room_join").empty());

    http.Release(kRefresh);
    ASSERT_TRUE(RunUntil([&] { return !relay.Emits("room_join").empty(); }, 2s));
    RunFor(1s);
    // The join has been asked for but not accepted, and that is not enough to let the commands go.
    EXPECT_TRUE(relay.Emits("server").empty());
    relay.AcceptJoin("0");
    Step(2);
    ASSERT_EQ(relay.Emits("server").size(), 2U);
    EXPECT_TRUE(Contains(relay.Emits("server")[0].Envelope().GetString("redirect_url"),
                         "/gvg/skill_fact?"));
    EXPECT_TRUE(
        Contains(relay.Last("server").Envelope().GetString("redirect_url"), "/gvg/attack_fact?"));
    // The card has left its slot since the tap, although its skill has just now been sent. The
    // refusal that follows has to find that card and give it back.
    const CardSlot& slot = screen->skillManager->slots[0];
    EXPECT_FALSE(slot.HoldsCard());
    relay.Broadcast("response:skill_fact", "1",
                    JsonObject{{"result", false}, {"error", "x"}, {"request_reflesh", true}});
    EXPECT_TRUE(RunUntil([&] { return slot.HoldsCard(); }, 3s));
}

TEST_F(JsonHolderTest, InTheRealtimeModeTheCannonAndTheRecoveriesRestUntilTheRoomAnswers)
{
    struct Case {
        const char* button;
        std::string command;
        // Values put into the context by path before the battle is entered, so that the case's
        // button can be tapped.
        std::vector<std::pair<const char*, JsonValue>> state;
    };
    // The cannon's row sets a siege that began 30 seconds ago and ends in 30. As the clock stands
    // still, the battle stays inside that span however long the case runs.
    const Case cases[] = {
        {"HpRefillBtn", "recovery_fact", {{"status/player/hp", 0}}},
        {"HpRefillDeadBtn", "recovery_siege_fact", {{"siege/siege_mode", 3}}},
        {"CannonBtn",
         "cannon_fact",
         {{"siege/siege_mode", 2},
          {"siege/start_time", InSeconds(-30)},
          {"siege/limit_time", InSeconds(30)},
          {"siege/can_cannon", true}}},
    };
    Put("gvg_realtime_mode", "1");
    // Copied after the mode is put, so each case starts from an untouched context that still asks
    // for the real-time mode. Without the copy, the 0 hit points of the first case would last into
    // the next ones.
    const JsonObject fresh = context;
    for (const auto& [button, command, state] : cases) {
        SCOPED_TRACE(button);
        context = fresh;
        for (const auto& [path, value] : state) {
            Put(path, value);
        }
        Enter();
        ASSERT_TRUE(RunUntil([button] { return Ui::IsTappable(button); }));
        // Entering and the cases before may have sent something to the room; the count below is
        // about this tap alone.
        relay.ForgetEmits();
        Tap(button);
        Step(2);
        ASSERT_EQ(relay.Emits("server").size(), 1U);
        // Well past the wait that keeps the same address from going again.
        RunFor(3s);
        EXPECT_FALSE(Ui::IsTappable(button)) << "unanswered";
        relay.Broadcast("response:" + command, "1", JsonObject{{"afterContext", context}});
        // The half second asks that the answer itself wake the button, rather than some later
        // refresh.
        EXPECT_TRUE(RunUntil([button] { return Ui::IsTappable(button); }, 0.5s)) << "answered";
    }
}

TEST_F(JsonHolderTest, WhileAChangeOfDecksOrRowsIsAwaitedItsPanelsPicksRest)
{
    JsonArray decks;
    for (const int id : {801, 802, 803}) {
        decks.Add(JsonObject{{"deck_data_id", id}, {"deck_name", fmt::format("陣{}", id)}});
    }
    http.On("gvg/deck_list_fact")
        .Reply(JsonObject{{"current_deck_data_id", 801}, {"deck_data_list", decks}});
    http.On("gvg/change_party_list_fact")
        .Reply(JsonObject{{"party_list", JsonArray{JsonObject{{"uid", 4242}, {"name", "甲"}}}}});
    // With this state MiniDeckChangeBtn is expected to be live: points in hand, a deck that may be
    // changed and no cards left.
    Put("status/player/gvg_sp", 100);
    Put("deck/can_change", true);
    Put("deck/card_list", JsonArray::Empty());
    Enter();
    Tap("FrontSkillBtn");
    ASSERT_TRUE(RunUntil([] { return Ui::IsTappable("MiniDeckChangeBtn"); }));

    Tap("MiniDeckChangeBtn");
    ASSERT_TRUE(RunUntil([] { return Ui::IsTappable("802"); }));
    http.Hold("gvg/change_deck_fact");
    Tap("802");
    Tap("ChangeBtn");
    // The window closes as the change is sent, without waiting for the answer; the button that
    // opened it rests from then on.
    EXPECT_FALSE(Find("DeckChangeWrapper"));
    EXPECT_FALSE(Ui::IsTappable("MiniDeckChangeBtn"));
    EXPECT_EQ(Find<Widget>("MiniDeckChangeBtn")->feedback, Feedback::Disabled);
    // The list may still come while the change is on its way.
    link->DeckChangePopupReceiver();
    ASSERT_TRUE(RunUntil([] { return bool(Find("DeckChangeWrapper")); }));
    // Deck 803 is not the one that was picked. The whole choice rests while a change is awaited,
    // not just the deck on its way.
    EXPECT_FALSE(Ui::IsTappable("803"));
    EXPECT_EQ(Find<Widget>("803")->feedback, Feedback::Disabled);
    // The answer alone wakes the open list again. The count of one confirms that nothing was sent
    // twice in the meantime.
    http.Release("gvg/change_deck_fact");
    EXPECT_TRUE(RunUntil([] { return Ui::IsTappable("803"); }));
    EXPECT_EQ(http.Count("gvg/change_deck_fact"), 1);
    Tap("DeckCloseBtn");
    EXPECT_TRUE(Ui::IsTappable("MiniDeckChangeBtn"));
    Tap("SkillListCloseBtn");

    Tap("ChangeVanguardBtn");
    ASSERT_TRUE(RunUntil([] { return Ui::IsTappable("4242"); }));
    http.Hold("gvg/change_party_sequence_fact");
    Tap("4242");
    EXPECT_FALSE(Find("ChangeVanguardPanel"));
    // The row button still opens its panel while the change is awaited. It is the members inside
    // that rest.
    Tap("ChangeVanguardBtn");
    ASSERT_TRUE(RunUntil([] { return bool(Find("4242")); }));
    // Leaves the panel time to settle, so that a row still resting after it does so because of the
    // awaited change.
    RunFor(0.5s);
    EXPECT_FALSE(Ui::IsTappable("4242"));
    EXPECT_EQ(Find<Widget>("4242")->feedback, Feedback::Disabled);
    http.Release("gvg/change_party_sequence_fact");
    EXPECT_TRUE(RunUntil([] { return Ui::IsTappable("4242"); }));
    EXPECT_EQ(http.Count("gvg/change_party_sequence_fact"), 1);
}

TEST_F(JsonHolderTest, InTheRealtimeModeTheEndStopsTheRefreshes)
{
    ASSERT_NO_FATAL_FAILURE(WinInTheRealtimeMode());
    const int refreshes = http.Count(kRefresh);
    // The same silence of twenty seconds that brings a refresh during a battle must bring none
    // once it is won.
    RunFor(20s);
    EXPECT_EQ(Scenes::Current(), "GVG");
    EXPECT_EQ(http.Count(kRefresh), refreshes);
}

TEST_F(JsonHolderTest, InTheRealtimeModeWhatTheRoomSaysAfterTheEndIsLetGo)
{
    ASSERT_NO_FATAL_FAILURE(WinInTheRealtimeMode());
    const int refreshes = http.Count(kRefresh);
    // The answer to a command sent before the end, which the room passes on late.
    relay.Broadcast(
        "response:skill_fact", "1",
        JsonObject{{"result", false}, {"error", "SPが足りません"}, {"request_reflesh", true}});
    RunFor(2s);
    EXPECT_FALSE(Find("ErrorPopup")) << "over the banner";
    // The refusal asks for a refresh by its "request_reflesh". After the end that wish is ignored
    // along with the error text.
    EXPECT_EQ(http.Count(kRefresh), refreshes);
}

TEST_F(JsonHolderTest, ARefusedSkillGivesBackItsCardAndItsPointsAtOnce)
{
    // Each card can be paid for alone but not both together: once the first card's 30 points are
    // held aside, the 80 of the second are out of reach. That makes the second card a gauge for
    // the points coming back.
    Put("deck/card_list", JsonArray{Card(1, 30), Card(2, 80)});
    // The same refusal is given over HTTP in mode "0" and by the room in mode "1", with the same
    // outcome expected.
    for (const char* mode : {"0", "1"}) {
        Put("gvg_realtime_mode", mode);
        Enter();
        // Taken anew in each round, because Enter opens the scene again.
        const std::array<CardSlot, CardHand::kSize>& slots = screen->skillManager->slots;
        http.Hold("gvg/skill_fact");
        Tap("FrontSkillBtn");
        Tap("Card1/CardListener");
        Tap("SkillStart");
        Step();
        ASSERT_FALSE(slots[0].HoldsCard()) << mode;
        ASSERT_FALSE(slots[1].IsLive()) << "the card's points are held aside, in mode " << mode;

        const int refreshes = http.Count(kRefresh);
        const JsonObject refusal{{"result", false}, {"error", "使用できません"}};
        if (std::string_view(mode) == "0") {
            // The refusal is set before the release, so that the request held so far is answered
            // with it.
            http.On("gvg/skill_fact").Reply(refusal);
            http.Release("gvg/skill_fact");
        } else {
            relay.Broadcast("response:skill_fact", "1", refusal);
        }
        Step(3);
        // No refresh has gone out since the refusal, and the refusal does not ask for one. The
        // card and the points must therefore come back from the refusal itself.
        ASSERT_EQ(http.Count(kRefresh), refreshes) << mode;
        EXPECT_TRUE(slots[0].HoldsCard()) << mode;
        EXPECT_TRUE(slots[0].isAffordable && slots[1].isAffordable) << mode;
        // Takes the refusal away before the next round enters the battle.
        http.On("gvg/skill_fact").Reply("{}");
    }
}

TEST_F(JsonHolderTest, AnArtGoesOnceUntilItsAnswerComesOverHttpOrFromTheRoom)
{
    for (const char* mode : {"0", "1"}) {
        Put("gvg_realtime_mode", mode);
        Enter();
        const bool isRealtime = std::string_view(mode) == "1";
        // Counts the art on the road that the mode uses. On the room's side every command counts,
        // not just arts, which is why the earlier emits are forgotten below.
        const auto sent = [&] {
            return isRealtime ? static_cast<int>(relay.Emits("server").size())
                              : http.Count("gvg/art_fact");
        };
        http.Hold("gvg/art_fact");
        relay.ForgetEmits();
        // The first three taps send the art. The last two open the list and pick the same art
        // again, so that its start button is on screen to be checked while the answer is awaited.
        for (const char* button :
             {"FrontArtBtn", "ArtBtn_0", "ArtStartBtn", "FrontArtBtn", "ArtBtn_0"}) {
            Tap(button);
        }
        // A poll draws the art buttons again, and leaves the waiting art's 発動 resting.
        Poll();
        EXPECT_FALSE(Ui::IsTappable("ArtStartBtn")) << mode;
        // Goes past the resting button, so the command must also be stopped in the receiver and
        // not just on the screen.
        link->ArtActionReceiver("5");
        Step(2);
        EXPECT_EQ(sent(), 1) << mode;

        if (isRealtime) {
            relay.Broadcast("response:art_fact", "1", JsonObject{{"afterContext", context}});
        } else {
            http.Release("gvg/art_fact");
        }
        // Gives the answer time to arrive before the same art is given a second time. The count of
        // 2 is then the first sending and this one.
        RunFor(2s);
        link->ArtActionReceiver("5");
        Step(2);
        EXPECT_EQ(sent(), 2) << mode;
        http.Release("gvg/art_fact");
    }
}

TEST_F(JsonHolderTest, InTheRealtimeModeAnArtThatTheRoomCannotPassOnMayBeGivenAgainAtOnce)
{
    Put("gvg_realtime_mode", "1");
    Enter();
    // What the room says of it is only logged: no window opens over the battle.
    const auto turnDown = [&](const char* fromUuid) {
        // The error names the member whose request failed but not the command. Which command it
        // was has to be worked out from the order in which that member's requests went out.
        relay.Push("cause_error", JsonObject{{"http_status_code", "500"},
                                             {"user_message", "ただいま混み合っています"},
                                             {"from_uuid", fromUuid}});
        Step(2);
        EXPECT_FALSE(Find("ErrorPopup")) << fromUuid;
    };
    // The room answers in the order of the requests: the first error is the attack's.
    link->AttackActionReceiver("attack");
    for (const char* button :
         {"FrontArtBtn", "ArtBtn_0", "ArtStartBtn", "FrontArtBtn", "ArtBtn_0"}) {
        Tap(button);
    }
    Step(2);
    relay.ForgetEmits();
    // The first error for "1" settles the attack, which went first. The one for "2" belongs to
    // another member and must not be taken for the player's next request, so the art is still
    // resting after both.
    turnDown("1");
    turnDown("2");
    Poll();
    EXPECT_FALSE(Ui::IsTappable("ArtStartBtn"));

    // The player's second error is the art's turn, and the art may be given again.
    turnDown("1");
    Poll();
    EXPECT_TRUE(Ui::IsTappable("ArtStartBtn"));
    link->ArtActionReceiver("5");
    Step(2);
    EXPECT_EQ(relay.Emits("server").size(), 1U);
    // The logged line names the command that each error was matched to, here the art for the
    // second one. Were the order mixed up, the names would not fit.
    EXPECT_TRUE(TakeError("the room could not pass on art_fact: 500  ただいま混み合っています"));
    EXPECT_TRUE(TakeError("the room could not pass on attack_fact"));
}

TEST_F(JsonHolderTest, ACallToArmsGoesOnceAndItsButtonComesBackOnlyWithTheAnswer)
{
    constexpr char kCall[] = "notification/gvg_push_call/";
    Put("notification", true);
    http.On(kCall).Reply("{}");
    Enter();
    http.Hold(kCall);
    Tap("NotifyBtn");
    Poll();
    // The poll draws the screen again from a context that still allows the call. The button must
    // stay away all the same, because the first call is unanswered.
    EXPECT_FALSE(Find("NotifyBtn"));
    // A direct call, since there is no button to tap. The count must stay at one.
    link->NotifyToMemberReceiver();
    Step(2);
    EXPECT_EQ(http.Count(kCall), 1);

    http.Release(kCall);
    // The answer has to arrive and a poll has to draw the battle before the button is looked for
    // again.
    Poll();
    EXPECT_TRUE(Find("NotifyBtn"));
}

TEST_F(JsonHolderTest, InTheRealtimeModeTheRoomsAnswerToASkillGivesBackARefusedCard)
{
    Put("gvg_realtime_mode", "1");
    Enter();
    Tap("FrontSkillBtn");
    Tap("Card1/CardListener");
    Tap("SkillStart");
    const CardSlot& slot = screen->skillManager->slots[0];
    EXPECT_FALSE(slot.HoldsCard());
    // An answer to the player, but to another command. It must not settle the skill, even though
    // its context goes with it.
    relay.Broadcast("response:attack_fact", "1", JsonObject{{"afterContext", context}});
    Step(2);
    EXPECT_FALSE(slot.HoldsCard());
    // Now the skill's own answer, a refusal, gives the card back.
    relay.Broadcast("response:skill_fact", "1",
                    JsonObject{{"result", false}, {"error", "x"}, {"request_reflesh", true}});
    EXPECT_TRUE(RunUntil([&] { return slot.HoldsCard(); }, 3s));
}

TEST_F(JsonHolderTest, InTheRealtimeModeAnotherMembersSkillLeavesTheCardBeingUsedSpent)
{
    Put("gvg_realtime_mode", "1");
    Enter();
    Tap("FrontSkillBtn");
    Tap("Card1/CardListener");
    Tap("SkillStart");
    const CardSlot& slot = screen->skillManager->slots[0];
    // The room tells every member of every answer; this context still lists the player's card.
    relay.Broadcast("response:skill_fact", "2", JsonObject{{"afterContext", context}});
    Step(2);
    // Neither another member's skill nor the player's own attack may count as the answer. Both the
    // member and the command have to match.
    relay.Broadcast("response:attack_fact", "1", JsonObject{{"afterContext", context}});
    RunFor(3s);
    EXPECT_FALSE(slot.HoldsCard());
    // Here both match. As the context still lists the card, it is dealt again.
    relay.Broadcast("response:skill_fact", "1", JsonObject{{"afterContext", context}});
    EXPECT_TRUE(RunUntil([&] { return slot.HoldsCard(); }, 3s));
}

TEST_F(JsonHolderTest, InTheRealtimeModeTheRefreshAfterTheRoomIsLostGivesBackTheCardsItOwed)
{
    Put("gvg_realtime_mode", "1");
    Enter();
    const CardSlot& slot = screen->skillManager->slots[0];
    Tap("FrontSkillBtn");
    const auto use = [&] {
        Tap("Card1/CardListener");
        Tap("SkillStart");
        Step();
        EXPECT_FALSE(slot.HoldsCard());
    };
    use();
    // Silence alone does not give the card back while the room stands.
    RunFor(4s);
    EXPECT_FALSE(slot.HoldsCard());
    // With the room gone the answer cannot come any more, so the refresh that follows settles what
    // was owed.
    relay.Drop();
    EXPECT_TRUE(RunUntil([&] { return slot.HoldsCard(); }, 4s));

    // What is sent without a room is not answered either.
    RunFor(3s);
    use();
    // No broadcast and no released request helps here: the card has to come back although its
    // skill was sent with no room to answer it.
    EXPECT_TRUE(RunUntil([&] { return slot.HoldsCard(); }, 4s));
}

TEST_F(JsonHolderTest, WhereCommandsAlsoGoOverHttpOnlyTheHttpAnswerGivesBackTheCard)
{
    // In this mode a command goes to the room and over HTTP. The held path lets the room's answer
    // come first.
    Put("gvg_realtime_mode", "2");
    Enter();
    http.Hold("gvg/skill_fact");
    Tap("FrontSkillBtn");
    Tap("Card1/CardListener");
    Tap("SkillStart");
    const CardSlot& slot = screen->skillManager->slots[0];
    relay.Broadcast("response:skill_fact", "1", JsonObject{{"afterContext", context}});
    RunFor(1s);
    // The room's answer fits the member and the command, yet the card stays spent, because in this
    // mode the answer over HTTP is the one that counts.
    EXPECT_FALSE(slot.HoldsCard());
    http.Release("gvg/skill_fact");
    EXPECT_TRUE(RunUntil([&] { return slot.HoldsCard(); }, 3s));
}

TEST_F(JsonHolderTest, InTheRealtimeModeTheRoomsAnswersGiveBackTheCardsInTheOrderTheyWereUsed)
{
    Put("gvg_realtime_mode", "1");
    Put("deck/card_list", JsonArray{Card(1, 30), Card(2, 10), Card(3, 10)});
    Enter();
    // Searches by the card's id, as a new deal may put a card into a different slot.
    const auto isFaceUp = [&](std::string_view id) {
        return std::ranges::any_of(screen->skillManager->slots, [&](const CardSlot& slot) {
            return slot.card.cardDataId == id && slot.HoldsCard();
        });
    };
    Tap("FrontSkillBtn");
    for (const std::string card : {"1", "2"}) {
        Tap("Card" + card + "/CardListener");
        Tap("SkillStart");
        RunFor(5s);
    }
    // The deck is changed before the broadcast, so that the answer already carries it.
    const auto answer = [&](JsonArray deck) {
        Put("deck/card_list", std::move(deck));
        relay.Broadcast("response:skill_fact", "1", JsonObject{{"afterContext", context}});
        RunFor(1s);
    };
    // The first answer settles card 1, which was used first. Card 2 is still listed but its own
    // answer is due, so it stays face down, while card 3 was not used and stays up.
    answer(JsonArray{Card(2, 10), Card(3, 10)});
    EXPECT_FALSE(isFaceUp("2"));
    EXPECT_TRUE(isFaceUp("3"));
    // The second answer settles card 2. Card 3 is all that is left and moves to the first slot.
    answer(JsonArray{Card(3, 10)});
    EXPECT_TRUE(screen->skillManager->slots[0].HoldsCard());
    EXPECT_EQ(screen->skillManager->slots[0].card.cardDataId, "3");
}

TEST_F(JsonHolderTest, NoAnswerToACommandLosesTheContextOrLeavesTheWheelTurning)
{
    Enter();
    // From no text at all, through text that is not JSON and JSON that is not an object, to
    // objects that hold an error or a refusal but no context.
    for (const char* answer :
         {"", "<html>", "[]", R"({"error":"x"})", R"({"result":false})", R"({"err":"x"})"}) {
        for (const char* path : {"attack_fact", "recovery_fact", "charge_fact", "gvg_fortune_info",
                                 "gvg_fortune_fact", "change_deck_fact", "deck_list_fact"}) {
            http.On(std::string("gvg/") + path).Reply(answer);
        }
        // The commands are given together, so that the bad answers arrive while others are still
        // awaited.
        link->AttackActionReceiver("attack");
        link->HPrecoverReceiver();
        link->CardRefillCall();
        link->DeckChangeReceiver("1");
        link->DeckChangePopupReceiver();
        link->Start(link->autoOmikujiFact(false));
        RunFor(2s);
        EXPECT_FALSE(main->loading.LoadingIcon->IsActive()) << answer;
        EXPECT_TRUE(link->context.ContainsKey("status")) << answer;
    }
    // A poll is held to more than a command: when the refresh itself cannot be read, the battle
    // leaves for the player's page.
    http.On(kRefresh).Reply("<html>");
    EXPECT_EQ(NextPage(), "http://game.test/mypage/");
}

TEST_F(JsonHolderTest, AContextShortOfAnyKeyIsSurvived)
{
    const JsonObject whole = context;
    // Walks over the untouched copy, because `context` loses a key in each round and is restored
    // from the copy at the start of the next.
    for (const auto& [key, value] : whole) {
        context = whole;
        context.Remove(key);
        Open();
        RunFor(8s);
        // Two outcomes pass: the battle gives up and leaves, or it is shown. What fails is a scene
        // that still stands under its cover after eight seconds.
        EXPECT_TRUE(Scenes::Current() == "Webview" || !Find("OverallCover")) << key;
    }
}

TEST_F(JsonHolderTest, AutoPlayUsesCardsUntilItLapses)
{
    Enter();
    Tap("AutoPlayBtn");
    // Either request is proof that auto play is at work; which one comes depends on the hand and
    // the points.
    ASSERT_TRUE(RunUntil(
        [&] { return http.Count("gvg/skill_fact") + http.Count("gvg/gvg_fortune_info") > 0; }));
    // The clock stands still, so it has to be moved by hand: 1801 seconds are half an hour and one
    // second. The six seconds after it let the battle notice.
    Timecop::Freeze(kNow + 1801);
    RunFor(6s);
    EXPECT_EQ(Service<StoredSettings>().GetInt("is_auto_play"), 0);
    EXPECT_FALSE(Find("AutoPlayStopBtn"));
}

TEST_F(JsonHolderTest, AutoPlayRefillsAnEmptyHandThenDrawsPointsThenPlaysTheCard)
{
    Put("deck/can_change", true);
    Put("deck/card_list", JsonArray::Parse("[]"));
    Put("status/player/gvg_sp", 10);
    http.On("gvg/gvg_fortune_info").Reply(R"({"gvg_fortune_num": "1"})");
    http.On("gvg/gvg_fortune_fact").Reply(R"({"gvg_sp": "90", "message": "大吉"})");
    // Counts from the beginning of the test, so a request that went out before the wait satisfies
    // it at once.
    const auto sends = [&](const char* path) {
        return RunUntil([&] { return http.Count(path) > 0; }, 12s);
    };
    Enter();
    Tap("AutoPlayBtn");
    ASSERT_TRUE(sends("gvg/charge_fact"));
    // The new card costs 30 and the player has 10, so auto play has to draw points first. That no
    // skill has gone out by then is checked below.
    Put("deck/card_list", JsonArray{Card(3, 30)});
    ASSERT_TRUE(sends("gvg/gvg_fortune_fact"));
    EXPECT_EQ(http.Count("gvg/skill_fact"), 0);
    // The fortune's answer tells of 90 points, but the server's context keeps its 10 until they
    // are put here. With 90 against a cost of 30 the card can be played.
    Put("status/player/gvg_sp", 90);
    ASSERT_TRUE(sends("gvg/skill_fact"));
    EXPECT_EQ(http.Last("gvg/skill_fact").Query("id"), "3");
}

TEST_F(JsonHolderTest, AutoPlayChoosesAmongTheCardsThatCanBeUsedAndWaitsWhileNoneCan)
{
    // The two costs make 30 + 10 = 40, exactly the points set below. The second card can thus
    // still be paid for while the first one's cost is held aside.
    Put("deck/card_list", JsonArray{Card(1, 30), Card(2, 10)});
    Put("status/player/gvg_sp", 40);
    Enter();
    SkillAction& skills = *screen->skillManager;
    const auto sent = [&](const char* path) { return http.Count(std::string("gvg/") + path); };
    http.Hold("gvg/skill_fact");
    Tap("FrontSkillBtn");
    Tap("Card1/CardListener");
    Tap("SkillStart");
    Tap("AutoPlayBtn");

    // Until its answer, polls still list the first card: it is neither dealt again nor chosen.
    // The other is, as the points cover both; then there is nothing to use, and nothing to draw.
    ASSERT_TRUE(RunUntil([&] { return sent("skill_fact") > 1; }, 12s));
    EXPECT_EQ(http.Last("gvg/skill_fact").Query("id"), "2");
    RunFor(12s);
    EXPECT_FALSE(skills.slots[0].HoldsCard());
    // No card is usable and both answers are due. Auto play has to wait here: it sends no third
    // skill, and it neither draws points nor refills the hand.
    EXPECT_EQ(sent("skill_fact"), 2);
    EXPECT_EQ(sent("gvg_fortune_info") + sent("charge_fact"), 0);
    EXPECT_FALSE(skills.SkillPopUp->IsActive());

    // Changed before the release, so the answers already bring the new hand.
    Put("deck/card_list", JsonArray{Card(3, 10)});
    http.Release("gvg/skill_fact");
    ASSERT_TRUE(RunUntil([&] { return sent("skill_fact") > 2; }, 12s));
    EXPECT_EQ(http.Last("gvg/skill_fact").Query("id"), "3");
}

TEST_F(JsonHolderTest, EveryCardBeingUsedStaysSpentUntilItsOwnSkillIsAnswered)
{
    Put("deck/card_list", JsonArray{Card(1, 30), Card(2, 10), Card(3, 10)});
    Enter();
    const auto& slots = screen->skillManager->slots;
    Tap("FrontSkillBtn");
    const auto use = [&](int card) {
        Tap("Card" + std::to_string(card) + "/CardListener");
        Tap("SkillStart");
        RunFor(5s);
    };
    http.Hold("gvg/skill_fact");
    use(1);
    use(2);
    // Polls still list both cards: neither is dealt again, and neither can be sent again.
    Poll();
    // Each skill has its own wait, so the second use must not make the first card look unused
    // again.
    EXPECT_FALSE(slots[0].HoldsCard());
    EXPECT_FALSE(slots[1].HoldsCard());
    EXPECT_FALSE(Ui::IsTappable("Card1/CardListener"));

    Put("deck/card_list", JsonArray{Card(3, 10)});
    http.Release("gvg/skill_fact");
    // One release lets both answers through. Card 3 then takes the first slot, and the second
    // stays empty as the hand has no other card.
    EXPECT_TRUE(RunUntil([&] { return slots[0].card.cardDataId == "3"; }, 3s));
    EXPECT_TRUE(slots[0].HoldsCard());
    EXPECT_FALSE(slots[1].HoldsCard());
    EXPECT_EQ(http.Count("gvg/skill_fact"), 2);
}

TEST_F(JsonHolderTest, TheHandIsJudgedByThePointsThatTheServerHasOrWillHaveLeft)
{
    // The points cover one card of 25 but not two: 30 - 25 = 5 are left after the first.
    Put("deck/card_list", JsonArray{Card(1, 25), Card(2, 25)});
    Put("status/player/gvg_sp", 30);
    Enter();
    const auto liveCards = [&] {
        std::vector<std::string> live;
        for (int slot = 0; slot < CardHand::kSize; ++slot) {
            // Widgets count from 1 and slots from 0, so slot 0 is looked up as "Card1".
            if (Ui::IsTappable(fmt::format("Card{}/CardListener", slot + 1))) {
                live.push_back(screen->skillManager->slots[slot].card.cardDataId);
            }
        }
        return live;
    };
    using Live = std::vector<std::string>;
    Tap("FrontSkillBtn");
    http.Hold("gvg/skill_fact");
    Tap("Card1/CardListener");
    Tap("SkillStart");
    RunFor(3s);

    // Polls still list the card, and the points from before its cost.
    Poll();
    Poll();
    // The polls keep saying 30 points, yet the 25 of the awaited skill must still be set aside.
    // With 5 left, card 2 is not live.
    EXPECT_EQ(liveCards(), Live{});

    Put("deck/card_list", JsonArray{Card(2, 25)});
    // What the server has once the cost is taken. Card 2 must stay dead at 5, and comes alive when
    // the points are back at 30.
    Put("status/player/gvg_sp", 5);
    http.Release("gvg/skill_fact");
    ASSERT_TRUE(RunUntil([&] { return screen->skillManager->slots[0].card.cardDataId == "2"; }));
    Step(2);
    EXPECT_EQ(liveCards(), Live{});

    Put("status/player/gvg_sp", 30);
    Poll();
    EXPECT_EQ(liveCards(), Live{"2"});
}

TEST_F(JsonHolderTest, AutoPlayWaitsWhileThePlayerIsDown)
{
    Put("deck/card_list", JsonArray{Card(1, 30), Card(2, 150)});
    Enter();
    http.Hold("gvg/skill_fact");
    Tap("AutoPlayBtn");
    // Put right after auto play starts, so that the poll brings the news before the waits begin.
    Put("status/player/hp", 0);
    Poll();
    // With 100 points the card of 30 could be paid for, and with 10 neither could, the case in
    // which auto play would turn to the fortune. Being down must stop both.
    for (const int sp : {100, 10}) {
        Put("status/player/gvg_sp", sp);
        RunFor(11s);
        EXPECT_EQ(http.Count("gvg/skill_fact"), 0) << sp;
        EXPECT_EQ(http.Count("gvg/gvg_fortune_info"), 0) << sp;
    }
    Put("status/player/hp", 6000);
    Put("status/player/gvg_sp", 100);
    EXPECT_TRUE(RunUntil([&] { return http.Count("gvg/skill_fact") > 0; }, 12s));
}

TEST_F(JsonHolderTest, ASilentPollLeavesButAFailedOneIsRepeated)
{
    Enter();
    http.Once(kRefresh).Fail("offline");
    const int polls = http.Count(kRefresh);
    RunFor(kPollInterval + 0.2s);
    // One request is the poll that fails and the other its repeat, both within one interval and a
    // fifth of a second.
    EXPECT_EQ(http.Count(kRefresh), polls + 2);
    http.Hold(kRefresh);
    // A poll that gets no answer is another matter: after this long silence the battle leaves.
    RunFor(33s);
    EXPECT_EQ(NextPage(), "http://game.test/mypage/");
}

TEST_F(JsonHolderTest, APollIsReadFromThePlayersOwnPart)
{
    Enter();
    JsonObject own = context;
    own.Set("general", JsonObject{{"revision", 12.5}});
    // The other member's part comes first and is empty, so reading whichever part is first would
    // find no context. The revision 12.5 exists just in the player's own part.
    http.Once("gvg/refresh_fact_v2")
        .Reply(JsonObject{{"2", JsonObject::Empty()}, {"1", JsonObject{{"afterContext", own}}}});
    Poll();
    // The first poll takes the revision in, the second sends it back. It has to return as "12.5",
    // neither rounded nor cut to a whole number.
    Poll();
    EXPECT_EQ(http.Last("gvg/refresh_fact_v2").Query("revision"), "12.5");
}

TEST_F(JsonHolderTest, ClearedCardPicturesAreDownloadedAgainButOtherPicturesAreKept)
{
    Enter();
    const Ref<Object> card = Find("bg_1");
    const auto showBoth = [&] {
        link->GetImg(card, "9001", 0s);
        link->GetComboCutin(card, "9001");
        RunFor(0.5s);
    };
    showBoth();
    // Shown a second time without a new request, which the count of one confirms.
    showBoth();
    EXPECT_EQ(http.Count("img/card/m/9001.jpg"), 1);
    link->CardImgClear();
    showBoth();
    // After the clearing the card's picture is fetched a second time, while the cut-in is still
    // served from what was kept.
    EXPECT_EQ(http.Count("img/card/m/9001.jpg"), 2);
    EXPECT_EQ(http.Count("img/gvg/cutin/9001_cutin.png"), 1);
}

TEST_F(JsonHolderTest, ACallToArmsShowsTheServersRefusalInPlaceOfItsMessage)
{
    constexpr char kCalled[] = "軍団員へ合戦参加をお願いする\nプッシュ通信を送信しました。";
    Enter();
    const struct {
        const char* answer;
        const char* message;
        const char* error;
    } cases[] = {
        {"{}", kCalled, ""},
        {R"({"error": ""})", kCalled, ""},
        {"<html>", kCalled, ""},
        {R"({"error": "招集は一日一度です"})", "", "招集は一日一度です"},
    };
    for (const auto& [answer, message, error] : cases) {
        http.On("notification/gvg_push_call/").Reply(answer);
        link->NotifyToMemberReceiver();
        RunFor(0.5s);
        EXPECT_EQ(Ui::TextOf("MessageText"), message) << answer;
        EXPECT_EQ(Ui::TextOf("ErrorText"), error) << answer;
        RunFor(4s);
    }
}

TEST_F(JsonHolderTest, TheMembersAnswerGoesToOneOfItsTwoHandlers)
{
    Enter();
    const struct {
        const char* answer;
        bool succeeds;
    } cases[] = {
        {R"({"gvg_fortune_num": "2"})", true}, {R"({"error": "x"})", false}, {"<html>", false}};
    for (const auto& [answer, succeeds] : cases) {
        http.On("gvg/gvg_fortune_info").Reply(answer);
        std::string received;
        bool failed = false;
        // The answer comes from "gvg/gvg_fortune_info". Exactly one handler may run: `received`
        // stays empty when the call fails, and `failed` stays false when it succeeds.
        link->Start(link->getGuildMembers(
            [&](const JsonObject& info) { received = info.GetString("gvg_fortune_num"); },
            [&] { failed = true; }));
        RunFor(0.5s);
        EXPECT_EQ(received, succeeds ? "2" : "") << answer;
        EXPECT_EQ(failed, !succeeds) << answer;
    }
}

TEST_F(JsonHolderTest, ABootWithoutAContextLeaves)
{
    // Set before Open, since the boot asks for it straight away.
    http.On("gvg/initialize_fact_v2").Reply(R"({"error":"x"})");
    Open();
    EXPECT_TRUE(RunUntil([] { return Scenes::Current() == "Webview"; }));
}

TEST_F(JsonHolderTest, APollThatIsNotJsonLeaves)
{
    Enter();
    // An answer that arrives but cannot be read ends the battle, whereas a request that fails is
    // repeated, as shown further up.
    http.On("gvg/refresh_fact_v2").Reply("<html>");
    EXPECT_TRUE(RunUntil([] { return Scenes::Current() == "Webview"; }));
}

} // namespace
