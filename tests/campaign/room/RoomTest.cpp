/*
 * Plays the campaign scene as the seat of member 1 against a fake relay and a fake HTTP server,
 * and checks what that seat stores, shows and sends. A test first changes the shared `battle`,
 * `members`, `enemies` and `master`, then enters, because the room's opening messages are built
 * from them. After that it broadcasts facts, lets simulated time pass and reads the store, the
 * scene's objects and the recorded requests. The fixture for the quest's end adds ways to fail or
 * win, and forgets earlier requests so that whatever is left was asked after the end.
 */
#include "campaign/CampaignTest.h"
#include "campaign/field/ViewManager.h"
#include "campaign/joint/VarothAttackManager.h"
#include "campaign/room/BehaviourController.h"
#include "campaign/room/EventTimer.h"
#include "campaign/screen/ChatViewManager.h"
#include "campaign/screen/SkillParam.h"
#include "campaign/status/AbnormalStatusManager.h"
#include "foundation/platform/ReceivedParameter.h"
#include "foundation/platform/WebviewSchedule.h"
#include "foundation/util/Timecop.h"

#include <cmath>
#include <functional>

namespace SingleCampaign {
namespace {

using namespace Structure;
using Store = UsoloDataStore;

// Takes the record by value, so the record a test starts from stays as it was and the changed copy
// can be nested straight into a larger literal.
JsonObject With(JsonObject record, std::string_view key, JsonValue value)
{
    record.Set(key, std::move(value));
    return record;
}

// Builds the facts that the other seats and the enemies cause. Strikes come from member 3 and
// assaults from enemy 1, so that neither counts as something this seat's player did.
class RoomTest : public CampaignTest {
protected:
    RoomTest()
    {
        // The scene builds nothing; it lets the quest be left for a web page, whose address
        // `PageLeftFor` then reads from the schedule.
        Scenes::Register("Webview", [](Object&) {});
    }

    // Dereferences what it finds, so the scene has to be built before it is called.
    static BehaviourController& Room() { return *FindOfType<BehaviourController>(); }
    static int HpOfEnemy(int id)
    {
        // The enemy has to be among the active ones, as the result is dereferenced unchecked.
        return Store::GetModel<ActiveEnemiesInfo>()->GetEnemyInfoById(id)->hp;
    }

    /// An action of member 3 that leaves enemy 1 with `hp`.
    static JsonObject Strike(int id, int hp, int wave = kWaveId)
    {
        // The actor's record names the member and a gauge of 40 and nothing else, so any other
        // field that changes on member 3 was changed by something other than the strike.
        const JsonObject actor{
            {"uuid", Uuid(3)}, {"usolo_battle_user_data_id", 3}, {"uattack_gage", 40}};
        return {{"id", id},
                {"wave", Wave(wave)},
                {"use_skill", actor},
                {"enemies", JsonArray{Enemy(1, hp)}}};
    }

    /// An action of enemy 1 that leaves a member as the record says.
    void Assault(int id, const JsonObject& member)
    {
        // Ids have to rise through a test, because a fact with an id below the last one played is
        // taken for an old one. The actor is named by an enemy id, which is what tells an enemy's
        // act from a member's.
        const JsonObject fact{{"id", id},
                              {"wave", Wave()},
                              {"use_skill", JsonObject{{"usolo_battle_enemy_data_id", 1}}},
                              {"members", JsonArray{member}}};
        Broadcast("enemy_attack_fact", JsonObject{{"attack", JsonArray{fact}}});
    }

    static JsonArray Status(int code, double value, int seconds)
    {
        // Start and end are counted from the moment of this call, not from when the room's message
        // arrives. A status that is put into `members` before entering therefore loses the time
        // that entering takes.
        return {JsonObject{{"status_effect", code},
                           {"value", value},
                           {"valid", true},
                           {"level", 1},
                           {"start_date", ServerSeconds()},
                           {"duration_date", ServerSeconds() + seconds}}};
    }

    /// Answers the client's next join, into the given wave.
    void Rejoin(int wave = kWaveId)
    {
        // Without this the join of the first connection would satisfy the wait below at once,
        // before the client had tried again.
        relay.ForgetEmits();
        ASSERT_TRUE(RunUntil([&] { return !relay.Emits("room_join").empty(); }));
        relay.AcceptJoin(master);
        Step();
        // Sends the whole battle anew. Passing a wave other than the first lets a test find the
        // room further on than where the client left it.
        Broadcast("initialize_fact", JsonObject{{"current_time", ServerSeconds()},
                                                {"battle", battle},
                                                {"wave", Wave(wave)},
                                                {"members", members},
                                                {"enemies", enemies}});
        Step();
    }

