/*
 * Plays the fortune run in a test scene against scripted server answers, and checks what it shows,
 * what it asks and which scene it leaves for. A test adjusts the shared `course`, hands it to
 * `Open` as the set-up answer, then taps or lets time pass until a chest, a coin or the next scene
 * comes. Requests to the point address stand for chests reached, so counting them tells how far
 * the run went.
 */
#include "fortune/run/OmikujiCollect.h"
#include "engine/data/StoredSettings.h"
#include "engine/render/Camera.h"
#include "engine/ui/Input.h"
#include "fortune/run/OmikujiScene.h"
#include "foundation/defines/GlobalDefine.h"
#include "foundation/platform/WebviewSchedule.h"
#include "support/SceneTest.h"

namespace {

constexpr char kSetUp[] = "gvg/collect_gvg_fortune_info";
constexpr char kPoint[] = "gvg/collect_gvg_fortune_fact";

class OmikujiCollectTest : public SceneTest {
protected:
    OmikujiCollectTest()
    {
        InstallServedFiles();
        RegisterFortuneRun();
        // The scenes that the run leaves for are empty, so that arriving there can be seen by name
        // without building them.
        Scenes::RegisterBundled("GVG", [](Object&) {});
        Scenes::Register("Webview", [](Object&) {});
        http.On(kPoint).Reply("{}");
    }

    void Open(const JsonValue& answer)
    {
        http.On("*").Reply("{}");
        // The address takes the battle type as it is at this call, so a test that changes the type
        // must do so before opening.
        http.On(Lumbra::GlobalDefine::battle_type() + "/collect_gvg_fortune_info").Reply(answer);
        Scenes::Load("Omikuji");
        Step(5);
    }

    bool RunTo(const std::string& scene)
    {
        return RunUntil([&] { return Scenes::Current() == scene; }, 120s);
    }

