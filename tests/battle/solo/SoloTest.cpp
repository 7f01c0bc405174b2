/*
 * Plays the solo battle scene against a scripted server and checks what the player would see, hear
 * and send. A test enters the scene, changes the context that refreshes return or queues steps for
 * the next one, taps controls by name, lets scene time pass, and then reads texts, poses, sounds
 * and request counts. Context and queue are shared with the server's handler by reference, so a
 * change shows only once a later refresh has carried it. Many waits are tuned to the length of a
 * cut-in, a blow or a lock, so changing those timings in the scene can break tests that look
 * unrelated.
 */
#include "battle/common/field/Cutins.h"
#include "battle/common/screen/SkillPanel.h"
#include "battle/solo/SoloServer.h"
#include "battle/solo/field/PlayNextAnimation.h"
#include "battle/solo/field/ReSkinAnimation.h"
#include "battle/solo/field/SoloMonster.h"
#include "battle/solo/link/SoloJsonHolder.h"
#include "battle/solo/scene/SoloScene.h"
#include "battle/solo/screen/SoloBtnReceiver.h"
#include "battle/solo/screen/SoloMain.h"
#include "battle/solo/screen/SoloOmikujiManager.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Scenes.h"
#include "foundation/content/FileManager.h"
#include "foundation/platform/ReceivedParameter.h"
#include "support/Legibility.h"
#include "support/SampleContent.h"
#include "support/SceneTest.h"
#include "support/SoundLog.h"
#include "support/UiDriver.h"

#include <set>

namespace {

// Also the border between the sides in StepOf: uids from 101 up act for guild "1", lower ones for
// guild "2".
constexpr int kPlayer = 101;
// The base that the fixture completes with "status", "lhs" and "rhs". The card's cost of 30 is
// what the gauge tests count with: 100 points less 30 show as 70.
constexpr char kContext[] = R"({
  "general": {"revision": 7, "time": 1000, "time_limit": 120500},
  "deck": {"card_list": [{"card_mst_id": 1, "card_data_id": 9, "attribute": 2, "skill": {"sp": 30}}]}
})";

using Messages = std::vector<std::string>;

/// A side whose members rank as their uids do; each has `pictures` in its "user_data".
JsonObject Side(const std::vector<int>& uids, int hp = 500, const JsonObject& pictures = {})
{
    JsonObject members;
    for (const int uid : uids) {
        // The maximum is fixed at 1000, so the default 500 is a half-full gauge, and an hp of 0
        // makes every member of the side a fallen one.
        const JsonObject state{
            {"hp", hp}, {"hp_max", 1000}, {"member_rank", uid}, {"party_sequence", 1}};
        JsonObject user{{"uid", uid}, {"job_mst_id", 1}};
        for (const auto& [key, value] : pictures) {
            user.Set(key, value);
        }
        members.Set(std::to_string(uid),
                    JsonObject{{"solo_user_data", state}, {"user_data", user}});
    }
    return {{"guild", JsonObject{{"member", members}}}};
}

// Builds one step in the form a refresh's "delta" carries it, with uid and guild as text. The
// guild follows from the number alone, so an actor on neither side still gets one: 404 goes to
// guild "1". A step with an empty message opens no pop-up and so never appears in what Told
// returns.
JsonObject StepOf(int actor, const char* message, const char* type = "1", JsonArray hits = {})
{
    return {{"uid", std::to_string(actor)},
            {"guild_data_id", actor >= kPlayer ? "1" : "2"},
            {"action_type", type},
            {"message", message},
            {"attacked_user_list", std::move(hits)}};
}

/// The real scene against a server that sends `next` with its next refresh.
class SoloTest : public SceneTest {
protected:
    // The members below are already built when this body runs, so the handler may take references
    // to them. That is why tests can change them at any later time without scripting the refresh
    // again.
    SoloTest()
    {
        ServeSolo(http, context, next);
        SetPlayerHp(500);
        // Uid 1 is the boss, in "BossWrapper", and uid 2 the monster in "EnemyWrapper2".
        context.Set("rhs", Side({1, 2}));
    }

    // Changes only what the next refresh will say, not the running scene. The HP goes into both
    // the player's status and the left side's member, which must agree. The whole left side is
    // replaced, so assists or a combo set earlier are lost, and leaving out `sp` puts the points
    // back to 100.
    void SetPlayerHp(int hp, int sp = 100)
    {
        const JsonObject player{{"uid", kPlayer}, {"position", 1}, {"hp", hp},
                                {"hp_max", 1000}, {"solo_sp", sp}, {"sp_max", 200}};
        context.Set("status", JsonObject{{"player", player}});
        context.Set("lhs", Side({kPlayer}, hp));
    }

    // The scene counts as entered once its cover is gone. A failed assertion in here ends only
    // this helper and not the test that called it, so the later checks of that test may fail as
    // well.
    void Enter()
    {
        OpenBundleScene("Solo");
        ASSERT_TRUE(RunUntil([] { return !Find("OverallCover"); }, 5s));
    }

    // The handler empties `next` when it sends it, so an empty queue is the sign that a refresh
    // has taken the steps. The five frames after that let the scene act on the answer. With an
    // empty array there is nothing to wait for, and only the frames pass.
    void Deliver(JsonArray steps)
    {
        next = std::move(steps);
        ASSERT_TRUE(RunUntil([this] { return !next; }, 5s));
        Step(5);
    }

    /// The step messages that open within `time`.
    Messages Told(Seconds time)
    {
        Messages told;
        // Starting from false makes a pop-up that is already open count as the first message, so a
        // test may let part of a step play before it calls this.
        bool wasOpen = false;
        const auto note = [&] {
            const bool isOpen = bool(Find("MessagePopup"));
            // Only the change from closed to open is noted: a pop-up seen open in a hundred frames
            // gives one entry. Two messages count as two only if a frame without the pop-up lies
            // between them.
            if (!std::exchange(wasOpen, isOpen) && isOpen) {
                told.push_back(Ui::TextOf("MessageText"));
            }
            // Never satisfied on purpose, so that the whole time is watched and a message too many
            // is caught as well as a missing one.
            return false;
        };
        EXPECT_FALSE(RunUntil(note, time));
        return told;
    }

    // Opens the card list, picks the first card and confirms it. The pauses let each window open
    // before the next tap, so this returns about 0.4 seconds after the skill was started, and the
    // tests count their waits from there.
    void UseCard()
    {
        for (const char* button : {"FrontSkillBtn", "Card1/CardListener", "SkillStart"}) {
            Tap(button);
            RunFor(0.4s);
        }
    }

    // The unit must be in the scene and have an Animator, as the result of the search is used
    // unchecked.
    static std::string Pose(const char* unit) { return Find<Animator>(unit)->StateName(); }

    // Read anew by every refresh, and kept when a test enters the scene a second time.
    JsonObject context = JsonObject::Parse(kContext);
    JsonArray next;
};

// Of six steps three open a message. Types "3" and "99" carry none, and the actor 404 stands on
// neither side, so its step is passed over without holding up "c". The 25 seconds leave room for
// many empty polls, which must not play anything again.
TEST_F(SoloTest, PlaysATurnInOrderAndEachStepOnceWhileEmptyPollsGoOn)
{
    Enter();
    Deliver({StepOf(kPlayer, "a"), StepOf(kPlayer, "", "3"), StepOf(kPlayer, "", "99"),
             StepOf(2, "b"), StepOf(404, "nobody's"), StepOf(1, "c")});
    EXPECT_EQ(Told(25s), (Messages{"a", "b", "c"}));
    // The revision is the one the context gave, and the id "4&" must arrive as "4%26", or its
    // ampersand would start a new query field.
    EXPECT_EQ(http.Last("solo/refresh_fact").QueryText(),
              "revision=7&battle_num=3&solo_data_id=4%26");
}