    // Gives the address of the page that the quest is being left for, after two frames in which
    // the leaving can be carried out. With nothing scheduled it gives an empty text, so a check
    // for an ending fails and does not crash.
    std::string PageLeftFor()
    {
        Step(2);
        return Service<Lumbra::WebviewSchedule>().visitSceduleUrl.value_or("");
    }
};

TEST_F(RoomTest, AsksForTheMainViewWithThePagesArgumentsUntilItIsUsable)
{
    // Of the four arguments just `quest` and `area` are passed on to the server. The value "a&b=c"
    // has to be escaped, or its signs would split it into a second argument.
    Lumbra::ReceivedParameter::Store(
        {{"scene_name", "x"}, {"tips", "y"}, {"quest", "a&b=c"}, {"area", "1"}});
    // The two answers are used up in order: the first request gets a body that is no main view,
    // the retry gets no connection. Each has its own log line, by which the test tells them apart.
    http.Once("usolo_api/main_view").Reply(R"({"error":"busy"})");
    http.Once("usolo_api/main_view").Fail();
    OpenBundleScene("SingleCampaign");
    ASSERT_TRUE(RunUntil([&] { return !alerts.open.empty(); }));
    EXPECT_TRUE(TakeError("parse"));

    // The retry has to repeat the page's arguments, which is why the query is checked after the
    // second request and not the first.
    alerts.Answer("リトライ");
    ASSERT_TRUE(RunUntil([&] { return !alerts.open.empty(); }));
    EXPECT_TRUE(TakeError("connection error"));
    EXPECT_EQ(http.Last("usolo_api/main_view").QueryText(), "quest=a%26b%3Dc&area=1");

    alerts.Answer("進撃TOPに戻る");
    EXPECT_TRUE(PageLeftFor().ends_with("/usolo/"));
}

TEST_F(RoomTest, ABattleThatNeverStartsOffersTheFailurePage)
{
    // The join is never answered here, so the wait of 4 s runs out and brings the alert.
    battle.Set("watch_wait_seconds", 4);
    // The address holds a backslash before its slash, as escaped JSON text does, and has to come
    // out as a plain "usolo/sorry".
    battle.Set("watch_failure_transition_url", "usolo\\/sorry");
    OpenBundleScene("SingleCampaign");
    ASSERT_TRUE(RunUntil([&] { return !alerts.open.empty(); }));
    alerts.Answer("キャンセル");
    EXPECT_TRUE(PageLeftFor().ends_with("/usolo/sorry"));
}

TEST_F(RoomTest, AnUnreadableStartOffersTheFailurePageAtOnce)
{
    // 60 s is far more than the test runs, so an alert within the 2 s below can come from the
    // unreadable start alone and not from the wait running out.
    battle.Set("watch_wait_seconds", 60);
    battle.Set("watch_failure_transition_url", "usolo/sorry");
    OpenBundleScene("SingleCampaign");
    ASSERT_TRUE(RunUntil([&] { return !relay.Emits("room_join").empty(); }));
    // The join is answered by hand, since the start that follows must be the broken one.
    Broadcast("room_join_result", JsonObject{{"room_id", std::to_string(kBattleId)},
                                             {"entry_number", 1},
                                             {"active_member_uuids", JsonArray{Uuid(1)}},
                                             {"master_client_uuid", master}});
    ASSERT_TRUE(RunUntil([&] { return !Sent("initialize_fact").empty(); }));
    // A `max_hp` of -1e300 fits no int. One such field in one member makes the whole start
    // unreadable, so no battle is built from the rest of it.
    Broadcast("initialize_fact",
              JsonObject{{"current_time", ServerSeconds()},
                         {"battle", battle},
                         {"wave", Wave()},
                         {"members", JsonArray{With(Member(1), "max_hp", -1e300)}},
                         {"enemies", enemies},
                         {"new_member", Member(1)}});
    RunFor(2s);
    // Just one alert may open, although the start stays missing for the whole 2 s.
    ASSERT_EQ(alerts.open.size(), 1U);
    EXPECT_TRUE(TakeError("unreadable initialize_fact"));
    alerts.Answer("キャンセル");
    EXPECT_TRUE(PageLeftFor().ends_with("/usolo/sorry"));
}

TEST_F(RoomTest, SkipsOldFactsAndReloadsAfterOneOfAnotherWave)
{
    // The status is there to be lost: the strike's actor record does not mention statuses, and
    // merging it must leave this one in place.
    members = {Member(1), Member(2), With(Member(3), "statuses", Status(50, 0.2, 99))};
    Enter();
    // Fact 5 is played and fact 3 after it is old, so the enemy stays at 900 and does not fall to
    // 1.
    Broadcast("skill_attack_fact", JsonObject{{"attack", JsonArray{Strike(5, 900), Strike(3, 1)}}});
    EXPECT_EQ(HpOfEnemy(1), 900);
    const auto actor = Store::GetModel<ActiveMembersInfo>()->GetMemberInfoById(3);
    EXPECT_EQ(actor->uattack_gage, 40);
    EXPECT_EQ(actor->statuses.size(), 1U);

    // With the answer held back the reload cannot finish, and its loading sign can still be found
    // at the end of the test.
    http.Hold("usolo_api/main_view");
    // Fact 6 belongs to another wave, so it strikes nobody and asks for a reload. Fact 7 in the
    // same message belongs to this wave and is still played, which gives 800.
    Broadcast("skill_attack_fact",
              JsonObject{{"attack", JsonArray{Strike(6, 1, kWaveId + 1), Strike(7, 800)}}});
    EXPECT_EQ(HpOfEnemy(1), 800);
    EXPECT_EQ(http.Last("usolo_api/main_view").QueryText(), "usolo_battle_data_id=7");
    EXPECT_TRUE(Find("SuspendPopup"));
}

TEST_F(RoomTest, TakesOverTheEnemiesAndTheLeaversMemberWithTheMastersPlace)
{
    master = Uuid(2);
    // The interval of 2.9 counts as 2 whole seconds. Were it taken as it stands, the enemy would
    // act once in the 4.1 s below and not twice.
    enemies = {With(Enemy(1), "action_interval", 2.9), Enemy(2)};
    members = {With(Member(1), "auto_action_interval", 2),
               With(Member(2), "auto_action_interval", 2)};
    Enter();
    // While member 2 is the master, this seat acts for nobody.
    EXPECT_TRUE(Sent("attack_fact").empty());

    // One message both takes away member 2's player and names this seat as master, so it has to
    // act for enemy 1 and for member 2 from here on.
    relay.Push("disconnect_member", JsonObject{{"uuid", Uuid(2)}, {"master_client_uuid", Uuid(1)}});
    RunFor(4.1s);
    // Two acts of enemy 1 and two of member 2 make 4. Member 1 has an interval as well but belongs
    // to a player who is present, so nothing is sent for it.
    EXPECT_EQ(Sent("attack_fact").size(), 4U);
    EXPECT_EQ(
        Sent("enemy_attack_fact?usolo_battle_data_id=7&usolo_battle_enemy_data_id[]=1").size(), 2U);
    EXPECT_EQ(Sent("cpu_attack_fact?usolo_battle_data_id=7&usolo_battle_user_data_id[]=2").size(),
              2U);
}

TEST_F(RoomTest, AnEmptyPlaceInTheListsIsNoFighter)
{
    // Counting places, the first five hold 1, nothing, 2, 3 and 4, which leaves member 5 out.
    members = {Member(1), nullptr, Member(2), Member(3), Member(4), Member(5)};
    enemies = {nullptr, Enemy(1), Enemy(2)};
    Enter();
    EXPECT_TRUE(TakeError("noting usolo_battle_user_data_id data"));
    // Enemies are listed with negative ids, so that one comparison covers both lists and their
    // order.
    const auto ids = [] {
        std::vector<int> found;
        for (const auto& member : Store::GetModel<ActiveMembersInfo>()->full_players) {
            found.push_back(member->usolo_battle_user_data_id);
        }
        for (const auto& enemy : Store::GetModel<ActiveEnemiesInfo>()->active_enemies) {
            found.push_back(-enemy->usolo_battle_enemy_data_id);
        }
        return found;
    };
    // The empty place is one of the first five; the fifth member waits for a later list.
    EXPECT_EQ(ids(), (std::vector{1, 2, 3, 4, -1, -2}));
    EXPECT_EQ(Room().UsoloViewManager->Members().size(), 4U);
    EXPECT_EQ(Room().UsoloViewManager->Enemies().size(), 2U);

    // The same gap is put into a fact's lists. It has to be passed over without stopping what
    // follows it: member 5 joins the party and enemy 1 still falls to 900.
    JsonObject blow = Strike(1, 900);
    blow.Set("members", JsonArray{nullptr, Member(5)});
    blow.Set("enemies", JsonArray{nullptr, Enemy(1, 900)});
    Broadcast("skill_attack_fact", JsonObject{{"attack", JsonArray{blow}}});
    EXPECT_TRUE(TakeError("noting usolo_battle_user_data_id data"));
    EXPECT_EQ(ids(), (std::vector{1, 2, 3, 4, 5, -1, -2}));
    EXPECT_EQ(HpOfEnemy(1), 900);
}

TEST_F(RoomTest, AMemberWhoseWaveClearEndsLateStillFightsTheNextWave)
{
    // With another seat as master, this one moves on when the room says so, and the test decides
    // when that is.
    master = Uuid(2);
    Enter();
    Broadcast("skill_attack_fact",
              JsonObject{{"attack", JsonArray{With(Strike(1, 0), "is_finish_wave", true)}}});
    // The wave's end has been played here, and the master moves on to the next wave at once.
    ASSERT_TRUE(RunUntil([] { return Find<SkillParam>("Skill_1")->IsWaiting; }));
    Broadcast("finalize_wave", JsonObject{{"members", members}});
    Broadcast("initialize_wave_fact", JsonObject{{"battle", battle},
                                                 {"wave", Wave(kWaveId + 1)},
                                                 {"members", members},
                                                 {"enemies", JsonArray{Enemy(3)}}});
    // A slow frame as the wave-clear banner is due makes the banner end after the next wave began.
    RunFor(0.9s);
    // One frame of a full second lets the banner's time and the start of the next wave fall
    // together, which small frames would not do.
    world->Step(1s);
    RunFor(10s);

    // Enemy 3 exists in the new wave alone. If the late end of the old wave's banner undid the new
    // wave's start, this blow would not be played and the HP would stay above 600.
    const JsonObject blow{{"id", 2},
                          {"wave", Wave(kWaveId + 1)},
                          {"use_skill", JsonObject{{"usolo_battle_enemy_data_id", 3}}},
                          {"members", JsonArray{Member(1, 0, 600)}}};
    Broadcast("enemy_attack_fact", JsonObject{{"attack", JsonArray{blow}}});
    EXPECT_EQ(Store::Me()->hp, 600);
}

TEST_F(RoomTest, AMemberStillShowingTheWaveClearCountsWhatTheOthersCount)
{
    // This seat must not be the one that ends the wave; the room has to be able to run ahead of
    // it.
    master = Uuid(2);
    Enter();
    Broadcast("skill_attack_fact",
              JsonObject{{"attack", JsonArray{With(Strike(1, 0), "is_finish_wave", true)}}});
    ASSERT_TRUE(RunUntil([] { return Find("WaveClearAnim(Clone)") != nullptr; }));
    // The master's banner ended first, and the room has moved on while this one still shows.
    Broadcast("finalize_wave", JsonObject{{"members", members}});
    Broadcast("initialize_wave_fact", JsonObject{{"battle", battle},
                                                 {"wave", Wave(kWaveId + 1)},
                                                 {"members", members},
                                                 {"enemies", JsonArray{Enemy(3)}}});
    // Makes a blow of the new wave's enemy on this player. The id is a parameter because a dropped
    // blow and a later one have to differ.
    const auto blow = [](int id, int hp) {
        return JsonObject{{"id", id},
                          {"wave", Wave(kWaveId + 1)},
                          {"use_skill", JsonObject{{"usolo_battle_enemy_data_id", 3}}},
                          {"members", JsonArray{Member(1, 0, hp)}}};
    };
    // Sent while the old banner still covers the new wave's entrance. The blow is left out for
    // good: the HP has to stay full, since the seats would otherwise disagree on it.
    Broadcast("enemy_attack_fact", JsonObject{{"attack", JsonArray{blow(2, 600)}}});
    EXPECT_EQ(Store::Me()->hp, kFullHp) << "the others drop a blow during the entrance";

    bool bannersMet = false;
    bool waveStartShown = false;
    // Every frame is looked at, as two banners could overlap for a few frames only and be gone
    // again by the end of the 10 s.
    for (Seconds run{}; run < 10s; run += 50ms) {
        world->Step(50ms);
        bannersMet |= Find("WaveClearAnim(Clone)") && Find("WaveStartAnim(Clone)");
        waveStartShown |= static_cast<bool>(Find("WaveStartAnim(Clone)"));
    }
    // The second check keeps the first from passing emptily: banners that never show cannot meet
    // either.
    EXPECT_FALSE(bannersMet);
    EXPECT_TRUE(waveStartShown);
    // A blow after the entrance counts, so the seat was held back for the entrance alone and not
    // for the whole wave.
    Broadcast("enemy_attack_fact", JsonObject{{"attack", JsonArray{blow(3, 700)}}});
    EXPECT_EQ(Store::Me()->hp, 700);
}

TEST_F(RoomTest, AFallStopsTheClockUntilTheRespawn)
{
    Enter();
    // An HP of 0 for this seat's own member is the fall. It makes the seat ask for the offer to go
    // on and stops the ticks.
    Assault(1, Member(1, 0, 0));
    EXPECT_EQ(Sent("continue_info").size(), 1U);
    EXPECT_FALSE(EventTimer::Instance()->IsWorkingTickTimer());

    // The room's word on the respawn restarts the clock, not the player's request.
    Broadcast("respawn_user", JsonObject{{"respawn_user", JsonArray{Member(1)}}});
    EXPECT_TRUE(EventTimer::Instance()->IsWorkingTickTimer());
}

TEST_F(RoomTest, AFallenPlayerWhoHasAskedToRiseAgainIsNotOfferedItAgainBeforeTheAnswer)
{
    Enter();
    Assault(1, Member(1, 0, 0));
    // The second blow finds the player already fallen, with the first request unanswered, and must
    // not send another.
    Assault(2, Member(1, 0, 0));
    ASSERT_EQ(Sent("continue_info").size(), 1U) << "nor while the offer is on its way";
    Broadcast("continue_info",
              JsonObject{{"text", "再起しますか？"}, {"can_continue", true}, {"deadline", 10}});
    // The button exists before it can be pressed, so the test waits until it is tappable and not
    // just found.
    ASSERT_TRUE(RunUntil([] { return Ui::IsTappable("ContinueButton"); }));
    Tap("ContinueButton");
    ASSERT_EQ(Sent("continue_fact").size(), 1U);

    // The room is slow to answer, and the enemies strike on at the fallen player meanwhile.
    Assault(3, Member(1, 0, 0));
    Assault(4, Member(1, 0, 0));
    // Gives a repeated offer time to appear before its absence is checked.
    RunFor(1s);
    // Still the one request from the first fall: neither blow after the tap has asked again, and
    // the tap itself was sent once.
    EXPECT_EQ(Sent("continue_info").size(), 1U);
    EXPECT_FALSE(Find("ContinueButton"));
    EXPECT_EQ(Sent("continue_fact").size(), 1U);

    Broadcast("respawn_user", JsonObject{{"respawn_user", JsonArray{Member(1)}}});
    EXPECT_TRUE(EventTimer::Instance()->IsWorkingTickTimer());
    // Fallen again after rising, the player is offered it again.
    Assault(5, Member(1, 0, 0));
    // Rising has cleared what held the offer back, so the count goes from 1 to 2.
    EXPECT_EQ(Sent("continue_info").size(), 2U);
}

TEST_F(RoomTest, OnceTheMasterHasGivenUpTheMembersSpeakNoMore)
{
    // What member 2 says when another member strengthens it. This seat is the master and would
    // send the words on its behalf.
    const JsonArray thanks{JsonObject{{"category", 8}, {"message", "力が湧いてくる！"}}};
    members = {Member(1), With(Member(2), "auto_messages", thanks), Member(3)};
    Enter();
    Room().EmitResignFact();
    // Asking to give up is not the end yet; the broadcast below is.
    RunFor(2s);
    Broadcast("resign_user", JsonArray{Member(1, 0, 0)});
    // The resignation and anything sent while it was awaited are of no interest here, as the check
    // covers only what follows the end.
    relay.ForgetEmits();
    // The last blow of an ally, who strengthens another, comes after the end.
    const JsonObject buffed = With(Member(2), "statuses", Status(50, 1.2, 10));
    const JsonObject ally{{"uuid", Uuid(3)}, {"usolo_battle_user_data_id", 3}};
    // The strengthened member stands both in the effect and in the fact's own members, so that the
    // effect can be recognised and the status stored.
    const JsonObject boon{{"category", 2}, {"level", 1}, {"members", JsonArray{buffed}}};
    const JsonObject fact{{"id", 1},
                          {"wave", Wave()},
                          {"use_skill", ally},
                          {"members", JsonArray{buffed}},
                          {"effects", JsonArray{boon}}};
    Broadcast("skill_attack_fact", JsonObject{{"attack", JsonArray{fact}}});
    // The same 2.5 s are enough for the thanks to go out when the quest is still on, as the test
    // of a master who asks to give up shows.
    RunFor(2.5s);
    EXPECT_TRUE(Sent("chat_fact").empty()) << "the ally is thanked";
}

/// The master's enemy and ally act on every tick.
class EndOfTheQuestTest : public RoomTest {
protected:
    EndOfTheQuestTest()
    {
        enemies = {With(Enemy(1), "action_interval", 1), Enemy(2)};
        members = {Member(1), Member(2), With(Member(3), "auto_action_interval", 1)};
    }