    // The time limit is a moment on the test's clock, in milliseconds, not a duration: 65'000 past
    // launch reads as 1:05 on the screen.
    JsonObject course{{"gvg_fortune_num", 4},
                      {"tap_interval", 0.5},
                      {"time_limit", clock.launchMilliseconds + 65'000},
                      {"distance", JsonArray{300, 300, 300, 300, 300, 300, 300}},
                      {"tap_add_speed_rate", 30},
                      {"decrease_speed_by_get_fortune", 100},
                      {"decrease_speed_by_second", 0}};
};

TEST_F(OmikujiCollectTest, TapsWithinTheIntervalCountOnceAndAChestStopsTheRunner)
{
    Open(course);
    EXPECT_EQ(Ui::TextOf("TimeTxt"), "1:05");
    EXPECT_EQ(Ui::TextOf("nextGetDistanceMax"), "/300");
    Tap("btGo");
    // This tap comes within the 0.5 s interval of the first, so the distance run in the next
    // second must be that of a single tap.
    Tap("btGo");
    const int before = std::stoi(Ui::TextOf("nextGetDistance"));
    RunFor(1s);
    EXPECT_NEAR(before - std::stoi(Ui::TextOf("nextGetDistance")), 40, 1);

    ASSERT_TRUE(RunUntil([&] { return http.Count(kPoint) == 1; }));
    EXPECT_EQ(http.Last(kPoint).QueryText(), "coin_type=0");
    // Longer than the 65 s limit: with no further tap the runner stays short of a second chest,
    // the count stays at 4 + 1 = 5, and the clock rests at 0:00 instead of going below it.
    RunFor(70s);
    EXPECT_EQ(http.Count(kPoint), 1);
    EXPECT_EQ(Ui::TextOf("OmikujiNum"), "5");
    EXPECT_TRUE(Find("GetPointIcon1"));
    EXPECT_EQ(Ui::TextOf("TimeTxt"), "0:00");
}

TEST_F(OmikujiCollectTest, AutoPlayFillsTheCountThroughSlowAnswersAndReturnsToTheBattle)
{
    Service<StoredSettings>().SetInt("is_auto_play", 1);
    course.Set("gvg_fortune_num", 0);
    Open(course);
    // Each answer now takes 3 s, yet starting from 0 the run must ask exactly 6 times: a chest
    // asked for twice during the wait would show in the count.
    http.On(kPoint).Reply("{}").After(3s);
    ASSERT_TRUE(RunTo("GVG"));
    EXPECT_EQ(http.Count(kPoint), 6);
}

TEST_F(OmikujiCollectTest, OfflineTheScenesCourseIsRunWithoutAQuestion)
{
    Service<StoredSettings>().SetInt("is_auto_play", 1);
    course.Set("gvg_fortune_num", 4);
    // The course is put into the component while the scene is being built, in place of a set-up
    // answer.
    Scenes::Register("OfflineRun", [this](Object& root) {
        BuildFortuneRun(root);
        OmikujiCollect& run = *root.GetBelow<OmikujiCollect>();
        run.isDebug = true;
        run.offlineCourse = course;
    });
    http.On("*").Reply("{}");
    Scenes::Load("OfflineRun");
    // The two short runs bracket the loading time: still shown at 0.4 s, gone by 0.6 s.
    RunFor(0.4s);
    EXPECT_TRUE(Find("Loading"));
    RunFor(0.2s);
    EXPECT_FALSE(Find("Loading"));
    EXPECT_EQ(Ui::TextOf("nextGetDistanceMax"), "/300");
    const OmikujiCollect& run = *Find<OmikujiCollect>("OmikujiCollect");
    ASSERT_TRUE(RunUntil([&] { return run.IsWaiting(); }, 60s));
    // The wait at a chest is bracketed the same way, lasting over 1.4 s and ending by about 1.6 s.
    RunFor(1.4s);
    EXPECT_TRUE(run.IsWaiting());
    RunFor(0.2s);
    EXPECT_FALSE(run.IsWaiting());
    ASSERT_TRUE(RunTo("GVG"));
    EXPECT_EQ(http.Count("gvg/collect*"), 0);
}

TEST_F(OmikujiCollectTest, ATappedCoinIsReportedAtTheNextChestAndPaidOut)
{
    course.Set("is_appear_gold_coin", true);
    course.Set("appear_gold_coin_type", 2);
    course.Set("appear_gold_coin_value", 10000);
    Open(course);
    RunFor(5s);
    EXPECT_FALSE(Find("coin_obj")) << "a coin waits for the runner to move";

    Tap("btGo");
    // The coin has to come near enough before its place is turned into a screen point. Press and
    // release follow with no frame between, so the point still matches the coin.
    ASSERT_TRUE(RunUntil([] { return Find("coin_obj") && Find("coin_obj")->Position().x < 0.3; }));
    const Vec2 point = Camera::MainView().WorldToScreen(Find("coin_obj")->WorldPosition());
    Service<Input>().Press(point);
    Service<Input>().Release(point);
    ASSERT_TRUE(RunUntil([] { return bool(Find("IconCoin")); }));
    ASSERT_TRUE(RunUntil([] { return bool(Find("text_getCoinNum")); }));
    // The tapped coin's type goes with the chest's request; without a tapped coin that request
    // carries 0.
    EXPECT_EQ(http.Last(kPoint).Query("coin_type"), "2");
    EXPECT_EQ(Ui::TextOf("text_getCoinNum"), "+10000両");
}

TEST_F(OmikujiCollectTest, TheBalloonSpeaksFromTheRunnerAndTheMarkerRidesTheMeter)
{
    Open(course);
    // Takes a point in the object's own space through the world to the screen, so that objects
    // seen by different cameras can be compared.
    const auto onScreen = [](const Object& object, Vec2 local) {
        return Camera::ViewOf(object).WorldToScreen(object.LocalToWorld() * local);
    };
    const auto corner = [&](const char* name, Vec2 at) {
        const Object& object = *Find(name);
        return onScreen(object, object.LocalRect().At(at));
    };
    const Object& runner = *Find("Course/Miroka");
    const auto runnerAt = [&](double x) { return onScreen(runner, {x, 0}); };
    const Vec2 tip = corner("TalkCloud/Tail", {0.1, 0});
    EXPECT_GT(tip.x, runnerAt(-0.25).x);
    EXPECT_LT(tip.x, runnerAt(0.25).x);
    // Accepts the bounds in either order, so the checks don't depend on which way the screen's y
    // runs.
    const auto isBetween = [](float value, float one, float other) {
        return std::min(one, other) <= value && value <= std::max(one, other);
    };
    EXPECT_TRUE(isBetween(tip.y, corner("TalkCloud", {0, 0}).y, runnerAt(0).y));

    const float blade = corner("Kunai", {0.5, 0}).y;
    EXPECT_TRUE(isBetween(blade, corner("Stretches", {0, 0}).y, corner("Stretches", {0, 1}).y))
        << "the marker's blade should rest on the meter";
}

TEST_F(OmikujiCollectTest, NothingToCollectLeavesAtOnce)
{
    course.Set("gvg_fortune_num", 6);
    // A count already at 6 and an answer without a course both leave at once: two set-up requests,
    // one for each opening, and no chest.
    for (const JsonValue& answer : {JsonValue(course), JsonValue("{}")}) {
        Open(answer);
        EXPECT_TRUE(RunTo("GVG"));
    }
    EXPECT_EQ(http.Count(kSetUp), 2);
    EXPECT_EQ(http.Count(kPoint), 0);
}

TEST_F(OmikujiCollectTest, ARefusedOrUnreadableAnswerHasAWayOut)
{
    // A refusal and a body that isn't JSON must both show a message and a button that leads back
    // to the battle.
    for (const char* answer : {R"({"err":"closed"})", "<html>"}) {
        Open(answer);
        EXPECT_NE(Ui::TextOf("ErrorText"), "");
        Tap("ErrorButton");
        EXPECT_TRUE(RunTo("GVG"));
    }
}

TEST_F(OmikujiCollectTest, TheEndOfARuleBattleLeadsToItsResultPage)
{
    std::string ruleBattle = "pvn";
    Lumbra::GlobalDefine::SetBattleType(ruleBattle);
    // Unlike the plain refusal, this one goes straight to the result page, with no button to tap,
    // within the few frames that `Open` steps.
    Open(R"({"err":"over","is_gvg":false})");
    EXPECT_EQ(Scenes::Current(), "Webview");
    EXPECT_EQ(Service<Lumbra::WebviewSchedule>().visitSceduleUrl, "http://game.test/pvn/result/");
}

} // namespace