// "playing" is under way when the second reply comes, so it stays. "replaced" still waits and
// gives way to the two new steps, rather than being played before them.
TEST_F(SoloTest, ACrossingReplyReplacesOnlyTheStepsThatWait)
{
    Enter();
    Deliver({StepOf(kPlayer, "playing"), StepOf(1, "replaced")});
    Deliver({StepOf(2, "first"), StepOf(1, "second")});
    EXPECT_EQ(Told(20s), (Messages{"playing", "first", "second"}));
}

TEST_F(SoloTest, AnEarlyAnswerToASkillWaitsForTheCutin)
{
    Enter();
    http.On("solo/skill_fact").Handle([this](const auto&) {
        next = {StepOf(kPlayer, "skill", "5", {JsonObject{{"uid", 1}, {"damage", 77}}})};
        return JsonObject::Empty();
    });
    UseCard();
    RunFor(2s);
    EXPECT_FALSE(Find("damage_score"));
    RunFor(0.7s);
    EXPECT_EQ(Ui::TextOf("r_side_damage_1/damage_score"), "77");
    EXPECT_EQ(Told(12s), Messages{"skill"});
}

// Played with no card chosen, the cut-in takes slide 1; the card's attribute 2 then gives slide 2.
// The four-second waits let one cut-in end before the next part begins.
TEST_F(SoloTest, TheCutinTakesTheSkillsAttributeAndAnUnknownHitKeepsTheLastEffect)
{
    Enter();
    SoundLog sounds;
    Find<CutinReceiver>("cutin_wrapper")->PlaySkillCutin();
    EXPECT_EQ(Pose("cutin_wrapper"), "cutin_slide_1");
    EXPECT_EQ(sounds.Count("SE_GVG_SKILL_00"), 1);
    RunFor(4s);
    UseCard();
    EXPECT_EQ(Pose("cutin_wrapper"), "cutin_slide_2");
    RunFor(4s);

    // Effect "2" sounds its own hit. Effect "9" is unknown and repeats the last one, so sound 02
    // is counted twice and its neighbours 01 and 03 not at all. A fallback to the first effect
    // would show up in that sum.
    for (const char* effect : {"2", "9"}) {
        JsonObject attack = StepOf(kPlayer, effect);
        attack.Set("attack_effect", effect);
        Deliver({attack});
        EXPECT_EQ(Told(6s), Messages{effect});
    }
    EXPECT_EQ(sounds.Count("SE_GVG_ATTACK_S_02"), 2);
    EXPECT_EQ(sounds.Count("SE_GVG_ATTACK_S_01") + sounds.Count("SE_GVG_ATTACK_S_03"), 0);
}

// One answer changes both figures, but they show at different times. The points fall from 100 to
// 70 at once, since the player has just spent them, while the HP stays at 500 until the boss's
// step has struck, so that the gauge does not give the blow away.
TEST_F(SoloTest, ASkillsCostShowsAsSoonAsItsAnswerComesWhileTheBossesBlowWaitsToLand)
{
    Enter();
    http.On("solo/skill_fact").Handle([this](const auto&) {
        SetPlayerHp(200, 70);
        next = {StepOf(kPlayer, "skill", "5", {JsonObject{{"uid", 1}, {"damage", 77}}}),
                StepOf(1, "boss", "1", {JsonObject{{"uid", kPlayer}, {"damage", 300}}})};
        return JsonObject::Empty();
    });
    ASSERT_EQ(Ui::TextOf("SpNumerator"), "100");
    UseCard();
    // The cut-in still plays.
    EXPECT_FALSE(Find("r_side_damage_1/damage_score"));
    EXPECT_EQ(Ui::TextOf("SpNumerator"), "70");
    EXPECT_EQ(Ui::TextOf("HpNumerator"), "500");
    EXPECT_EQ(Told(12s), (Messages{"skill", "boss"}));
    EXPECT_EQ(Ui::TextOf("HpNumerator"), "200");
}

// Two changes to the points overlap here. The attack's gain of 5 waits for the end of its step, so
// the gauge still says 100 when the skill is answered, and the cost takes it to 70. When the step
// ends the context's own figure appears: 105 less 30 is 75.
TEST_F(SoloTest, ASkillsCostShowsAtItsAnswerAlsoWhileAStepPlaysWhosePointsWaitForItsEnd)
{
    Enter();
    // The attack's turn brings 5 points, which show once it has played.
    SetPlayerHp(500, 105);
    Deliver({StepOf(kPlayer, "attack", "1", {JsonObject{{"uid", 1}, {"damage", 10}}})});
    ASSERT_EQ(Ui::TextOf("SpNumerator"), "100");
    http.On("solo/skill_fact").Handle([this](const auto&) {
        SetPlayerHp(500, 75);
        return JsonObject::Empty();
    });
    UseCard();
    // Guards the premise of the test: if no step were playing any more, the next line would check
    // an ordinary refresh.
    ASSERT_NE(Find<SoloJsonHolder>("JsonDataHolder")->steps.Playing(), 0U) << "the attack is over";
    EXPECT_EQ(Ui::TextOf("SpNumerator"), "70");
    EXPECT_TRUE(RunUntil([] { return Ui::TextOf("SpNumerator") == "75"; }, 8s));
}

// The newest context the scene holds is the one from before the skill, with 105 points. When the
// attack's step ends it must not be written over the 70 that already has the cost taken off. Only
// the refresh that comes after the skill may move the gauge on, to 75.
TEST_F(SoloTest, ASkillsCostStaysOffTheGaugeWhenTheStepEndsBeforeTheSkillsRefreshHasCome)
{
    Enter();
    SetPlayerHp(500, 105);
    Deliver({StepOf(kPlayer, "attack", "1", {JsonObject{{"uid", 1}, {"damage", 10}}})});
    ASSERT_EQ(Ui::TextOf("SpNumerator"), "100");
    http.On("solo/skill_fact").Handle([this](const auto&) {
        SetPlayerHp(500, 75);
        return JsonObject::Empty();
    });
    // Held after the attack's refresh has arrived and before the skill is used, so that no newer
    // context can reach the scene until the release.
    http.Hold("solo/refresh_fact");
    UseCard();
    ASSERT_NE(Find<SoloJsonHolder>("JsonDataHolder")->steps.Playing(), 0U) << "the attack is over";
    ASSERT_EQ(Ui::TextOf("SpNumerator"), "70");
    // Gathers every figure the gauge shows, frame by frame. A 105 that appeared for a single frame
    // would stay in the set and fail the comparison.
    std::set<std::string> shown;
    EXPECT_TRUE(RunUntil(
        [&] {
            shown.insert(Ui::TextOf("SpNumerator"));
            return Find<SoloJsonHolder>("JsonDataHolder")->steps.Playing() == 0;
        },
        8s));
    RunFor(0.5s);
    shown.insert(Ui::TextOf("SpNumerator"));
    http.Release("solo/refresh_fact");
    EXPECT_TRUE(RunUntil([] { return Ui::TextOf("SpNumerator") == "75"; }, 3s));
    // The context from before the skill, which the step's end would show, says 105.
    EXPECT_EQ(shown, std::set<std::string>{"70"});
}

// Here the cut-in is long over when the answer comes, so nothing is left to wait for. The steps
// are queued only just before the release, because any earlier poll would have taken them.
TEST_F(SoloTest, AnAnswerThatComesAfterTheCutinPlaysAtOnce)
{
    Enter();
    http.Hold("solo/skill_fact");
    UseCard();
    RunFor(6s);
    next = {StepOf(kPlayer, "skill", "5"), StepOf(1, "boss")};
    http.Release("solo/skill_fact");
    EXPECT_EQ(Told(9s), (Messages{"skill", "boss"}));
}