    /// What the client has asked of the room and the server since `Forget`: requests and writes.
    std::vector<std::string> AskedOfTheServer() const
    {
        // Relay requests come first and HTTP requests after them, so the order within the list is
        // not the order in time. The tests compare it with an empty list, where that does not
        // matter. Other relay events, such as a join, are left out.
        std::vector<std::string> asked;
        for (const FakeRelay::Emit& emit : relay.Emits()) {
            if (emit.event == "server") {
                asked.push_back(emit.Envelope().GetString("redirect_url"));
            } else if (emit.event == "set_shared_storage_in_room") {
                // The word in front tells a shared write from a request to the server, so that a
                // failed comparison shows which it was.
                asked.push_back("storage " + emit.Envelope().GetString("key"));
            }
        }
        for (const FakeHttp::Request& request : http.Requests()) {
            asked.push_back(request.Path());
        }
        return asked;
    }
    void Forget()
    {
        // Both records have to be emptied together, since `AskedOfTheServer` reads both.
        relay.ForgetEmits();
        http.ForgetRequests();
    }

    /// Runs until `shown` is found, forgetting what was asked before the frame that shows it.
    void RunUntilItShows(const char* shown)
    {
        // The condition is tried again and again as time passes, and each miss throws away what
        // was asked so far. What remains afterwards begins with the frame in which `shown`
        // appeared. A timeout fails the test but does not end it, so callers that go on to need
        // the object check for it themselves.
        EXPECT_TRUE(RunUntil(
            [&] {
                if (Find(shown)) {
                    return true;
                }
                Forget();
                return false;
            },
            20s));
    }

public:
    /// Each ending brings the quest to its end and gives what shows it, having forgotten what was
    /// asked before that.
    const char* RunOutOfTime()
    {
        // The limit is set before entering, as it is part of the battle record that the room
        // sends.
        battle.Set("limit_time", ServerSeconds() + 12);
        Enter();
        // Without an act before the end, the silence checked after it would prove nothing.
        EXPECT_FALSE(Sent("enemy_attack_fact").empty()) << "the master acts on every tick";
        RunUntilItShows("QuestFailureAnim(Clone)");
        return "QuestFailureAnim(Clone)";
    }
    /// The player fell before the battle began and gives up when he is offered to go on, so that
    /// the failure shows at once while his clock runs until the room tells of his resignation.
    const char* GiveUpAtTheStart()
    {
        members = {Member(1, 0, 0), Member(2), With(Member(3), "auto_action_interval", 1)};
        // Arriving is used in place of entering, because the fall belongs to the start of the
        // battle and the offer comes before play as usual.
        Arrive();
        EXPECT_TRUE(RunUntil([&] { return !Sent("continue_info").empty(); }));
        Broadcast("continue_info",
                  JsonObject{{"text", "…"}, {"can_continue", true}, {"deadline", 10}});
        EXPECT_TRUE(RunUntil([] { return Ui::IsTappable("GiveUpButton"); }));
        Tap("GiveUpButton");
        // The request to resign is checked first and then forgotten, as it is rightly sent and
        // must not count as something asked after the end.
        EXPECT_EQ(Sent("resign_fact").size(), 1U);
        Forget();
        return "QuestFailureAnim(Clone)";
    }
    const char* Win()
    {
        Enter();
        JsonObject blow = Strike(1, 0);
        // Both marks are needed for a win: the wave's mark alone leads to the next wave, as other
        // tests here use it.
        blow.Set("is_finish_wave", true);
        blow.Set("is_finish_stage", true);
        Broadcast("skill_attack_fact", JsonObject{{"attack", JsonArray{blow}}});
        RunUntilItShows("QuestClearAnim(Clone)");
        return "QuestClearAnim(Clone)";
    }
    void Nothing() {}
    /// The CPU ally 3 opens a joint attack whose deadline is a second away.
    void GatherForAJointAttack()
    {
        // The ally joins with a gauge of 100 and the card it attacks with.
        JsonObject ally = Member(3, 100);
        ally.Set("attack_card", "30");
        // With the deadline a second away, a seat that took the attack up would have to fire it
        // soon, well within the time that the tests then let pass.
        Broadcast(
            "varoth_attack_join",
            JsonObject{{"id", 1}, {"members", JsonArray{ally}}, {"deadline", ServerSeconds() + 1}});
    }
    void StrikeInAnotherWave()
    {
        // The id is above those used before it, so the fact cannot be passed over as an old one.
        // The wave alone makes it unfit.
        Broadcast("skill_attack_fact",
                  JsonObject{{"attack", JsonArray{Strike(9, 500, kWaveId + 1)}}});
    }
    /// Enters a quest whose time runs out in 8 s, with a skill tapped at once and awaited, and
    /// plays until the failure shows, forgetting what was asked before.
    void RunOutOfTimeWithASkillAwaited()
    {
        // The plain records replace the acting ones of the constructor, so the skill is the one
        // request that the room has yet to answer.
        enemies = {Enemy(1), Enemy(2)};
        members = {Member(1), Member(2), Member(3)};
        battle.Set("limit_time", ServerSeconds() + 8);
        Enter();
        Tap("Skill_1/Btn");
        // A failed assertion leaves this method only. Callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE so that they stop as well.
        ASSERT_EQ(Sent("skill_attack_fact").size(), 1U);
        ASSERT_TRUE(Find<SkillParam>("Skill_1")->IsMovingTimer);
        RunUntilItShows("QuestFailureAnim(Clone)");
        // The run above reports a timeout without stopping, so the banner is asserted here before
        // a test builds on it.
        ASSERT_TRUE(Find("QuestFailureAnim(Clone)"));
    }
    /// Plays up to the time limit with a joint attack fired and still under way; `first` is done
    /// just before its members gather.
    void RunOutOfTimeDuringAJointAttack(const std::function<void()>& first = {})
    {
        enemies = {Enemy(1), Enemy(2)};
        members = {Member(1), Member(2), Member(3)};
        // Read once and kept, because the waits below compare the moving server time with it.
        const auto limit = ServerSeconds() + 8;
        battle.Set("limit_time", limit);
        Enter();
        // Two seconds before the limit leaves room for the order that the tests need: the joint
        // attack's deadline passes after one second, the fire goes out, and only then does time
        // run out.
        ASSERT_TRUE(RunUntil([&] { return ServerSeconds() >= limit - 2; }, 20s));
        if (first) {
            first();
        }
        GatherForAJointAttack();
        // The fire is sent but the room never answers it, which keeps the attack under way past
        // the limit.
        ASSERT_TRUE(RunUntil([&] { return !Sent("varoth_attack_fire").empty(); }, 5s));
        ASSERT_TRUE(RunUntil([&] { return Room().IsReachedToTimeLimit; }, 5s));
        ASSERT_TRUE(Room().VarothAttackManager->IsAttackOngoing());
    }
};

TEST_F(EndOfTheQuestTest, AMasterWhoAsksToGiveUpActsForTheRoomUntilItTellsOfIt)
{
    const JsonArray thanks{JsonObject{{"category", 8}, {"message", "力が湧いてくる！"}}};
    // Member 4 takes the acting role that the constructor gave to member 3, since member 3 is the
    // one who strengthens member 2 here.
    members = {Member(1), With(Member(2), "auto_messages", thanks), Member(3),
               With(Member(4), "auto_action_interval", 1)};
    // Plays an act of member 3 that strengthens member 2. It is used once before the room tells of
    // the resignation and once after, with a higher id so that the second is not taken for an old
    // fact.
    const auto boon = [&](int id) {
        const JsonObject buffed = With(Member(2), "statuses", Status(50, 1.2, 10));
        const JsonObject ally{{"uuid", Uuid(3)}, {"usolo_battle_user_data_id", 3}};
        const JsonObject effect{{"category", 2}, {"level", 1}, {"members", JsonArray{buffed}}};
        Broadcast("skill_attack_fact",
                  JsonObject{{"attack", JsonArray{JsonObject{{"id", id},
                                                             {"wave", Wave()},
                                                             {"use_skill", ally},
                                                             {"members", JsonArray{buffed}},
                                                             {"effects", JsonArray{effect}}}}}});
    };
    Enter();
    Room().EmitResignFact();
    // The resignation was sent just above, and what follows should show only what the master still
    // does for the room while it waits.
    relay.ForgetEmits();
    boon(1);
    RunFor(2.5s);
    // Enemies, allies and thanks all go on: until the room tells of the resignation the other
    // seats depend on this one.
    EXPECT_FALSE(Sent("enemy_attack_fact").empty());
    EXPECT_FALSE(Sent("friends_cpu_attack_fact").empty());
    EXPECT_EQ(Sent("chat_fact").size(), 1U) << "the ally is not thanked";

    // The room's word is the turning point; from here on the same events have to bring nothing.
    Broadcast("resign_user", JsonArray{Member(1, 0, 0)});
    ASSERT_TRUE(Find("QuestFailureAnim(Clone)"));
    Forget();
    boon(2);
    RunFor(2.5s);
    EXPECT_EQ(AskedOfTheServer(), std::vector<std::string>{});
}

TEST_F(EndOfTheQuestTest, AnOfferToRiseAgainThatComesAfterTheWinIsNotShown)
{
    Enter();
    // The fall asks for the offer, which is left unanswered until the win has shown.
    Assault(1, Member(1, 0, 0));
    ASSERT_EQ(Sent("continue_info").size(), 1U);
    JsonObject blow = Strike(2, 0);
    blow.Set("is_finish_wave", true);
    blow.Set("is_finish_stage", true);
    Broadcast("skill_attack_fact", JsonObject{{"attack", JsonArray{blow}}});
    RunUntilItShows("QuestClearAnim(Clone)");

    Broadcast("continue_info",
              JsonObject{{"text", "再起しますか？"}, {"can_continue", true}, {"deadline", 10}});
    EXPECT_FALSE(Find("ContinuePopup")) << "an offer of no use over the win";
}

TEST_F(EndOfTheQuestTest, TheRoomsRefusalsShowNoErrorOverTheWinNorLeadAwayFromIt)
{
    // Delivers an error and runs one frame, so that a popup or a page change can be checked right
    // after it.
    const auto refuse = [&](const JsonObject& error) {
        relay.Push("cause_error", error);
        Step();
    };
    Enter();
    // An error of the same kind before the win is shown, which proves that the silence afterwards
    // comes from the win.
    refuse({{"http_status_code", "500"}});
    ASSERT_EQ(Ui::TextOf("ErrorPopup/Message"), "エラーが発生しました。");
    JsonObject blow = Strike(1, 0);
    blow.Set("is_finish_wave", true);
    blow.Set("is_finish_stage", true);
    Broadcast("skill_attack_fact", JsonObject{{"attack", JsonArray{blow}}});
    // The win has to close the popup at once, well before its banner appears.
    Step();
    EXPECT_FALSE(Find("ErrorPopup")) << "the error shown before the win stays over it";
    refuse({{"http_status_code", "500"}});
    // During the quest this error leads to another page. After the win it must not take the player
    // away from the result.
    refuse({{"error_message", "E_HTTP_REDIRECT"}, {"user_message", "mypage"}});
    RunUntilItShows("QuestClearAnim(Clone)");
    EXPECT_FALSE(Find("ErrorPopup")) << "a refusal after the win is shown over it";
    EXPECT_FALSE(PageLeftFor().ends_with("/mypage"));
    // Refusals after the end are logged on purpose, so their lines are taken out. Any line still
    // left would be an error that the test did not expect.
    std::erase_if(errors, [](const std::string& line) {
        return Contains(line, "the room refused a request after the end");
    });
    // A command that the win overtook is turned down as too late, and that is no error.
    refuse({{"http_status_code", "422"}, {"error_message", "too late"}});
    EXPECT_FALSE(Find("ErrorPopup"));
    EXPECT_TRUE(errors.empty()) << "an overtaken command is logged as an error after the win";
}

TEST_F(EndOfTheQuestTest, ASkillThatTheRoomRefusesOnceTimeIsUpGivesNothingBack)
{
    ASSERT_NO_FATAL_FAILURE(RunOutOfTimeWithASkillAwaited());
    const Ref<SkillParam> skill = Find<SkillParam>("Skill_1");
    ASSERT_TRUE(skill->IsMovingTimer);
    // Read while the skill is still awaited, so a refund would show as a difference from it.
    const int sp = Store::Me()->sp;
    relay.Push("cause_error", JsonObject{{"http_status_code", "500"}});
    Step();
    EXPECT_EQ(Store::Me()->sp, sp) << "the refused skill's SP is given back under the failure";
    // Ending the cool-down is the other half of undoing a refused skill, and it is left undone as
    // well.
    EXPECT_TRUE(skill->IsMovingTimer) << "the refused skill's cool-down ends under the failure";
    std::erase_if(errors, [](const std::string& line) {
        return Contains(line, "the room refused a request after the end");
    });
}

TEST_F(EndOfTheQuestTest, TheAlertOfARefusalDuringTheLoadingCoverClosesAtTheWin)
{
    OpenBundleScene("SingleCampaign");
    ASSERT_TRUE(RunUntil([&] { return !relay.Emits("room_join").empty(); }));
    // The refusal comes before the seat is taken, while the loading cover is up. It opens an alert
    // of the platform and not the scene's own popup, so it lives outside the battle that is built
    // later.
    relay.Push("cause_error", JsonObject{{"http_status_code", "500"}});
    Step();
    ASSERT_EQ(alerts.open.size(), 1U);
    ASSERT_EQ(alerts.open[0].title, "通信エラー");
    ASSERT_NO_FATAL_FAILURE(TakeTheSeat());
    // The alert has to survive normal play, so that the win and not the mere passing of time
    // closes it.
    RunFor(6s);
    ASSERT_EQ(alerts.open.size(), 1U) << "it waits for its answer while the quest goes on";
    JsonObject blow = Strike(1, 0);
    blow.Set("is_finish_wave", true);
    blow.Set("is_finish_stage", true);
    Broadcast("skill_attack_fact", JsonObject{{"attack", JsonArray{blow}}});
    // One frame after the blow is enough; the alert does not wait for the banner.
    Step();
    EXPECT_TRUE(alerts.open.empty())
        << "通信エラー stays over the win, and leads to the mode's top";
    RunUntilItShows("QuestClearAnim(Clone)");
}

/// What the player asked of the room and was still awaited when an ally's blow won the quest, and
/// how the room answers it late: as asked, as too late, or with another refusal, in a later frame
/// or in the frame that tells of the win. What the room tells of a skill, a rising again or a
/// giving up answered as asked falls on this seat as on the others, but nothing else comes of it.
struct LateAnswer {
    // "skill", "rising again" or "giving up"; any other text is played as a chat message.
    const char* asked;
    // "ok" for an answer as asked, otherwise the HTTP status that the room refuses with.
    const char* status;
    bool isSameFrame = false;
};

// GoogleTest finds this by argument-dependent lookup and uses it to describe a failing row;
// without it the row would be printed as raw bytes.
void PrintTo(const LateAnswer& row, std::ostream* out)
{
    *out << row.asked << " " << row.status << (row.isSameFrame ? " in the same frame" : "");
}

// Sets up one awaited request per row and lets the win overtake it, so the same checks hold for
// skills, rising, resigning and chat alike.
class ALateAnswerAfterTheWinTest : public EndOfTheQuestTest,
                                   public testing::WithParamInterface<LateAnswer> {
protected:
    ALateAnswerAfterTheWinTest()
    {
        // Nothing of the automation awaits its answer ahead of what the player asked, so that a
        // refusal is the player's.
        enemies = {Enemy(1), Enemy(2)};
        members = {Member(1), Member(2), Member(3)};
    }
};

// Notes the player's state after the request and before the win, delivers both, and compares.
// Figures that the room tells may change, as they do on the other seats; the clock, the cool-down,
// the SP and everything shown have to stay as they were.
TEST_P(ALateAnswerAfterTheWinTest, TakesOnlyTheRoomsFiguresAndOpensNothing)
{
    const std::string_view asked = GetParam().asked;
    const std::string_view status = GetParam().status;
    const JsonObject words{{"message", "%E3%81%BE%E3%81%9F"}, {"is_record_log", true}};
    Enter();
    // Each branch ends with exactly one request sent and none answered. The fall in the second
    // branch uses fact id 1, which is why the winning blow below has id 2.
    if (asked == "skill") {
        Tap("Skill_1/Btn");
        ASSERT_EQ(Sent("skill_attack_fact").size(), 1U);
    } else if (asked == "rising again") {
        Assault(1, Member(1, 0, 0));
        Broadcast("continue_info",
                  JsonObject{{"text", "再起しますか？"}, {"can_continue", true}, {"deadline", 10}});
        ASSERT_TRUE(RunUntil([] { return Ui::IsTappable("ContinueButton"); }));
        Tap("ContinueButton");
        ASSERT_EQ(Sent("continue_fact").size(), 1U);
    } else if (asked == "giving up") {
        Room().EmitResignFact();
        ASSERT_EQ(Sent("resign_fact").size(), 1U);
    } else {
        Room().EmitChatMessagePost("また");
        ASSERT_EQ(Sent("chat_fact").size(), 1U);
    }
    const Ref<SkillParam> skill = Find<SkillParam>("Skill_1");
    // The cool-down runs in the skill rows and not necessarily in the others, so its state is
    // remembered and not assumed.
    const bool isCooling = skill->IsMovingTimer;
    const int sp = Store::Me()->sp;
    const double gauge = Store::Me()->uattack_gage;
    const int hp = Store::Me()->hp;
    // Speech balloons are children of this container under the player's own object. Counting them
    // shows whether something was said, whatever the words.
    const Ref<Object> balloons = Find(Uuid(1))->FindChild(ChatViewManager::kBalloonContainer);
    const int saidBefore = balloons->ChildCount();
    JsonObject blow = Strike(2, 0);
    blow.Set("is_finish_wave", true);
    blow.Set("is_finish_stage", true);
    // Goes to the relay directly and comes from member 2, so that the test itself decides whether
    // a frame runs between the win and the late answer.
    relay.Broadcast("response:skill_attack_fact", Uuid(2), JsonObject{{"attack", JsonArray{blow}}});
    if (!GetParam().isSameFrame) {
        Step();
    }
    // Any status but "ok" is sent as a bare error code that does not name the request it refuses.
    if (status != "ok") {
        relay.Push("cause_error", JsonObject{{"http_status_code", status}});
    } else if (asked == "skill") {
        // The answer raises the gauge to 60 but repeats the SP as it stands, so a change of SP
        // could come only from the client's own reckoning.
        const JsonObject own{
            {"uuid", Uuid(1)}, {"usolo_battle_user_data_id", 1}, {"sp", sp}, {"uattack_gage", 60}};
        const JsonObject fact{{"id", 3},
                              {"wave", Wave()},
                              {"use_skill", own},
                              {"members", JsonArray{Member(1, 60)}},
                              {"enemies", JsonArray{Enemy(2, 400)}}};
        relay.Broadcast("response:skill_attack_fact", Uuid(1),
                        JsonObject{{"attack", JsonArray{fact}}});
    } else if (asked == "rising again") {
        relay.Broadcast("response:respawn_user", Uuid(1),
                        JsonObject{{"respawn_user", JsonArray{Member(1)}}});
    } else if (asked == "giving up") {
        relay.Broadcast("response:resign_user", Uuid(1), JsonArray{Member(1, 0, 0)});
    } else {
        relay.Broadcast("response:chat_fact", Uuid(1), JsonObject{{"1", words}});
    }
    Step();
    const bool isTold = status == "ok";
    // 60 is expected where the skill was answered as asked. In all other rows the gauge keeps the
    // value from before the win.
    EXPECT_EQ(Store::Me()->uattack_gage, isTold && asked == "skill" ? 60 : gauge)
        << "the room's gauge differs from the other seats'";
    // A rising answered as asked fills the HP and a resignation empties it, although neither shows
    // anything over the win.
    EXPECT_EQ(Store::Me()->hp, !isTold                   ? hp
                               : asked == "rising again" ? kFullHp
                               : asked == "giving up"    ? 0
                                                         : hp)
        << "the player's HP differs from the other seats'";
    EXPECT_EQ(Store::Me()->sp, sp) << "SP is given back or spent after the win";
    EXPECT_EQ(skill->IsMovingTimer, isCooling) << "a cool-down ends after the win";
    // Holds for the rising player too: the HP comes back, but the clock that a respawn would
    // restart stays stopped.
    EXPECT_FALSE(EventTimer::Instance()->IsWorkingTickTimer())
        << "the battle clock starts again after the win";
    EXPECT_EQ(balloons->ChildCount(), saidBefore) << "the player speaks after the win";
    EXPECT_FALSE(Find("ErrorPopup")) << Ui::TextOf("ErrorPopup/Message") << " over the win";
    EXPECT_TRUE(alerts.open.empty()) << "a window opens over the win";
    RunUntilItShows("QuestClearAnim(Clone)");
    // A resignation that the room confirms after the win must not turn the win into a failure.
    EXPECT_FALSE(Find("QuestFailureAnim(Clone)")) << "the failure shows over the win";
}

// The rows with `true` put the win and the answer into one frame, where the answer is handled
// before anything of the win can have been shown.
INSTANTIATE_TEST_SUITE_P(
    EachRequest, ALateAnswerAfterTheWinTest,
    testing::Values(LateAnswer{"skill", "ok"}, LateAnswer{"skill", "422"},
                    LateAnswer{"skill", "500"}, LateAnswer{"rising again", "ok"},
                    LateAnswer{"rising again", "500"}, LateAnswer{"giving up", "ok"},
                    LateAnswer{"chat", "ok"}, LateAnswer{"chat", "500"},
                    LateAnswer{"skill", "ok", true}, LateAnswer{"skill", "422", true},
                    LateAnswer{"skill", "500", true}, LateAnswer{"rising again", "ok", true},
                    LateAnswer{"giving up", "ok", true}, LateAnswer{"chat", "ok", true}),
    [](const testing::TestParamInfo<LateAnswer>& row) {
        std::string name = std::string(row.param.asked) + "_" + row.param.status +
                           (row.param.isSameFrame ? "_in_the_same_frame" : "");
        // GoogleTest takes only letters, digits and underscores in these names, so "rising again"
        // becomes "rising_again".
        std::ranges::replace(name, ' ', '_');
        return name;
    });

/// A reload that something asks for once the quest is won, before its banner shows: a fact of
/// another wave, for a player who has asked to give up or not.
class AReloadAfterTheWinTest : public EndOfTheQuestTest,
                               public testing::WithParamInterface<bool> {};

// The fact of another wave would normally ask for the main view and show the loading sign, as the
// test of old facts checks. After the win neither may happen, with or without a resignation still
// awaited.
TEST_P(AReloadAfterTheWinTest, NeitherRebuildsTheBattleNorCoversTheWin)
{
    const bool givenUp = GetParam();
    Enter();
    if (givenUp) {
        Room().EmitResignFact();
    }
    JsonObject blow = Strike(1, 0);
    blow.Set("is_finish_wave", true);
    blow.Set("is_finish_stage", true);
    Broadcast("skill_attack_fact", JsonObject{{"attack", JsonArray{blow}}});
    Step();
    // The main view was already asked for on entering, so the count has to start from nothing
    // here.
    http.ForgetRequests();
    StrikeInAnotherWave();
    Step(2);
    EXPECT_FALSE(Find("ErrorPopup")) << Ui::TextOf("ErrorPopup/Message") << " over the win";
    EXPECT_FALSE(Find("SuspendPopup")) << "the loading sign over the win";
    EXPECT_EQ(http.Count("usolo_api/main_view"), 0) << "the battle is rebuilt under the win";
    RunUntilItShows("QuestClearAnim(Clone)");
}

INSTANTIATE_TEST_SUITE_P(GivenUpOrNot, AReloadAfterTheWinTest, testing::Bool());

// The parameter says whether the reload's request fails, or else is held until after the win.
class ReloadAtTheEndTest : public EndOfTheQuestTest, public testing::WithParamInterface<bool> {};

TEST_P(ReloadAtTheEndTest, LeavesNoLoadingSignOverTheWin)
{
    const bool fails = GetParam();
    Enter();
    if (fails) {
        http.Once("usolo_api/main_view").Fail();
    } else {
        http.Hold("usolo_api/main_view");
    }
    Room().ForceReload();
    Step(2);
    // Both rows start from a visible loading sign; otherwise its absence below would say nothing
    // about the win.
    ASSERT_TRUE(Find("SuspendPopup"));
    JsonObject blow = Strike(1, 0);
    blow.Set("is_finish_wave", true);
    blow.Set("is_finish_stage", true);
    Broadcast("skill_attack_fact", JsonObject{{"attack", JsonArray{blow}}});
    RunUntilItShows("QuestClearAnim(Clone)");
    EXPECT_FALSE(Find("SuspendPopup")) << "the reload is of no use any more";
    // Lets the held answer arrive late. It must neither bring the sign back nor start the battle
    // anew over the win.
    http.Release("usolo_api/main_view");
    RunFor(1s);
    EXPECT_FALSE(Find("SuspendPopup"));
    // The failure is logged, as every failed request of the quest is.
    std::erase_if(errors, [&](const std::string& line) {
        // The line is expected only in the row that fails, so with a held answer such a line stays
        // among the errors.
        return fails && Contains(line, "main_view") && Contains(line, "received error response");
    });
}

INSTANTIATE_TEST_SUITE_P(AnsweredLateOrFailed, ReloadAtTheEndTest, testing::Bool());

TEST_F(EndOfTheQuestTest, AWaveThatTheRoomEndsAfterTheFailureLeadsToNoOther)
{
    Enter();
    Broadcast("skill_attack_fact",
              JsonObject{{"attack", JsonArray{With(Strike(1, 0), "is_finish_wave", true)}}});
    // As master, this seat asks the room to close the wave once the wave's end is played, so the
    // request is still awaited when the player gives up.
    ASSERT_TRUE(RunUntil([&] { return !Sent("finalize_wave").empty(); }, 10s));
    Room().EmitResignFact();
    Broadcast("resign_user", JsonArray{Member(1, 0, 0)});
    ASSERT_TRUE(Find("QuestFailureAnim(Clone)"));
    Forget();
    // The room's answer to that request. During play it leads the master to ask for the next wave,
    // which a failed quest must not do.
    Broadcast("finalize_wave", JsonObject{{"members", members}});
    RunFor(1s);
    EXPECT_EQ(AskedOfTheServer(), std::vector<std::string>{});
}

TEST_F(EndOfTheQuestTest, AJointAttackUnderWayAtTheFailureIsFiredNoMore)
{
    Enter();
    // Gathered before the failure with a deadline one second away, so the fire falls due after the
    // quest has ended.
    GatherForAJointAttack();
    Room().EmitResignFact();
    Broadcast("resign_user", JsonArray{Member(1, 0, 0)});
    ASSERT_TRUE(Find("QuestFailureAnim(Clone)"));
    Forget();
    // Runs past the deadline, so that a fire still pending would have gone out.
    RunFor(2s);
    EXPECT_EQ(AskedOfTheServer(), std::vector<std::string>{});
}

using Ending = std::pair<const char*, const char* (EndOfTheQuestTest::*)()>;
using Happening = std::pair<const char*, void (EndOfTheQuestTest::*)()>;

/// Whatever comes once the quest's end is shown, nothing more goes to the room, and no window
/// opens over the end.
class AfterItsEndTest : public EndOfTheQuestTest,
                        public testing::WithParamInterface<std::tuple<Ending, Happening>> {};

TEST_P(AfterItsEndTest, NothingMoreIsSent)
{
    const auto& [ending, happening] = GetParam();
    // The ending runs first and names what shows it. It has already forgotten the earlier
    // requests, so nothing may be cleared between here and the final check.
    const char* const shown = (this->*ending.second)();
    ASSERT_TRUE(Find(shown));
    (this->*happening.second)();
    bool windowShown = false;
    // Looks at every frame until the end's banner is gone, since a popup might open and close
    // again before then. The wait also covers the leaving of the quest.
    ASSERT_TRUE(RunUntil(
        [&] {
            windowShown |= Find("ErrorPopup") != nullptr;
            return !Find(shown);
        },
        10s));
    EXPECT_EQ(AskedOfTheServer(), std::vector<std::string>{});
    EXPECT_FALSE(windowShown);
}

// Three endings with three happenings make nine cases, named for example "OutOfTime_TheClock". The
// member pointers are taken outside the class, so the methods they name have to be public.
INSTANTIATE_TEST_SUITE_P(
    Endings, AfterItsEndTest,
    testing::Combine(
        testing::Values(Ending{"OutOfTime", &EndOfTheQuestTest::RunOutOfTime},
                        Ending{"GivenUpAtTheStart", &EndOfTheQuestTest::GiveUpAtTheStart},
                        Ending{"Won", &EndOfTheQuestTest::Win}),
        testing::Values(Happening{"TheClock", &EndOfTheQuestTest::Nothing},
                        Happening{"AJointAttack", &EndOfTheQuestTest::GatherForAJointAttack},
                        Happening{"ABlowOfAnotherWave", &EndOfTheQuestTest::StrikeInAnotherWave})),
    [](const auto& row) {
        return std::string(std::get<0>(row.param).first) + "_" + std::get<1>(row.param).first;
    });

/// A joint attack that an ally begins once the quest is won, before its clear shows, for the
/// room's master and for another member.
class AJointAttackAfterTheWinTest : public EndOfTheQuestTest,
                                    public testing::WithParamInterface<bool> {};

TEST_P(AJointAttackAfterTheWinTest, IsNotTakenUp)
{
    const bool isMaster = GetParam();
    if (!isMaster) {
        // The parameter's other half: a member who is not the master has no duty to fire, but
        // could still open the panel for joining.
        master = Uuid(2);
    }
    Enter();
    JsonObject blow = Strike(1, 0);
    blow.Set("is_finish_wave", true);
    blow.Set("is_finish_stage", true);
    Broadcast("skill_attack_fact", JsonObject{{"attack", JsonArray{blow}}});
    RunFor(0.5s);
    // Closing the last wave is the master's rightful request after the win. It has to go out
    // before the record is cleared, or it would be counted against the joint attack.
    ASSERT_EQ(Sent("finalize_wave").size(), isMaster ? 1U : 0U) << "the quest's end goes out";
    Forget();
    GatherForAJointAttack();
    bool panelShown = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            // The panel's object may exist while hidden, so finding it is not enough and its
            // visibility is asked for too.
            panelShown |= Find("JoinIn") && Find("JoinIn")->IsShown();
            return bool(Find("QuestClearAnim(Clone)"));
        },
        10s));
    EXPECT_FALSE(panelShown) << "the joint attack's panel opens over the win";
    EXPECT_EQ(AskedOfTheServer(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(MasterOrNot, AJointAttackAfterTheWinTest, testing::Bool());

TEST_F(EndOfTheQuestTest, AJointAttackUnderWayWhenTimeRunsOutTakesItsLaterJoins)
{
    const auto limit = ServerSeconds() + 8;
    battle.Set("limit_time", limit);
    Enter();
    // One second before the limit, and the attack's deadline is three seconds after that, so the
    // gathering reaches about two seconds past the limit.
    ASSERT_TRUE(RunUntil([&] { return ServerSeconds() >= limit - 1; }, 20s));
    JsonObject ally = Member(3, 100);
    ally.Set("attack_card", "30");
    // The room sends the full list of those who have joined each time, not just the newcomer, so
    // the second call repeats the ally.
    const auto join = [&](JsonArray joined) {
        Broadcast("varoth_attack_join", JsonObject{{"id", 1},
                                                   {"members", std::move(joined)},
                                                   {"deadline", ServerSeconds() + 3}});
    };
    join({ally});
    // Reaching the limit and ending are two states: the limit is reached at once, while the end
    // waits for the joint attack.
    ASSERT_TRUE(RunUntil([&] { return Room().IsReachedToTimeLimit; }, 5s));
    ASSERT_FALSE(Room().HasEnded()) << "the attack under way is played out first";
    JsonObject another = Member(2, 100);
    another.Set("attack_card", "20");
    join({ally, another});
    EXPECT_EQ(Room().VarothAttackManager->JoinedMembers().size(), 2U)
        << "a member who joins the attack under way is left out of it";
}

TEST_F(EndOfTheQuestTest, AJointAttackUnderWayWhenTimeRunsOutEndsWithTheRefusalOfItsFire)
{
    ASSERT_NO_FATAL_FAILURE(RunOutOfTimeDuringAJointAttack());
    // The fire is the one request still awaited here, so the refusal belongs to it.
    relay.Push("cause_error", JsonObject{{"http_status_code", "500"}});
    Step();
    EXPECT_FALSE(Room().VarothAttackManager->IsAttackOngoing())
        << "the attack waits for a fire that the room has refused";
    // Once the attack is given up, nothing holds the failure back any longer.
    EXPECT_TRUE(RunUntil([] { return bool(Find("QuestFailureAnim(Clone)")); }, 3s));
    std::erase_if(errors, [](const std::string& line) {
        return Contains(line, "the room refused a request after the end");
    });
}

TEST_F(EndOfTheQuestTest, AJointAttackUnderWayWhenTimeRunsOutEndsWithTheRefusalOfADroppedRequest)
{
    // Asked before the attack, so that a refusal is charged to it.
    ASSERT_NO_FATAL_FAILURE(RunOutOfTimeDuringAJointAttack([&] {
        Room().EmitChatMessagePost("また");
        ASSERT_EQ(Sent("chat_fact").size(), 1U);
    }));
    // The error does not say what it refuses, so it goes to the request that has waited longest,
    // here the chat. The attack has to end all the same, or the failure would keep waiting for it.
    relay.Push("cause_error", JsonObject{{"http_status_code", "500"}});
    Step();
    EXPECT_FALSE(Room().VarothAttackManager->IsAttackOngoing())
        << "the attack under way does not hear the refusal of the chat";
    EXPECT_FALSE(Find("ErrorPopup")) << Ui::TextOf("ErrorPopup/Message") << " over the end";
    EXPECT_TRUE(RunUntil([] { return bool(Find("QuestFailureAnim(Clone)")); }, 3s));
}

TEST_F(EndOfTheQuestTest, TheBlowOfASkillAwaitedWhenTimeRunsOutStrikesAsOnEverySeat)
{
    // Tapped before the attack, so that its blow is still awaited when time runs out.
    ASSERT_NO_FATAL_FAILURE(RunOutOfTimeDuringAJointAttack([&] {
        Tap("Skill_1/Btn");
        ASSERT_EQ(Sent("skill_attack_fact").size(), 1U);
    }));
    // The skill's answer comes with this player's own uuid, unlike a strike of an ally, and brings
    // the gauge to 60.
    const JsonObject own{{"uuid", Uuid(1)}, {"usolo_battle_user_data_id", 1}, {"uattack_gage", 60}};
    const JsonObject fact{{"id", 3},
                          {"wave", Wave()},
                          {"use_skill", own},
                          {"members", JsonArray{Member(1, 60)}},
                          {"enemies", JsonArray{Enemy(2, 400)}}};
    relay.Broadcast("response:skill_attack_fact", Uuid(1), JsonObject{{"attack", JsonArray{fact}}});
    Step();
    // The limit is past but the quest has not ended yet, so the room's blow has to count in full.
    EXPECT_EQ(HpOfEnemy(2), 400) << "the room's blow strikes on the other seats only";
    EXPECT_EQ(Store::Me()->uattack_gage, 60) << "the room's gauge fills on the other seats only";
    // The skill's answer must not be mistaken for that of the joint attack, which is still waiting
    // for its own.
    EXPECT_TRUE(Room().VarothAttackManager->IsAttackOngoing());
    EXPECT_FALSE(Find("ErrorPopup")) << Ui::TextOf("ErrorPopup/Message") << " over the end";
    EXPECT_TRUE(Sent("continue_info").empty());
}

/// The blow of a skill still awaited when time ran out, told once the failure shows: one that
/// finishes the wave, or the quest.
class ABlowThatFinishesAfterTheFailureTest : public EndOfTheQuestTest,
                                             public testing::WithParamInterface<bool> {};

TEST_P(ABlowThatFinishesAfterTheFailureTest, MovesNothingOnAndOpensNothingOverIt)
{
    const bool finishesTheQuest = GetParam();
    ASSERT_NO_FATAL_FAILURE(RunOutOfTimeWithASkillAwaited());
    const JsonObject own{{"uuid", Uuid(1)},
                         {"usolo_battle_user_data_id", 1},
                         {"sp", Store::Me()->sp},
                         {"uattack_gage", 60}};
    JsonObject fact{{"id", 3},
                    {"wave", Wave()},
                    {"use_skill", own},
                    {"members", JsonArray{Member(1, 60)}},
                    {"enemies", JsonArray{Enemy(1, 0), Enemy(2, 0)}}};
    fact.Set("is_finish_wave", true);
    // The wave's mark is set in both rows and the quest's in one, because a fact that finishes the
    // quest finishes its wave too.
    fact.Set("is_finish_stage", finishesTheQuest);
    relay.Broadcast("response:skill_attack_fact", Uuid(1), JsonObject{{"attack", JsonArray{fact}}});
    Step();
    // The room's figures are still taken after the failure; only the consequences of a finished
    // wave or quest are left out.
    EXPECT_EQ(Store::Me()->uattack_gage, 60) << "the room's gauge fills on the other seats only";
    // Past the time that the wave's banner or the quest's would wait before it showed.
    EXPECT_FALSE(
        RunUntil([] { return Find("WaveClearAnim(Clone)") || Find("QuestClearAnim(Clone)"); },
                 ViewManager::WAIT_TIME_QUEST_END + 1s))
        << "a clear shows after the failure";
    EXPECT_TRUE(Sent("finalize_wave").empty()) << "the room is asked to finalise a failed quest";
    // The page left for is the one of a failed quest, even in the row where the late blow finishes
    // it.
    EXPECT_TRUE(PageLeftFor().ends_with("&result=2"));
    EXPECT_EQ(AskedOfTheServer(), std::vector<std::string>{});
    EXPECT_FALSE(Find("ErrorPopup")) << Ui::TextOf("ErrorPopup/Message") << " over the end";
}

INSTANTIATE_TEST_SUITE_P(TheWaveOrTheQuest, ABlowThatFinishesAfterTheFailureTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& row) {
                             // Replaces the default names 0 and 1 by what the blow finishes.
                             return row.param ? "the_quest" : "the_wave";
                         });

TEST_F(EndOfTheQuestTest, AFallenPlayerIsNotOfferedToRiseAgainOnceTimeHasRunOut)
{
    ASSERT_NO_FATAL_FAILURE(RunOutOfTimeDuringAJointAttack());
    // The blow that fells the player and an ally's after it, while the attack is played out.
    Assault(1, Member(1, 0, 0));
    // A second fact gives the fallen state another chance to ask for the offer, as during play a
    // fact that finds the player down could do.
    relay.Broadcast("response:skill_attack_fact", Uuid(2),
                    JsonObject{{"attack", JsonArray{Strike(2, 500)}}});
    Step();
    EXPECT_TRUE(Sent("continue_info").empty()) << "the continue is asked for after the end";
}

TEST_F(RoomTest, PoisonNeitherKillsNorRevives)
{
    Enter();
    const auto party = Store::GetModel<ActiveMembersInfo>();
    // Member 2 begins at 250 and loses 100 at the first hit. Going on like that would pass zero,
    // but poison leaves the last point, so the HP ends at 1.
    Assault(1, With(Member(2, 0, 250), "statuses", Status(1, 0.1, 60)));
    // A member already at 0 has to stay there; the floor of 1 must not lift a fallen member up
    // again.
    Assault(2, With(Member(3, 0, 0), "statuses", Status(1, 0.1, 60)));
    ASSERT_TRUE(RunUntil([&] { return party->GetMemberInfoById(2)->hp == 150; }, 4s));
    // Long enough for several more hits after the one just seen, while both statuses, given for 60
    // s, still run.
    RunFor(12s);
    EXPECT_EQ(party->GetMemberInfoById(2)->hp, 1);
    EXPECT_EQ(party->GetMemberInfoById(3)->hp, 0);
}

TEST_F(RoomTest, SpeedEffectsLastUntilTheirEnd)
{
    Enter();
    AbnormalStatusManager& statuses = *AbnormalStatusManager::Instance();
    Assault(1, With(Member(1), "statuses", Status(21, 2, 5)));
    // The skill's interval is 8 s with no status on the player, as the check after both have run
    // out shows. The first status lengthens it to 10, and the second, added while the first still
    // runs, brings it to 5.
    EXPECT_EQ(statuses.GetProcessedMySkillActionInterval(102), 10);
    Assault(2, With(Member(1), "statuses", Status(20, 4, 5)));
    EXPECT_EQ(statuses.GetProcessedMySkillActionInterval(102), 5);

    Assault(3, With(Member(1), "statuses", Status(30, 2.5, 5)));
    // Runs past the 5 s that each of the three statuses was given.
    RunFor(10s);
    EXPECT_EQ(statuses.GetProcessedMySkillActionInterval(102), 8);
    EXPECT_NEAR(Store::Me()->sp, 59, 1);

    Assault(4, With(Member(1), "statuses", Status(31, 40, 5)));
    RunFor(3s);
    // By now the SP would have fallen below zero if the drain were taken in full.
    EXPECT_EQ(Store::Me()->sp, 0) << "a drain stops at nothing";
}

TEST_F(RoomTest, TheClockTicksOnItsWholeSecondsWhateverTheFrames)
{
    Enter();
    EventTimer& timer = *EventTimer::Instance();
    std::vector<DateTime> ticks;
    // Notes the time of each tick from the clock that the client itself uses, so the distance
    // between ticks can be checked afterwards.
    timer.OnTick.Add(&timer, [&] { ticks.push_back(Timecop::Now()); });
    const auto runFor = [&](Seconds duration, Seconds frame) {
        for (Seconds run{}; run < duration; run += frame) {
            world->Step(frame);
        }
    };
    // Frames of 30 ms do not divide a second evenly, so counting whole frames per tick would drift
    // over 60 s. Exactly 60 ticks are expected.
    runFor(60s, 30ms);
    EXPECT_EQ(ticks.size(), 60U);
    const std::size_t beforeTheHitch = ticks.size();
    // Three whole seconds are at most touched by this frame, yet it makes one tick, since missed
    // ticks are not made up for.
    world->Step(2.6s);
    ASSERT_EQ(ticks.size(), beforeTheHitch + 1) << "a late frame makes one late tick";
    runFor(10s, 30ms);

    // The late tick lies off the whole seconds and is taken out. All the others, those after the
    // hitch included, have to stay on the seconds of the first.
    ticks.erase(ticks.begin() + static_cast<std::ptrdiff_t>(beforeTheHitch));
    for (const DateTime& tick : ticks) {
        const double sinceFirst = (tick - ticks.front()).count();
        // A tick can come up to one frame late, 30 ms, and 0.031 leaves a little for rounding.
        EXPECT_NEAR(sinceFirst, std::round(sinceFirst), 0.031) << "a tick drifted";
    }

    const std::size_t beforeTheClockWentBack = ticks.size();
    // Sets the time back by an hour. A timer that waited for its next moment on that clock would
    // stay silent for the hour, but two more ticks are expected within 2.1 s.
    Timecop::Travel(ServerSeconds() - 3600);
    RunFor(2.1s);
    Timecop::Return();
    EXPECT_GE(ticks.size(), beforeTheClockWentBack + 2);
}

TEST_F(RoomTest, TheBattleClockKeepsTimeWhenTheDeviceClockIsSet)
{
    Enter();
    // Turns the shown "minutes:seconds" into seconds; "2:05", for instance, gives 125.
    const auto remaining = [] {
        const std::string shown = Ui::TextOf("TimeInfo/Text");
        const std::size_t colon = shown.find(':');
        return std::stoi(shown.substr(0, colon)) * 60 + std::stoi(shown.substr(colon + 1));
    };
    // Moves the device's clock without letting any simulated time pass, as a user does in the
    // settings.
    const auto setDeviceClock = [&](Seconds by) { clock.launchMilliseconds += ToInt64(by / 1ms); };
    const int atFirst = remaining();

    // Two hours ahead is the direction in which a limit measured on the device's clock would be
    // reached at once.
    setDeviceClock(2h);
    RunFor(2s);
    EXPECT_FALSE(Room().IsReachedToTimeLimit) << "the time limit failed with the device clock";
    EXPECT_NEAR(remaining(), atFirst - 2, 1);

    // Five hours back from two ahead leaves the device three hours behind, the direction in which
    // the remaining time would grow.
    setDeviceClock(-5h);
    RunFor(2s);
    // Two runs of 2 s have passed, so 4 s are gone whatever the device shows.
    EXPECT_NEAR(remaining(), atFirst - 4, 1) << "the deadline stretched with the device clock";
}

TEST_F(RoomTest, AStoredValueIsUnescapedOnlyWhenItIsNoObjectAsItStands)
{
    Enter();
    // Sends a shared value as another seat's write; the value is text that itself holds JSON.
    const auto share = [&](std::string value) {
        relay.Broadcast("reflector_response:on_change_enemy_target", Uuid(2),
                        JsonObject{{"key", "enemy_target"}, {"value", std::move(value)}});
        Step();
    };
    // With its backslashes this is no JSON object as it stands, so it is read after unescaping, as
    // {"2":1}.
    share(R"({\"2\":1})");
    // This one is valid already. Unescaping it first would free the quotes inside the note and
    // break it.
    share(R"({"1":2,"note":"\"ok\""})");
    const auto targets = Store::GetModel<TargetEnemyInfo>();
    // `GetCount` counts by target: enemy 1 is aimed at by member 2 and enemy 2 by member 1. Both
    // counts are 1 because the second value adds to the first and does not replace it.
    EXPECT_EQ(targets->GetCount(1), 1);
    EXPECT_EQ(targets->GetCount(2), 1);
}