TEST_F(SoloTest, ACardStaysBlankUntilItsOwnAnswerWhenAnotherIsUsedMeanwhile)
{
    context.Set("deck", JsonObject::Parse(R"({"card_list": [
        {"card_mst_id": 1, "card_data_id": 9, "attribute": 2, "skill": {"sp": 30}},
        {"card_mst_id": 2, "card_data_id": 8, "attribute": 1, "skill": {"sp": 20}}]})"));
    Enter();
    // The cards' answers are far apart. Counted from the first tap, the first skill starts at
    // about 0.8 seconds and is answered near 8.8; the second starts at about 5.6 and is answered
    // near 21.6. The checks at about 8 and 11 seconds therefore fall before the first answer and
    // between the two.
    http.Once("solo/skill_fact").Reply("{}").After(8s);
    http.Once("solo/skill_fact").Reply("{}").After(16s);
    UseCard();
    RunFor(4s);
    for (const char* button : {"Card2/CardListener", "SkillStart"}) {
        Tap(button);
        RunFor(0.4s);
    }
    RunFor(2s);

    // The polls list a card until its own answer: no card is dealt again before it.
    for (const char* card : {"Card1/", "Card2/"}) {
        EXPECT_EQ(Ui::TextOf(std::string(card) + "CardCost"), "") << card;
        EXPECT_FALSE(Ui::IsTappable(std::string(card) + "CardListener")) << card;
    }
    // Passes the first answer but not the second. Only the card that was answered may be dealt
    // again, so a single flag for "a skill is under way" would not be enough.
    RunFor(3s);
    EXPECT_EQ(Ui::TextOf("Card1/CardCost"), "30");
    EXPECT_EQ(Ui::TextOf("Card2/CardCost"), "");
    EXPECT_TRUE(RunUntil([] { return Ui::TextOf("Card2/CardCost") == "20"; }, 12s));
    EXPECT_EQ(http.Count("solo/skill_fact"), 2);
}

// The player has 100 points and both cards cost 60. Once the first is used 40 remain, too few for
// the second, although the polls still report 100. The context keeps its 100 points after the
// answer too, so the remaining card, now first in the hand, can be used again.
TEST_F(SoloTest, WhileASkillIsUnansweredTheHandIsJudgedByThePointsItLeaves)
{
    context.Set("deck", JsonObject::Parse(R"({"card_list": [
        {"card_mst_id": 1, "card_data_id": 9, "attribute": 2, "skill": {"sp": 60}},
        {"card_mst_id": 2, "card_data_id": 8, "attribute": 1, "skill": {"sp": 60}}]})"));
    Enter();
    http.Hold("solo/skill_fact");
    UseCard();
    RunFor(5s);
    // The polls still list the card, and the points from before its cost.
    EXPECT_EQ(Ui::TextOf("Card2/CardCost"), "60");
    EXPECT_FALSE(Ui::IsTappable("Card2/CardListener"));

    context.Set("deck", JsonObject::Parse(R"({"card_list": [
        {"card_mst_id": 2, "card_data_id": 8, "attribute": 1, "skill": {"sp": 60}}]})"));
    http.Release("solo/skill_fact");
    EXPECT_TRUE(RunUntil([] { return Ui::IsTappable("Card1/CardListener"); }, 3s));
}

// The step that a refill brings for itself is not played, only what follows it. The second half
// repeats this while another step plays: the one to drop is then the first of the new steps, and
// "playing" must run to its end.
TEST_F(SoloTest, ARefillDropsItsFirstStep)
{
    context.Set("deck", JsonObject::Parse(R"({"card_list": []})"));
    Enter();
    Tap("FrontSkillBtn");
    Deliver(JsonArray::Empty());
    next = {StepOf(kPlayer, "refill"), StepOf(1, "boss")};
    Tap("CardRefill");
    EXPECT_EQ(Told(12s), Messages{"boss"});

    Deliver({StepOf(kPlayer, "playing")});
    next = {StepOf(kPlayer, "refill"), StepOf(1, "boss")};
    Tap("CardRefill");
    EXPECT_EQ(Told(17s), (Messages{"playing", "boss"}));
}

// Six members come for five places. The side is ordered by rank, here the uid, so 105 takes the
// fifth place and 106 is left out. The hit names its victim as the text "105", where other tests
// give a number, and both forms must find the member.
TEST_F(SoloTest, AssistsJoinUpToFiveAndAreStruckLikeAnybody)
{
    Enter();
    context.Set("lhs", Side({101, 102, 103, 104, 105, 106}));
    Deliver({StepOf(1, "", "1", {JsonObject{{"uid", "105"}, {"damage", 12}}})});
    EXPECT_TRUE(Find("lhs_5/105"));
    EXPECT_FALSE(Find("106"));
    RunFor(1s);
    EXPECT_EQ(Pose("105"), "knock_back");
    EXPECT_EQ(Ui::TextOf("l_side_damage_5/damage_score"), "12");
}

// The boss's step comes second, so its blow falls between 5 and 6.5 seconds. The hit carries no
// damage, which shows that the gauge takes the new HP from the context and does not work it out
// from the hit.
TEST_F(SoloTest, ThePlayersHpDropsWhenTheBlowLandsAndNoSooner)
{
    Enter();
    SetPlayerHp(200);
    Deliver({StepOf(kPlayer, ""), StepOf(1, "", "1", {JsonObject{{"uid", kPlayer}}})});
    RunFor(5s);
    EXPECT_EQ(Ui::TextOf("HpNumerator"), "500");
    RunFor(1.5s);
    EXPECT_EQ(Ui::TextOf("HpNumerator"), "200");
}

// The end that is asked for belongs to the step playing at the time of the call. Asked for during
// "a" and due six seconds later, it finds "b" playing and does nothing. In the second half "d"
// still plays when its second is up, so it ends and the waiting HP of 200 shows.
TEST_F(SoloTest, AStepEndedFromOutsideEndsOnlyIfItStillPlays)
{
    Enter();
    Deliver({StepOf(kPlayer, "a"), StepOf(1, "b"), StepOf(1, "c")});
    SoloActionSpliter& soldier = *Find<SoloActionSpliter>("101");
    // Due while "b" plays, which it must leave alone.
    soldier.callSpliceDelta(6s);
    EXPECT_EQ(Told(20s), (Messages{"a", "b", "c"}));

    SetPlayerHp(200);
    Deliver({StepOf(1, "d")});
    soldier.callSpliceDelta(1s);
    EXPECT_EQ(Ui::TextOf("HpNumerator"), "500");
    RunFor(1.2s);
    EXPECT_EQ(Ui::TextOf("HpNumerator"), "200");
}

// The figures are brought up to date without ending the step. "d" is half a second in at the call,
// and both it and "e" must still be told.
TEST_F(SoloTest, AfterCareShowsThePlayersFiguresWhileTheStepPlaysOn)
{
    Enter();
    SetPlayerHp(200);
    Deliver({StepOf(1, "d"), StepOf(1, "e")});
    RunFor(0.5s);
    EXPECT_EQ(Ui::TextOf("HpNumerator"), "500");
    Find<SoloActionSpliter>("BossWrapper")->afterCare();
    Step();
    EXPECT_EQ(Ui::TextOf("HpNumerator"), "200");
    EXPECT_EQ(Told(12s), (Messages{"d", "e"}));
}

// The counts come in the order 3, 0, 2: the 0 must leave the "3" standing, and the 2 shows that
// the counter has not merely stopped.
TEST_F(SoloTest, AComboOfNoneLeavesTheCounterAsItWas)
{
    Enter();
    for (const auto& [count, shown] : {std::pair{3, "3"}, {0, "3"}, {2, "2"}}) {
        const JsonObject combo{{"attack", JsonObject{{"count", count}, {"active", false}}}};
        JsonObject side = Side({kPlayer});
        side.Set("combo", combo);
        context.Set("lhs", side);
        // The new combo reaches the scene only with a refresh, so each round waits until one more
        // has been asked for before it reads the counter.
        const int polls = http.Count("solo/refresh_fact");
        ASSERT_TRUE(RunUntil([&] { return http.Count("solo/refresh_fact") > polls; }, 3s));
        Step(2);
        EXPECT_EQ(Ui::TextOf("ComboLeftCount"), shown) << count;
    }
}

TEST_F(SoloTest, TheTapGuardTheDeadStateAndTheScreensTimerKeepToTheirParts)
{
    Enter();
    SoloMain& main = *Find<SoloMain>("GameManager");
    EXPECT_FALSE(Find("tapGuard"));
    main.EnableTapGuard();
    EXPECT_FALSE(Ui::Hold("FrontAttackBtn", 0s, [this] { Step(); }));
    main.DisableTapGuard();
    Tap("FrontAttackBtn");
    RunFor(0.2s);
    // Exactly one request proves both halves: the press under the guard sent nothing, and the tap
    // after its removal went through.
    EXPECT_EQ(http.Count("solo/attack_fact"), 1);

    main.initDeadMode();
    EXPECT_TRUE(Find("DeadPac"));
    EXPECT_TRUE(Find("DeadUIWrapper"));
    EXPECT_TRUE(main.IsDeadMode && !main.IsNormalMode);
    main.toNormalMode();
    EXPECT_FALSE(Find("DeadPac"));
    EXPECT_TRUE(main.IsNormalMode && !main.IsDeadMode);

    // The clock counts in the server's time; the screen's own timer must not write over it.
    Find<SoloBtnReceiver>("UIManager")->StartTimer();
    EXPECT_FALSE(RunUntil([] { return Ui::TextOf("BattleTimer") == "0:00"; }, 2.5s));
    // The context's time and limit, 1000 and 120500, are 119.5 seconds apart if read as
    // milliseconds, and about 2.5 seconds later that leaves 1:57. The refreshes in between repeat
    // the same time and must not set the clock back.
    EXPECT_EQ(Ui::TextOf("BattleTimer"), "1:57");
}

TEST_F(SoloTest, TheClockTicksOnUnderTheEnding)
{
    Enter();
    RunFor(2.5s);
    context.Set("is_lose", true);
    RunFor(1.5s);
    ASSERT_TRUE(Find("solo_lose_anim"));
    const std::string shown = Ui::TextOf("BattleTimer");
    RunFor(1s);
    EXPECT_NE(Ui::TextOf("BattleTimer"), shown);
}

// The recovery's own answer is empty, so the new HP of 300 has to come from the context and is set
// before the tap. The player then stands up again and the attack button is back in its place.
TEST_F(SoloTest, AFallenPlayerIsOfferedRecovery)
{
    Enter();
    SetPlayerHp(0);
    RunFor(2s);
    EXPECT_EQ(Pose("101"), "knock_out");
    SetPlayerHp(300);
    Tap("HpRefillBtn");
    RunFor(0.5s);
    EXPECT_EQ(http.Count("solo/recovery_fact"), 1);
    EXPECT_EQ(Pose("101"), "idle");
    EXPECT_TRUE(Find("FrontAttackBtn"));
}

TEST_F(SoloTest, ARecoveryARetreatAndADrawEachGoOnceUntilAnswered)
{
    struct Command {
        std::vector<const char*> taps;
        const char* path;
    };
    // Each list tries its command again while the first answer is held. The retreat's list ends
    // with the close button, so that its question does not stay open over the commands that
    // follow.
    const Command commands[] = {
        {{"HpRefillBtn", "HpRefillBtn", "HpRefillBtn", "HpRefillBtn", "HpRefillBtn"},
         "solo/recovery_fact"},
        {{"RetreatBtn", "RetreatConfirmBtn", "RetreatBtn", "RetreatConfirmBtn", "RetreatCloseBtn"},
         "solo/surrender_fact"},
        {{"SpRecoverOpenBtn", "SpRecoverBtn", "SpRecoverOpenBtn", "SpRecoverBtn"},
         "solo/solo_fortune_fact"},
    };
    Enter();
    SetPlayerHp(0);
    RunFor(2s);
    for (const auto& [taps, path] : commands) {
        http.Hold(path);
        for (const char* tap : taps) {
            // A lock may show as a button that is off or gone, so such taps are left out. What
            // counts is the number of requests, which must be one however the lock looks.
            if (Ui::IsTappable(tap)) {
                Tap(tap);
            }
            RunFor(0.2s);
        }
        EXPECT_EQ(http.Count(path), 1) << path;
        http.Release(path);
        RunFor(1s);
    }
    // The HP is still 0, so recovery is offered again and must not have stayed locked after its
    // answer.
    EXPECT_TRUE(Ui::IsTappable("HpRefillBtn"));
}

// The question may be opened again while the first retreat is unanswered, but its confirm button
// is off. The answer has to switch on the button of the open window as well, without the player
// closing and opening it, and the second tap then sends a second request.
TEST_F(SoloTest, TheRetreatQuestionOpenedWhileARetreatIsAwaitedGoesLiveWithItsAnswer)
{
    Enter();
    http.Hold("solo/surrender_fact");
    for (const char* tap : {"RetreatBtn", "RetreatConfirmBtn", "RetreatBtn"}) {
        Tap(tap);
        RunFor(0.2s);
    }
    ASSERT_TRUE(Find("RetreatPopUp"));
    ASSERT_FALSE(Ui::IsTappable("RetreatConfirmBtn"));
    http.Release("solo/surrender_fact");
    RunFor(1s);
    EXPECT_TRUE(Ui::IsTappable("RetreatConfirmBtn"));
    Tap("RetreatConfirmBtn");
    RunFor(0.5s);
    EXPECT_EQ(http.Count("solo/surrender_fact"), 2);
}

TEST_F(SoloTest, TheLogWindowIsNamedAsTheButtonThatOpensItAndNotAsTheStatusPlate)
{
    Enter();
    Tap("BattleLogBtn");
    RunFor(0.6s);
    // Compared with the texts on the screen and not with fixed words, so the wording may change as
    // long as the button and its window change together.
    const std::string title = Ui::TextOf("LogPanel/Title");
    EXPECT_EQ(title, Ui::TextOf("BattleLogBtn/Text"));
    EXPECT_NE(title, Ui::TextOf("StatusTouchScreen/Sign/Text"));
}

// Closing the pop-up must give each button back the state it had of its own and not simply switch
// all of them on. The attack is still locked from its tap, so it alone stays off, and it comes
// back within three seconds. Both ways of closing, by refusing and by confirming, are tried.
TEST_F(SoloTest, BehindTheRetreatPopupTheScreenIsVeiledAndItsButtonsLookOffUntilItCloses)
{
    const char* const behind[] = {"HomeButton", "BattleLogBtn",   "SpRecoverOpenBtn", "RetreatBtn",
                                  "ReloadBtn",  "FrontAttackBtn", "FrontSkillBtn"};
    const auto looksOff = [](const char* name) {
        return Find<Image>(name)->feedback == Feedback::Disabled;
    };
    Enter();
    for (const char* close : {"RetreatCloseBtn", "RetreatConfirmBtn"}) {
        // The attack's lock, which outlasts the pop-up.
        Tap("FrontAttackBtn");
        Tap("RetreatBtn");
        Step(2);
        EXPECT_TRUE(Find("GreyOutObject")) << close;
        for (const char* name : behind) {
            EXPECT_FALSE(Ui::IsTappable(name)) << name;
            EXPECT_TRUE(looksOff(name)) << name;
        }
        Tap(close);
        Step(2);
        EXPECT_FALSE(Find("GreyOutObject")) << close;
        for (const char* name : behind) {
            const bool isLocked = std::string_view(name) == "FrontAttackBtn";
            EXPECT_EQ(Ui::IsTappable(name), !isLocked) << name << " after " << close;
            EXPECT_EQ(looksOff(name), isLocked) << name << " after " << close;
        }
        RunFor(3s);
        EXPECT_TRUE(Ui::IsTappable("FrontAttackBtn")) << close;
    }
}