TEST_F(RoomTest, RejoinsOnceAfterACutAndPlaysTheWaveThatItFinds)
{
    Enter();
    Broadcast("skill_attack_fact",
              JsonObject{{"attack", JsonArray{With(Strike(1, 0), "is_finish_wave", true)}}});
    // Cuts the connection just after a wave has ended, so the steps that would close that wave are
    // still pending.
    relay.Drop();
    Step();
    EXPECT_TRUE(Find("DisconnectPopup"));

    // The room has moved on meanwhile. The pending end of the old wave must not be applied to the
    // wave found here.
    Rejoin(kWaveId + 1);
    RunFor(20s);
    EXPECT_FALSE(Find("DisconnectPopup"));
    EXPECT_FALSE(Store::IsWaveFinished());
    // `Rejoin` cleared the record, so this counts the one request of the new join. The two relay
    // addresses are the first connection and a single new one.
    EXPECT_EQ(Sent("initialize_fact").size(), 1U);
    EXPECT_EQ(relay.urls.size(), 2U);
}

TEST_F(RoomTest, TheReconnectButtonRebuildsTheScene)
{
    Enter();
    // A `Ref` turns false once its object is destroyed, so the check below proves that the scene
    // was rebuilt and not just connected again.
    const Ref<BehaviourController> first = Room();
    relay.Drop();
    Step();
    Tap("ReconnectButton");
    Rejoin();
    EXPECT_FALSE(first);
    // The rebuilt scene asks for the battle by its id, not by the arguments of the page that first
    // opened it.
    EXPECT_EQ(http.Last("usolo_api/main_view").QueryText(), "usolo_battle_data_id=7");
    EXPECT_TRUE(RunUntil([] { return Find("enemy_1") && !Find("LoadingWrapper"); }));
}