// The skill is sent, its list closed and the retreat opened, all before the refusal arrives.
// Refusal and fall each run clean-up meant for other windows, and neither may lift the veil of the
// one that is open. The recovery button appears only under the veil, so it must start switched off
// and go live when the pop-up closes.
TEST_F(SoloTest, TheRetreatPopupKeepsItsVeilAndTheRecoveryOffThroughARefusalAndAFall)
{
    const auto looksOff = [](const char* name) {
        return Find<Image>(name)->feedback == Feedback::Disabled;
    };
    Enter();
    http.On("solo/skill_fact").Reply(R"({"error": "SPが足りません"})");
    http.Hold("solo/skill_fact");
    UseCard();
    Tap("SkillListCloseBtn");
    RunFor(0.5s);
    Tap("RetreatBtn");
    Step(2);
    // Both close the skill's pop-up, which is not open, and so give back what it veiled.
    http.Release("solo/skill_fact");
    RunFor(0.5s);
    // The refusal's own pop-up, if it shows, is closed first, so that the checks below concern
    // only the retreat's veil.
    if (Find("ErrorPopup")) {
        Tap("ErrorClose");
        Step(2);
    }
    EXPECT_TRUE(Find("RetreatPopUp"));
    EXPECT_TRUE(Find("GreyOutObject")) << "after the refusal";
    SetPlayerHp(0);
    ASSERT_TRUE(RunUntil([] { return bool(Find("HpRefillBtn")); }, 3s));
    Step(2);
    EXPECT_TRUE(Find("GreyOutObject")) << "after the fall";
    EXPECT_TRUE(looksOff("HpRefillBtn"));
    EXPECT_FALSE(Ui::IsTappable("HpRefillBtn"));

    Tap("RetreatCloseBtn");
    Step(2);
    EXPECT_FALSE(Find("GreyOutObject"));
    EXPECT_FALSE(looksOff("HpRefillBtn"));
    EXPECT_TRUE(Ui::IsTappable("HpRefillBtn"));
}

// The message and the turn come with the same refresh. The message must show within 1.5 seconds,
// while "a" is still being told, and neither step may be lost or cut short by it.
TEST_F(SoloTest, TheRageMessageLeavesAPlayingTurnAlone)
{
    Enter();
    context.Set("is_incensed", true);
    Deliver({StepOf(kPlayer, "a"), StepOf(1, "b")});
    RunFor(1.5s);
    EXPECT_TRUE(Find("RageMessage"));
    EXPECT_EQ(Told(12s), (Messages{"a", "b"}));
}

TEST_F(SoloTest, AWinOpensTheDoorThatThePageNamedAndLeaves)
{
    // Stored before the scene opens. The status "1" leads to the gold door and its box.
    Lumbra::ReceivedParameter::Store({{"door_status", "1"}});
    Enter();
    Deliver({StepOf(kPlayer, "", "1", {JsonObject{{"uid", 1}, {"is_kill", true}}})});
    RunFor(2s);
    EXPECT_EQ(Pose("BossWrapper"), "boss_death");
    EXPECT_TRUE(Find("SkipBtn"));

    context.Set("is_win", true);
    RunFor(3s);
    EXPECT_EQ(Pose("tobira_gold"), "open");
    EXPECT_TRUE(Find("goldenBox"));
    RunFor(2s);
    // "Webview" is registered as an empty scene by ServeSolo, so leaving the battle has somewhere
    // to go.
    EXPECT_EQ(Scenes::Current(), "Webview");
}

TEST_F(SoloTest, TheEndClosesAnErrorAndNoLaterRefusalShowsOverIt)
{
    Enter();
    http.On("solo/attack_fact").Reply(R"({"error": "勝負はつきました。"})");
    Tap("FrontAttackBtn");
    RunFor(0.5s);
    EXPECT_TRUE(Find("ErrorPopup"));
    context.Set("is_win", true);
    RunFor(1.5s);
    EXPECT_FALSE(Find("ErrorPopup"));
    EXPECT_TRUE(Find("winHako"));

    // Called directly and not through the button, which takes no tap after the end. The server
    // still refuses the attack, and that late error must not open over the victory.
    Find<SoloJsonHolder>("JsonDataHolder")->AttackActionReceiver();
    RunFor(0.5s);
    EXPECT_FALSE(Find("ErrorPopup"));
}

TEST_F(SoloTest, TheWinStopsTheWheelOfAReloadThatItDrops)
{
    Enter();
    http.Hold("solo/refresh_fact");
    Tap("ReloadBtn");
    Step();
    ASSERT_TRUE(Find("LoadingIcon"));
    context.Set("is_win", true);
    // The polls go on; the reload stays unanswered.
    const auto pollsOnly = [this] {
        http.ReleaseIf(
            [](const FakeHttp::Request& request) { return request.Query("after_action").empty(); });
        return bool(Find("winHako"));
    };
    ASSERT_TRUE(RunUntil(pollsOnly, 10s));
    EXPECT_FALSE(Find("LoadingIcon")) << "the wheel turned over the victory";
}

// Closing an error pop-up has a sound. The end closes one as a matter of course, and with none
// open that must stay silent.
TEST_F(SoloTest, TheEndSoundsNoCloseForAnErrorThatIsNotShown)
{
    Enter();
    SoundLog sounds;
    context.Set("is_lose", true);
    RunFor(1.5s);
    ASSERT_TRUE(Find("solo_lose_anim"));
    EXPECT_FALSE(sounds.Played("SE_POPUP_01"));
}

TEST_F(SoloTest, FromTheEndOnNoCommandTakesATapHoweverLateItsLockEnds)
{
    context.Set("deck", JsonObject::Parse(R"({"card_list": []})"));
    Enter();
    Tap("FrontSkillBtn");
    // Its guard lets it go a second later, after the end.
    Tap("CardRefill");
    context.Set("is_win", true);
    RunFor(1.5s);

    const SoloBtnReceiver& screen = *Find<SoloBtnReceiver>("UIManager");
    // A copy, as the list is extended below with the buttons that the screen keeps elsewhere.
    std::vector<Ref<Button>> commands = screen.battleButtons;
    for (const CommandBtnObj& group : {screen.attackGroups[0], screen.skillGroups[0]}) {
        commands.push_back(group.btn);
    }
    commands.push_back(screen.SkillStartBtnGroup.btn);
    commands.push_back(screen.skillPanel->CardRefill);
    for (const Ref<Button>& command : commands) {
        // Asks the button's own state. Many of these are hidden or in closed windows by now, and a
        // test by tapping would pass for that reason alone.
        EXPECT_FALSE(command->IsInteractable()) << command->GetObject().Name();
    }
    EXPECT_FALSE(Find("CList"));
    for (const char* exit : {"ReloadBtn", "HomeButton", "SkipBtn"}) {
        EXPECT_TRUE(Ui::IsTappable(exit)) << exit;
    }
}

/// A pop-up that is open when the boss falls, and a button in it with what that asks for.
struct OpenWindow {
    const char* opener;
    const char* window;
    const char* button;
    // A path or a pattern, as the log's request ends in a wildcard.
    const char* request;
};

// Gives each window a test of its own, with a new scene and context, since the end of a battle
// cannot be undone.
class SoloWindowsAtTheEnd : public SoloTest, public testing::WithParamInterface<OpenWindow> {};

TEST_P(SoloWindowsAtTheEnd, CloseAndTakeNoTapThatWouldAskTheServer)
{
    const OpenWindow& open = GetParam();
    Enter();
    Tap(open.opener);
    RunFor(0.5s);
    Deliver({StepOf(kPlayer, "", "1", {JsonObject{{"uid", 1}, {"is_kill", true}}})});
    // The place is noted while the window is still open, because after the end the button can no
    // longer be found by name. The later tap goes to the same point and would reach a window that
    // had only become invisible.
    const std::optional<Vec2> button = Ui::Reach(open.button);
    ASSERT_TRUE(button);
    context.Set("is_win", true);
    RunFor(1.5s);
    ASSERT_TRUE(Find("winHako"));

    EXPECT_FALSE(Find(open.window));
    // Counted after the end and compared with itself, as opening the log has already sent its
    // request and a fixed number would not fit all three windows.
    const int asked = http.Count(open.request);
    Ui::TapAt(*button, [this] { Step(); });
    RunFor(0.5s);
    EXPECT_EQ(http.Count(open.request), asked);
}

INSTANTIATE_TEST_SUITE_P(Solo, SoloWindowsAtTheEnd,
                         testing::Values(OpenWindow{"SpRecoverOpenBtn", "SpRecoverPopup",
                                                    "SpRecoverBtn", "solo/solo_fortune_fact"},
                                         OpenWindow{"RetreatBtn", "RetreatPopUp",
                                                    "RetreatConfirmBtn", "solo/surrender_fact"},
                                         OpenWindow{"BattleLogBtn", "LogPanel", "LogCloseBtn",
                                                    "solo/battle_history/*"}));

// The log's text has arrived but its icon is held, so exactly one request is open when the win
// comes. It must be cancelled and not merely ignored when it is answered.
TEST_F(SoloTest, AMembersIconThatTheLogStillAwaitsIsDroppedAtTheEnd)
{
    http.On("solo/battle_history/*").Reply(R"({"data": [{"act_time": "2026-12-31 10:00:00",
        "uid": 7, "readable_text": "甲の攻撃", "img": "/img/card/icon/9.jpg"}]})");
    http.Hold("img/card/icon/*");
    Enter();
    Tap("BattleLogBtn");
    RunFor(0.5s);
    ASSERT_EQ(http.HeldRequests().size(), 1U);
    context.Set("is_win", true);
    ASSERT_TRUE(RunUntil([] { return bool(Find("winHako")); }, 5s));
    EXPECT_EQ(http.Cancelled("img/card/icon/*"), 1) << "the log's icon was still on its way";
}

// Equal margins on the left of the skill button and the right of the attack button mean that the
// pair is centred. When the way to the result joins the row the pair moves left, to less than half
// its former margin, and the two neighbours must not touch.
TEST_F(SoloTest, TheCommandsStandInTheMiddleOfTheirRowUntilTheWayToTheResultStandsBeside)
{
    Enter();
    const auto margins = [] {
        const Rect row = Ui::AreaOf(*Find("MiddleBtns"));
        const Rect skill = Ui::AreaOf(*Find("FrontSkillBtn"));
        const Rect attack = Ui::AreaOf(*Find("FrontAttackBtn"));
        return std::pair{skill.x - row.x, row.Max().x - attack.Max().x};
    };
    const auto [left, right] = margins();
    EXPECT_NEAR(left, right, 0.01);

    context.Set("is_lose", true);
    RunFor(1.5s);
    ASSERT_TRUE(Find("SkipBtn"));
    EXPECT_LT(margins().first, left / 2);
    EXPECT_TRUE(Ui::AreApart(*Find("FrontAttackBtn"), *Find("SkipBtn"), 0.02));
}

// A fallen player has the recovery where the commands were. At the end it goes and the commands
// return to fill the row, but switched off.
TEST_F(SoloTest, AtTheEndAFallenPlayersRecoveryGivesWayToTheRowBesideTheWayToTheResult)
{
    Enter();
    SetPlayerHp(0);
    RunFor(2s);
    ASSERT_TRUE(Find("HpRefill"));
    context.Set("is_lose", true);
    RunFor(1.5s);

    EXPECT_FALSE(Find("HpRefill"));
    ASSERT_TRUE(Find("SkipBtn"));
    for (const char* name : {"FrontAttackBtn", "FrontSkillBtn"}) {
        const Ref<Object> command = Find(name);
        ASSERT_TRUE(command) << name;
        EXPECT_FALSE(Ui::IsTappable(*command)) << name;
        EXPECT_TRUE(Ui::AreApart(*Find("SkipBtn"), *command, 0.02)) << name;
    }
}

// An HP of 0 in a refresh lets the boss fall just as a blow would, but gives no way out yet. That
// comes only with the win.
TEST_F(SoloTest, OnlyTheKillingBlowOffersTheWayToTheResultBeforeTheWin)
{
    Enter();
    context.Set("rhs", Side({1, 2}, 0));
    RunFor(2s);
    ASSERT_EQ(Pose("BossWrapper"), "boss_death");
    EXPECT_FALSE(Find("SkipBtn"));

    context.Set("is_win", true);
    RunFor(2s);
    EXPECT_TRUE(Ui::IsTappable("SkipBtn"));
}

// The context never says "is_win" here, so everything that closes does so because of the blow
// alone. Each round enters the scene anew and is named in failures by its last tap.
TEST_F(SoloTest, TheKillingBlowTakesTheCommandsAndTheirWindowsAwayAsItGivesTheWayToTheResult)
{
    // With no window open, the retreat's question open over its veil, the card list, which the
    // way to the result would stand beside, and a card's question over its veil.
    const std::vector<std::vector<const char*>> windows = {
        {}, {"RetreatBtn"}, {"FrontSkillBtn"}, {"FrontSkillBtn", "Card1/CardListener"}};
    for (const std::vector<const char*>& taps : windows) {
        const std::string opener = taps.empty() ? "" : taps.back();
        Enter();
        for (const char* tap : taps) {
            Tap(tap);
            RunFor(0.5s);
        }
        // The win is told by a later poll.
        Deliver({StepOf(2, "", "1", {JsonObject{{"uid", 1}, {"is_kill", true}}})});
        ASSERT_TRUE(RunUntil([] { return Ui::IsTappable("SkipBtn"); }, 5s)) << opener;
        EXPECT_FALSE(Find("RetreatPopUp")) << opener;
        EXPECT_FALSE(Find("CList")) << opener;
        EXPECT_FALSE(Find("SkillPopUp")) << opener;
        EXPECT_FALSE(Find("GreyOutObject")) << opener;
        for (const char* command : {"FrontAttackBtn", "FrontSkillBtn", "RetreatBtn",
                                    "SpRecoverOpenBtn", "BattleLogBtn"}) {
            EXPECT_FALSE(Ui::IsTappable(command)) << command << " after " << opener;
        }
    }
}

// A refresh and a blow lead to the same death pose but by different paths. Only the blow sets
// `boss_dead` and hides the status; the next test checks that side.
TEST_F(SoloTest, ABossThatARefreshFindsFallenKeepsItsStatusAndOnlyTheBlowMarksItForDeath)
{
    Enter();
    SoloMonster& boss = *Find<SoloMonster>("BossWrapper");
    context.Set("rhs", Side({1, 2}, 0));
    RunFor(2s);
    ASSERT_EQ(Pose("BossWrapper"), "boss_death");
    EXPECT_TRUE(boss.Status->IsActive());
    EXPECT_FALSE(Find<PlayNextAnimation>("BossWrapper")->boss_dead);
}

TEST_F(SoloTest, TheKillingBlowHidesTheBossStatusAndMarksItForDeath)
{
    Enter();
    SoloMonster& boss = *Find<SoloMonster>("BossWrapper");
    Deliver({StepOf(kPlayer, "", "1", {JsonObject{{"uid", 1}, {"is_kill", true}}})});
    ASSERT_TRUE(RunUntil([] { return Pose("BossWrapper") == "boss_death"; }, 5s));
    EXPECT_FALSE(boss.Status->IsActive());
    EXPECT_TRUE(Find<PlayNextAnimation>("BossWrapper")->boss_dead);
}

// The context still gives the boss 500 HP, so the win itself has to bring it down.
TEST_F(SoloTest, AWinFellsABossThatNoBlowHasKilled)
{
    Enter();
    context.Set("is_win", true);
    RunFor(2s);
    EXPECT_EQ(Pose("BossWrapper"), "boss_death");
}