TEST_F(RoomTest, APauseLeavesTheRoomAndAResumeReturnsUnlessThePlayerGaveUp)
{
    Enter();
    world->Pause();
    // The pause itself leaves the room, without waiting for a frame.
    EXPECT_FALSE(relay.IsConnected());
    world->Resume();
    Rejoin();
    EXPECT_FALSE(Find("SuspendPopup"));

    Room().EmitResignFact();
    // After the request to give up, a reload is turned down with a message, even though the room
    // has not answered yet.
    Room().ForceReload();
    EXPECT_EQ(Ui::TextOf("ErrorPopup/Message"), "降参後は更新できません。");
    // The same pause and resume as above now leads to the failure's result page and not back into
    // the room.
    world->Pause();
    world->Resume();
    EXPECT_TRUE(PageLeftFor().ends_with("/usolo/result?usolo_battle_user_data_id=1&result=2"));
}

TEST_F(RoomTest, RelayErrorsAreSilentShownOrFollowed)
{
    Enter();
    const auto report = [&](const JsonObject& error) {
        relay.Push("cause_error", error);
        Step();
    };
    // 422 means a command that came too late, which is part of normal play and shows nothing.
    report({{"http_status_code", "422"}});
    EXPECT_FALSE(Find("ErrorPopup"));
    report({{"http_status_code", "500"}});
    EXPECT_EQ(Ui::TextOf("ErrorPopup/Message"), "エラーが発生しました。");
    // Here the user message is no text to show but the page to go to.
    report({{"error_message", "E_HTTP_REDIRECT"}, {"user_message", "mypage"}});
    EXPECT_TRUE(PageLeftFor().ends_with("/mypage"));
}

} // namespace
} // namespace SingleCampaign