TEST_F(SoloTest, TheBossFollowsItsClipsToDamageDeathAndALungeStepByStep)
{
    Enter();
    PlayNextAnimation& boss = *Find<PlayNextAnimation>("BossWrapper");
    Animator& clips = *Find<Animator>("BossWrapper");
    const double rest = boss.GetObject().Position().x;
    // Starts the move once for each step and leaves it time to finish. The result is the distance
    // from the resting place, not the way covered by this call.
    const auto lunge = [&](int steps) {
        for (int step = 0; step < steps; ++step) {
            boss.Start(boss.bossAttackMove());
            RunFor(0.12s);
        }
        return boss.GetObject().Position().x - rest;
    };

    // Without kAttack as its start value the move does nothing. Setting the value starts the clip
    // but does not shift the boss; only the calls of bossAttackMove do that.
    EXPECT_DOUBLE_EQ(lunge(1), 0);
    boss.start_value = PlayNextAnimation::kAttack;
    RunFor(0.5s);
    EXPECT_EQ(clips.Parameter("is_attack"), 1);
    EXPECT_DOUBLE_EQ(boss.GetObject().Position().x, rest);
    // Fifteen steps carry the boss 0.3 forward, 0.02 for each on average, and fifteen more bring
    // it back. The attack is still on after those thirty; the step after them ends it and returns
    // the start value to idle.
    EXPECT_NEAR(lunge(15), 0.3, 1e-6);
    EXPECT_NEAR(lunge(15), 0, 1e-6);
    EXPECT_EQ(boss.start_value, PlayNextAnimation::kAttack);
    EXPECT_NEAR(lunge(1), 0, 1e-6);
    EXPECT_EQ(boss.start_value, PlayNextAnimation::kIdle);
    EXPECT_EQ(clips.Parameter("is_attack"), 0);

    boss.Start(boss.goToIdle(PlayNextAnimation::kDamaged));
    EXPECT_EQ(Pose("BossWrapper"), "EmptyDummy");
    RunFor(1.1s);
    EXPECT_EQ(Pose("BossWrapper"), "boss_idle");

    boss.start_value = PlayNextAnimation::kDamaged;
    Step();
    EXPECT_EQ(Pose("BossWrapper"), "boss_damaged");
    // The same start value leads to the death clip instead of the damage clip once the boss is
    // marked dead. Either way the value is used up and returns to idle.
    boss.boss_dead = true;
    boss.start_value = PlayNextAnimation::kDamaged;
    Step();
    EXPECT_EQ(Pose("BossWrapper"), "boss_death");
    EXPECT_EQ(boss.start_value, PlayNextAnimation::kIdle);
    EXPECT_FALSE(Find("Boss_effect"));
}

// Values that an enemy does not follow are left standing, not cleared, while damage is played
// within a frame and then set back to idle.
TEST_F(SoloTest, AnEnemyFollowsOnlyItsDamage)
{
    Enter();
    PlayNextEnemyAnimation& enemy = *Find<PlayNextEnemyAnimation>("EnemyWrapper2");
    for (const int value : {PlayNextEnemyAnimation::kAttack, PlayNextEnemyAnimation::kDeath}) {
        enemy.start_value = value;
        Step();
        EXPECT_EQ(Pose("EnemyWrapper2"), "idle") << value;
        EXPECT_EQ(enemy.start_value, value);
    }
    enemy.start_value = PlayNextEnemyAnimation::kDamaged;
    Step();
    EXPECT_EQ(Pose("EnemyWrapper2"), "enemy_damaged");
    EXPECT_EQ(enemy.start_value, PlayNextEnemyAnimation::kIdle);
}

/// How the boss and the other monsters are cut from their files.
constexpr char kMonsterCuts[] = R"([{
        "boss": {"rect": {"x": 10, "y": 20}, "pivot": {"x": 0.5, "y": 0}, "width": 300, "height": 400},
        "boss_red": {"rect": {"x": 0, "y": 0}, "pivot": {"x": 0.5, "y": 0.5}, "width": 512, "height": 512},
        "enemy": {"rect": {"x": 0, "y": 0}, "pivot": {"x": 0.5, "y": 0.5}, "width": 128, "height": 64},
        "enemy_red": {"rect": {"x": 0, "y": 0}, "pivot": {"x": 0.5, "y": 0.5}, "width": 64, "height": 64}
    }])";

// Both monsters name the same two files but take different cuts from them. After the files are
// gone a second battle still shows the boss with the very same sprites, while the other monster
// has none, which proves that only the boss's are kept between battles.
TEST_F(SoloTest, MonstersAreCutFromTheirFilesAndOnlyTheBossIsKept)
{
    using Orvell::FileManager::FileManager;
    const std::vector<std::string> files{"client_files/hunt/boss.png", "client_files/hunt/red.png"};
    for (const std::string& file : files) {
        ASSERT_TRUE(FileManager::WriteBinary(FileManager::GetPersistentDataPath(file),
                                             SampleContent::PlainPng(512, 512)));
    }
    http.On("js/util/enemy_rect.json").Reply(kMonsterCuts);
    context.Set("rhs", Side({1, 2}, 500,
                            {{"client_enemy_img", files[0]}, {"client_enemy_red_img", files[1]}}));
    const auto sprites = [](const char* unit) {
        const ReSkinAnimation& skin = *Find<ReSkinAnimation>(unit);
        return std::pair{skin.body->GetSprite(), skin.flash->GetSprite()};
    };

    Enter();
    const auto [boss, bossRed] = sprites("BossWrapper");
    ASSERT_TRUE(boss && bossRed);
    EXPECT_EQ(boss->rect, Rect(10, 20, 300, 400));
    // A cut's size in the scene is its share of the 512-pixel file: 300 / 512 is about 0.586, and
    // 400 / 512 about 0.781.
    EXPECT_NEAR(boss->Bounds().width, 0.586, 1e-3);
    EXPECT_NEAR(boss->Bounds().height, 0.781, 1e-3);
    EXPECT_EQ(boss->pivot, (Vec2{0.5, 0}));
    const auto [enemy, enemyRed] = sprites("EnemyWrapper2");
    ASSERT_TRUE(enemy && enemyRed);
    EXPECT_NE(enemy, boss);
    EXPECT_EQ(enemy->rect, Rect(0, 0, 128, 64));

    // The next battle against that boss, with its files gone.
    for (const std::string& file : files) {
        ASSERT_TRUE(FileManager::DeleteFile(FileManager::GetPersistentDataPath(file)));
    }
    Enter();
    EXPECT_EQ(sprites("BossWrapper"), (std::pair{boss, bossRed}));
    EXPECT_EQ(Pose("BossWrapper"), "appear");
    EXPECT_EQ(sprites("EnemyWrapper2"), (std::pair<SpritePtr, SpritePtr>{}));
}

TEST_F(SoloTest, TornMonsterAndBackgroundFilesAreFetchedAgainAndThenShown)
{
    using Orvell::FileManager::FileManager;
    const std::vector<std::string> files{"client_files/hunt/boss.png", "client_files/hunt/red.png",
                                         "client_files/bg/solo_field.png"};
    for (const std::string& file : files) {
        // Only the first 45 bytes are written, so each file exists but cannot be read as a
        // picture. The server has the whole one under the same path.
        ASSERT_TRUE(FileManager::WriteBinary(FileManager::GetPersistentDataPath(file),
                                             SampleContent::PlainPng(512, 512).substr(0, 45)));
        http.On(file).Reply(SampleContent::PlainPng(512, 512));
    }
    http.On("js/util/enemy_rect.json").Reply(kMonsterCuts);
    context.Set("rhs", Side({1, 2}, 500,
                            {{"client_enemy_img", files[0]}, {"client_enemy_red_img", files[1]}}));
    http.On("solo/get_main_view_json_params")
        .Reply(JsonObject{{"result", JsonObject{{"battle_num", "3"},
                                                {"solo_data_id", "4"},
                                                {"background_file", files[2]}}}});

    Enter();
    for (const std::string& file : files) {
        // The damage is reported once for each file, and the test expects those errors and takes
        // them.
        EXPECT_TRUE(TakeError(file + " is damaged"));
    }
    const auto isShown = [&](const char* unit) {
        const ReSkinAnimation& skin = *Find<ReSkinAnimation>(unit);
        return skin.body->GetSprite() && skin.flash->GetSprite();
    };
    ASSERT_TRUE(RunUntil([&] {
        return isShown("BossWrapper") && isShown("EnemyWrapper2") &&
               Find("bg_1")->Get<Drawable>()->GetSprite();
    }));
    for (const std::string& file : files) {
        // Two monsters share the first two files, yet each file may be fetched only once.
        EXPECT_EQ(http.Count(file), 1) << file;
    }
}

// With 200 of 200 points a draw would bring nothing, so it is locked though two are left. The
// label is greyed by its own colour and has no feedback of its own, while the button's face takes
// the disabled look; the text must stay readable on it.
TEST_F(SoloTest, WithFullPointsTheFortuneDrawIsLockedAndItsLabelGreyOnItsGreyFace)
{
    Enter();
    SoloOmikujiManager& fortunes = *Find<SoloOmikujiManager>("UIManager");
    Tap("SpRecoverOpenBtn");
    RunFor(0.5s);
    const Label& label = *Find<Label>("SpRecoverBtn/Text");
    fortunes.OmikujiCount({{"solo_fortune_num", 2}, {"solo_sp", 200}, {"solo_sp_max", 200}});
    EXPECT_FALSE(Ui::IsTappable("SpRecoverBtn"));
    EXPECT_EQ(label.color, Color::Grey(0.5));
    EXPECT_EQ(label.feedback, Feedback::None);
    EXPECT_EQ(Find<Image>("SpRecoverBtn")->feedback, Feedback::Disabled);
    EXPECT_GE(Legibility::OnGreyedFace(label, *Find("SpRecoverBtn")), 3);

    fortunes.OmikujiCount({{"solo_fortune_num", 2}, {"solo_sp", 150}, {"solo_sp_max", 200}});
    EXPECT_EQ(label.color, Color::White());

    // A draw that awaits its answer locks it too, and its grey label reads as well.
    http.Hold("solo/solo_fortune_fact");
    Tap("SpRecoverBtn");
    Tap("SpRecoverOpenBtn");
    RunFor(0.5s);
    // These figures alone would allow a draw, as with 150 of 200 just above. The lock comes from
    // the draw that is still unanswered.
    fortunes.OmikujiCount({{"solo_fortune_num", 2}, {"solo_sp", 150}, {"solo_sp_max", 200}});
    EXPECT_FALSE(Ui::IsTappable("SpRecoverBtn"));
    EXPECT_EQ(label.color, Color::Grey(0.5));
    EXPECT_GE(Legibility::OnGreyedFace(label, *Find("SpRecoverBtn")), 3);
    http.Release("solo/solo_fortune_fact");
    RunFor(1s);
}

// The window is opened while the figures are still 3 draws and 120 points. When the answer comes
// it must show the 2 and 190 that the draw left, without being opened again. The points are sent
// once as text and once as a number, so both have to be read.
TEST_F(SoloTest, AFortunePopupOpenedDuringADrawShowsWhatItsAnswerLeftWithTheSlipClearOfItsTitle)
{
    int fortunes = 3;
    int sp = 120;
    http.On("solo/solo_fortune_info").Handle([&](const auto&) {
        return JsonObject{
            {"solo_fortune_num", fortunes}, {"solo_sp", std::to_string(sp)}, {"solo_sp_max", 200}};
    });
    http.On("solo/solo_fortune_fact").Handle([&](const auto&) {
        fortunes = 2;
        sp = 190;
        return JsonObject{{"gvg_sp", "190"}, {"message", "大吉"}};
    });
    Enter();
    Tap("SpRecoverOpenBtn");
    RunFor(0.5s);
    http.Hold("solo/solo_fortune_fact");
    Tap("SpRecoverBtn");
    Tap("SpRecoverOpenBtn");
    RunFor(0.5s);
    ASSERT_FALSE(Ui::IsTappable("SpRecoverBtn"));

    http.Release("solo/solo_fortune_fact");
    EXPECT_TRUE(RunUntil([] { return Ui::IsTappable("SpRecoverBtn"); }, 2s));
    EXPECT_EQ(Ui::TextOf("num_of_solo_tickets"), "2個");
    EXPECT_EQ(Ui::TextOf("now_sp"), "190");
    EXPECT_EQ(Find<Label>("SpRecoverBtn/Text")->color, Color::White());
    ASSERT_TRUE(Find("omikuji_img"));
    // Checked in each of 40 frames, so that an overlap while the slip is moving is caught as well
    // as one where it comes to rest.
    for (int frame = 0; frame < 40; ++frame) {
        ASSERT_TRUE(Ui::AreApart(*Find("omikuji_img"), *Find("SpRecoverPopup/Title")))
            << "frame " << frame;
        Step();
    }
}

// The answer has both an error and a message. The error wins, and no slip may be shown for a draw
// that did not take place.
TEST_F(SoloTest, ARefusedFortuneShowsOnlyItsError)
{
    Enter();
    http.On("solo/solo_fortune_fact").Reply(R"({"error": "なし", "message": "大吉"})");
    Tap("SpRecoverOpenBtn");
    Tap("SpRecoverBtn");
    RunFor(0.5s);
    EXPECT_EQ(Ui::TextOf("ErrorText"), "なし");
    EXPECT_FALSE(Find("omikuji_img"));
}

// Both pictures are asked for twice under the same id. The card's picture is reused the second
// time, the combo's is not.
TEST_F(SoloTest, AComboPictureIsDownloadedEachTimeItIsShownButACardPictureOnce)
{
    Enter();
    SoloJsonHolder& link = *Find<SoloJsonHolder>("JsonDataHolder");
    const Ref<Object> target = Find("bg_1");
    for (int shown = 0; shown < 2; ++shown) {
        link.GetComboCutin(target, "77");
        link.GetImg(target, "77", 0s);
        RunFor(0.5s);
    }
    EXPECT_EQ(http.Count("img/gvg/cutin/77_cutin.png"), 2);
    EXPECT_EQ(http.Count("img/card/m/77.jpg"), 1);
}

// Each of the four answers that the start needs is spoilt once in turn, while the others stay
// good. The scene is opened directly and not by Enter, which would wait for a cover that need not
// lift in a battle that cannot start.
TEST_F(SoloTest, AnUnreadableBootAnswerLeavesTheScene)
{
    for (const char* path : {"solo/get_main_view_json_params", "js/util/sol_rect.json",
                             "js/util/enemy_rect.json", "solo/refresh_fact"}) {
        http.Once(path).Reply("<html>");
        OpenBundleScene("Solo");
        EXPECT_TRUE(RunUntil([] { return Scenes::Current() == "Webview"; }, 2s)) << path;
    }
}

} // namespace

// The picture's origin is its lower left corner, so placing the object places that corner. At
// 0.002 units a pixel, 643 by 1100 pixels cover 1.286 by 2.2 units: from -0.643 to 0.643 across,
// and from -1.08 to 1.12 upwards.
TEST_F(SoloTest, TheBackgroundHangsFromItsLowerLeftCornerAndCoversTheField)
{
    using Orvell::FileManager::FileManager;
    const std::string file = "client_files/bg/solo_field.png";
    ASSERT_TRUE(FileManager::WriteBinary(FileManager::GetPersistentDataPath(file),
                                         SampleContent::PlainPng(643, 1100)));
    http.On("solo/get_main_view_json_params")
        .Reply(JsonObject{
            {"result",
             JsonObject{{"battle_num", "3"}, {"solo_data_id", "4"}, {"background_file", file}}}});

    Enter();
    const Ref<Object> background = Find("bg_1");
    const SpritePtr picture = background->Get<Drawable>()->GetSprite();
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->pivot, (Vec2{0, 0}));
    const Vec2 corner = background->WorldPosition();
    const Rect cover = picture->Bounds();
    EXPECT_NEAR(corner.x + cover.x, -0.643, 1e-3);
    EXPECT_NEAR(corner.x + cover.x + cover.width, 0.643, 1e-3);
    EXPECT_NEAR(corner.y + cover.y, -1.08, 1e-3);
    EXPECT_NEAR(corner.y + cover.y + cover.height, 1.12, 1e-3);
}
