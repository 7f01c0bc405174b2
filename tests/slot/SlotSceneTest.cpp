/*
 * Plays the whole slot scene against scripted server answers and checks reels, medals, characters,
 * scenery, menus, windows and error handling. The set-up answer has to be in place before Open,
 * because the scene asks for it as it starts. StartSpin queues one answer and returns while the
 * reels still turn, so a test can stop them itself; Spin carries the round through to the unlocked
 * machine. Much of the later part is about timing: pictures that arrive late, windows over
 * windows, and controls that must look dead while a press would do nothing. SlotWindowsTest walks
 * through the live controls by itself and notes which window each one opens.
 */
#include "engine/core/Random.h"
#include "engine/data/Files.h"
#include "engine/data/StoredSettings.h"
#include "engine/host/Folders.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Theme.h"
#include "engine/ui/Widget.h"
#include "foundation/platform/ReceivedParameter.h"
#include "foundation/platform/WebviewSchedule.h"
#include "foundation/presentation/FrameOrder.h"
#include "slot/RegisterSlot.h"
#include "slot/VarothSlotController.h"
#include "slot/stage/SlotBgControll.h"
#include "slot/stage/SlotJobControll.h"
#include "slot/stage/SlotTalk.h"
#include "support/Legibility.h"
#include "support/SampleContent.h"
#include "support/SceneTest.h"
#include "support/SoundLog.h"

#include <algorithm>
#include <filesystem>
#include <fmt/ranges.h>
#include <set>

namespace {

constexpr char kSetUp[] = "slot_api/initialize_fact";
constexpr char kSpin[] = "slot_api/play_fact";
// Indexed by reel, from left to right.
constexpr const char* kStopButtons[] = {"StopLeft", "StopCenter", "StopRight"};

class SlotSceneTest : public SceneTest {
protected:
    SlotSceneTest()
    {
        RegisterSlot();
        Scenes::Register("Webview", [](Object&) {});
        // An empty object is a valid spin without prizes or scripts. Tests queue their own answer
        // with Once, and this one serves for the rest.
        http.On(kSpin).Reply("{}");
        http.On(kSetUp).Reply(R"({
            "play_per_medal": 10, "max_bet_rate": 3,
            "symbols": [{"symbol": "oni", "image": "oni.png"}, {"symbol": "fan"}],
            "odds": [{"symbols": ["oni.png", "oni.png", "oni.png", "oni.png"], "prize": {"medal_num": 50}}, {}],
            "help": [{"title": "one"}, {"title": "two", "image": "line.png"}],
            "status": {"gauge": {"now": 0, "max": 100}, "prize": {"medal_num": 100000},
                       "chara": [{"type": "the player", "exist": true, "job_mst_id": 1}]}})");
    }

    void Open()
    {
        OpenBundleScene("Slot");
        controller = FindOfType<VarothSlotController>();
        RunFor(1s);
    }

    // Returns with the reels turning and the first stop button live, so the caller has to stop
    // them before it awaits the end.
    void StartSpin(const JsonValue& answer)
    {
        http.Once(kSpin).Reply(answer);
        Tap("PlayButton");
        ASSERT_TRUE(RunUntil([&] { return controller->m_btnStop[0]->IsInteractable(); }));
    }

    // The lock is released when the round and its effects are over, not when the last reel stops.
    void AwaitReady()
    {
        ASSERT_TRUE(RunUntil([&] { return !controller->IsLocked(); }));
    }

    void Spin(const JsonValue& answer)
    {
        StartSpin(answer);
        controller->AllStop();
        AwaitReady();
    }

    // Turns empty when the scene is left, which the test of a redirected spin uses as its sign.
    Ref<VarothSlotController> controller;
};

TEST_F(SlotSceneTest, ThePayLineAndTheMedalsAlwaysEndAsTheServerSays)
{
    Open();
    int balance = 100'000;
    std::array order{0, 1, 2};
    for (int spin = 0; spin < 1002 && !HasFailure(); ++spin) {
        // Holds each frame rate for six spins, as many as there are orders of three reels, so each
        // order is met at each rate. The 1002 spins make 167 such groups.
        Time::SetTargetFrameRate(std::array{10, 30, 70}[spin / 6 % 3]);
        const std::array stops{Random::Int(0, 12), Random::Int(0, 12), Random::Int(0, 12)};
        const int prize = Random::Int(0, 8) == 0 ? Random::Int(1, 40) : 0;
        // Each spin costs 10 medals, the lowest bet, and brings in its prize.
        balance += prize - 10;
        // Doubled braces stand for single ones in the format string; the four empty pairs take the
        // three stops and the prize.
        StartSpin(fmt::format(
            R"({{"slot": [{{"reel1": {}}}, {{"reel2": {}}}, {{"reel3": {}}}], "prize": [{{"type": "medal", "num": {}}}]}})",
            stops[0], stops[1], stops[2], prize));
        // Starts again from the sorted order after the last permutation, so it can be called on
        // every spin.
        std::ranges::next_permutation(order);
        for (const int reel : order) {
            // Varies the frames between stops, so the reels are caught at different points of
            // their turn.
            Step(Random::Int(1, 5));
            controller->OnClickStop(reel);
        }
        AwaitReady();

        const auto payLine = controller->slot->lineManager->lines[0]->GetHoldersOnPath();
        for (const int reel : order) {
            EXPECT_EQ(payLine[reel]->symbolIndex, stops[reel]) << "spin " << spin;
        }
        EXPECT_EQ(Ui::TextOf("MedalNum"), Grouped(balance));
    }
}

TEST_F(SlotSceneTest, AWinPlaysItsScriptsAndSoundAndPrizesAddUp)
{
    const SoundLog sounds;
    Open();
    // Scripts are tied to stops: "stop0" runs as the spin starts and "stop1" at the first stop.
    // They count the presses, not the reels.
    StartSpin(R"({"slot": [{"reel1": 6}, {"reel2": 4}, {"reel3": 5}], "result_se_index": 3,
        "prize": [{"type": "medal", "num": 5000}, {"type": "medal", "num": 5}, {"type": "item", "num": 2}],
        "magic_circle": [{"effect_type": 3, "stop_no": 2}],
        "battle": {"stop0": {"enemy": {"job_mst_id": "009"}},
                   "stop1": {"player": {"delay": 2, "motion": "attack"}}}})");
    EXPECT_TRUE(Find("enemy"));
    Tap(kStopButtons[2]);
    // The right reel is the first to be stopped, so a circle meant for stop 2 must not show yet,
    // although this button has index 2.
    EXPECT_FALSE(Find("Circle"));
    Tap(kStopButtons[0]);
    EXPECT_TRUE(Find("Circle"));
    Tap(kStopButtons[1]);
    ASSERT_TRUE(RunUntil([&] { return !controller->IsLocked(); }, 6s));

    // The stake and both medal prizes count: 100,000 - 10 + 5,000 + 5.
    EXPECT_EQ(Ui::TextOf("MedalNum"), "104,995");
    EXPECT_EQ(Ui::TextOf("PrizeNum"), "5");
    EXPECT_EQ(Ui::TextOf("ItemNum"), "2");
    EXPECT_EQ(sounds.Count("SE_SLOT_WIN_BIG"), 1);
    EXPECT_FALSE(sounds.Played("SE_SLOT_ATTACK")) << "the next stop cancels a pending order";
    RunFor(3.1s);
    EXPECT_FALSE(Find("enemy"));
}

TEST_F(SlotSceneTest, AnEnemysSheetDecodesOnAnotherThreadAfterTheFrameItAppearsIn)
{
    Open();
    http.Once(kSpin).Reply(R"({"battle": {"stop0": {"enemy": {"job_mst_id": "009"}}}})");
    Tap("PlayButton");
    ASSERT_TRUE(RunUntil([&] { return bool(Find("enemy")); }));
    // Refers to the character's own list, so the frames appear in it as soon as the sheet is
    // ready.
    const std::vector<SpritePtr>& frames = controller->m_jobEnemy->m_jobAnimation->frameOrder->Sol;
    EXPECT_TRUE(frames.empty());
    // Decoding happens on another thread, so this wait has to let real time pass.
    ASSERT_TRUE(RunPacedUntil([&] { return !frames.empty(); }));
    EXPECT_TRUE(frames.front()->texture->IsDecoded());
}

TEST_F(SlotSceneTest, TheSheetOrderedLastForACharacterStaysWhicheverComesFirst)
{
    constexpr char kLate[] = "client_files/job/job002.png";
    Open();
    const std::vector<SpritePtr>& frames =
        controller->m_jobController->m_jobAnimation->frameOrder->Sol;
    ASSERT_TRUE(RunPacedUntil([&] { return !frames.empty(); }));
    // The sheet of job 1, which the set-up gave the player. The newer order below asks for that
    // same sheet.
    const TexturePtr first = frames.front()->texture;
    // The older order has to be downloaded; the newer one has its sheet at hand.
    std::filesystem::remove(Service<Folders>().files + "/" + kLate);
    http.On(kLate).Reply(*Files::Read(Service<Folders>().builtin + "/../served/" + kLate));
    // Held until the newer order has been carried out, so that the older one is certain to finish
    // last.
    http.Hold(kLate);
    StartSpin(R"({"battle": {"stop0": {"player": {"job_mst_id": "002"}},
                             "stop1": {"player": {"job_mst_id": "001"}}}})");
    Tap("StopLeft");
    RunFor(0.5s);
    http.Release(kLate);
    RunFor(0.5s);
    // Shows that the late sheet did arrive. Otherwise the unchanged texture below would prove
    // nothing.
    EXPECT_EQ(http.Count(kLate), 1);
    ASSERT_FALSE(frames.empty());
    EXPECT_EQ(frames.front()->texture, first);
}

TEST_F(SlotSceneTest, TheTestBattleStandsInForASpinsOwnOnlyInDebugMode)
{
    Open();
    // A battle without an enemy, so an enemy on the stage can only come from the spin's own
    // answer.
    controller->m_strTestBattle = R"({"stop0": {}})";
    for (const bool isDebug : {false, true}) {
        controller->m_bIsDebug = isDebug;
        StartSpin(R"({"battle": {"stop0": {"enemy": {"job_mst_id": "009"}}}})");
        EXPECT_EQ(bool(Find("enemy")), !isDebug) << "debug " << isDebug;
        controller->AllStop();
        AwaitReady();
        // Gives the enemy time to leave, or the next pass would still find this one's.
        RunFor(3.1s);
    }
}

TEST_F(SlotSceneTest, APictureThatIsNoSoldierSheetLeavesItsCharacterUndrawn)
{
    InstallServedFiles();
    // Written over the installed files, so the supporter's sheet is a readable picture of the
    // wrong kind.
    ASSERT_TRUE(Files::Write(Service<Folders>().files + "/client_files/job/job007.png",
                             SampleContent::PlainPng(160, 160)));
    http.Once(kSetUp).Reply(R"({"status": {"chara": [
        {"type": "player", "exist": true, "job_mst_id": 1},
        {"type": "supporter", "exist": true, "job_mst_id": 7}]}})");
    Open();
    const auto framesOf = [](const char* name) {
        return Find(name)->GetBelow<FrameOrder>()->Sol.size();
    };
    // Waiting for the player's frames gives the sheets time to load, so the supporter's empty list
    // is not merely an early look.
    ASSERT_TRUE(RunPacedUntil([&] { return framesOf("player") > 0; }));
    EXPECT_EQ(framesOf("supporter"), 0U);
}

TEST_F(SlotSceneTest, FeverForcesTheLowestBetAndGivesThePlayersOwnBack)
{
    // Above the allowed maximum of 3, so the scene starts at the lowest bet and not at 5.
    Service<StoredSettings>().SetInt("bet_rate", 5);
    Open();
    EXPECT_EQ(Ui::TextOf("BetNum"), "10");
    Tap("BetButton");
    Tap("BetButton");
    // The two taps raised the bet to 3, and this spin still pays it. Its answer fills the gauge,
    // so the fever begins with the next one.
    Spin(R"({"gauge": {"add": 100, "after": 100}})");
    EXPECT_EQ(http.Last(kSpin).QueryText(), "slot_mst_id=0&bet_rate=3");
    EXPECT_FALSE(Ui::IsTappable("BetButton"));
    Spin(R"({"gauge": {"after": 0}})");
    EXPECT_EQ(http.Last(kSpin).Query("bet_rate"), "1");
    EXPECT_EQ(Ui::TextOf("BetNum"), "30");
    // The forced bet of 1 is not stored; the player's own choice stays.
    EXPECT_EQ(Service<StoredSettings>().GetInt("bet_rate"), 3);
}

TEST_F(SlotSceneTest, AFullGaugeShinesBrighterThanAFillingOneThroughItsWholePulse)
{
    Open();
    const Drawable& bar = *Find<Drawable>("FeverGauge/Track/Mask/Bar");
    Spin(R"({"gauge": {"add": 50, "after": 50}})");
    RunFor(1.5s);
    // Measured against the ink colour once the gauge has settled, as the mark that the full gauge
    // has to beat.
    const double filling = Legibility::Contrast(bar.color, Theme::Ink);
    Spin(R"({"gauge": {"add": 50, "after": 100}})");
    RunFor(1.5s);
    // Ten samples a tenth of a second apart, so the dimmest point of the pulse counts too.
    for (int step = 0; step < 10; ++step) {
        EXPECT_GT(Legibility::Contrast(bar.color, Theme::Ink), filling * 1.2)
            << "at " << step * 0.1 << " s";
        RunFor(0.1s);
    }
}

TEST_F(SlotSceneTest, UnderAutoPlayTheBetCaptionTellsWhenFeverFixesTheBet)
{
    Open();
    Tap("BetButton");
    // The first automatic spin fills the gauge, so the second runs under the fever, and its answer
    // empties the gauge for the third.
    http.Once(kSpin).Reply(R"({"gauge": {"add": 100, "after": 100}})");
    http.Once(kSpin).Reply(R"({"gauge": {"after": 0}})");
    Tap("AutoButton");
    for (const auto& [spins, caption, stake] :
         {std::tuple{2, "賭け固定", "10"}, {3, "賭け枚数", "20"}}) {
        // Looks as soon as the request goes out, since auto-play changes the caption again with
        // the next spin.
        ASSERT_TRUE(RunUntil([&] { return http.Count(kSpin) == spins; }));
        EXPECT_EQ(Ui::TextOf("BetCaption"), caption) << "spin " << spins;
        EXPECT_EQ(Ui::TextOf("BetNum"), stake) << "spin " << spins;
    }
    Tap("AutoButton");
    AwaitReady();
}

TEST_F(SlotSceneTest, AutoPlayEndsAfterTheSpinInWhichItIsCancelled)
{
    Open();
    Tap("AutoButton");
    // Cancels while the third spin is under way; that spin still finishes.
    ASSERT_TRUE(RunUntil([&] { return http.Count(kSpin) == 3; }));
    Tap("AutoButton");
    // Long enough for a fourth spin to begin if the cancelling had not taken hold.
    RunFor(20s);
    EXPECT_EQ(http.Count(kSpin), 3);
    EXPECT_FALSE(controller->IsLocked());
}

TEST_F(SlotSceneTest, TheDeskButtonsAreLiveOnlyWhileAPressWouldTell)
{
    Open();
    // Names the buttons that take a tap, so one comparison covers all three and a failure says
    // which differs.
    const auto live = [] {
        std::string names;
        for (const char* name : {"PlayButton", "BetButton", "AutoButton"}) {
            names += Ui::IsTappable(name) ? fmt::format("{} ", name) : "";
        }
        return names;
    };
    constexpr char kAll[] = "PlayButton BetButton AutoButton ";
    EXPECT_EQ(live(), kAll);
    StartSpin("{}");
    EXPECT_EQ(live(), "") << "a spin by hand";
    // Presses on dead buttons must not be kept for later: the count below stays at 1 and no
    // auto-play begins.
    Tap("PlayButton");
    Tap("AutoButton");
    controller->AllStop();
    AwaitReady();
    EXPECT_EQ(http.Count(kSpin), 1);
    EXPECT_EQ(live(), kAll);

    Tap("AutoButton");
    ASSERT_TRUE(RunUntil([&] { return http.Count(kSpin) == 2 && controller->IsLocked(); }));
    // Stopping auto-play is the one thing a press can still do here. Once that is done, this
    // button goes dead as well.
    EXPECT_EQ(live(), "AutoButton ") << "auto-play";
    Tap("AutoButton");
    EXPECT_EQ(live(), "") << "auto-play that ends with this spin";
    AwaitReady();
    RunFor(0.1s);
    EXPECT_EQ(live(), kAll);
    EXPECT_EQ(http.Count(kSpin), 2);
}

/// Opens every window that the slot opens, in every way that it opens one, and looks behind each.
class SlotWindowsTest : public SlotSceneTest {
protected:
    static constexpr char kBackKey[] = "the back key";

    /// Every pop-up that stands open, the frontmost last.
    static std::vector<Ref<Object>> Windows()
    {
        std::vector<Ref<Object>> windows;
        for (const Ref<Veil>& veil : FindAllOfType<Veil>()) {
            windows.emplace_back(veil->GetObject());
        }
        return windows;
    }

    // An object counts as lying within itself.
    static bool IsWithin(const Object& object, const Object& root)
    {
        // Walks up the parents until it meets the root or runs out. The cast is there because a
        // Ref holds a non-const object; nothing is changed through it.
        for (Ref<Object> at = const_cast<Object&>(object); at; at = at->Parent()) {
            if (&*at == &root) {
                return true;
            }
        }
        return false;
    }

    /// The shown controls outside the front window that do not look disabled.
    static std::string LiveBehind(const Object& front)
    {
        std::string names;
        for (const Ref<Control>& control : FindAllOfType<Control>()) {
            const Object& object = control->GetObject();
            const Ref<Widget> face = object.Get<Widget>();
            // Asks how a control looks, not whether it takes a tap, since a dead button with a
            // live face would still mislead the player. Controls without a widget have no face to
            // judge.
            if (!IsWithin(object, front) && face && face->feedback != Feedback::Disabled) {
                names += object.Name() + " ";
            }
        }
        return names;
    }

    /// The control of the front window that puts it away without leaving.
    static Ref<Object> Closer(const Object& window)
    {
        for (const Ref<Control>& control : FindAllOfType<Control>()) {
            const std::string caption = Ui::TextOf(control->GetObject()).value_or("");
            // The captions mean "close" and "no". The "yes" of the exit question would leave the
            // scene and end the walk.
            if (IsWithin(control->GetObject(), window) &&
                (caption == "閉じる" || caption == "いいえ")) {
                return control->GetObject();
            }
        }
        return {};
    }

    /// Each control that takes a tap, outside the windows, and the back key.
    static std::vector<std::string> Ways()
    {
        // Side menu entries are listed even while the menu is shut, and Take brings the menu out
        // for them.
        std::vector<std::string> ways;
        for (const Ref<Control>& control : FindAllOfType<Control>()) {
            const Object& object = control->GetObject();
            const bool isInWindow = std::ranges::any_of(
                Windows(), [&](const Ref<Object>& window) { return IsWithin(object, *window); });
            if (control->IsInteractable() && control->IsLive() && !isInWindow) {
                ways.push_back(object.Name());
            }
        }
        ways.emplace_back(kBackKey);
        return ways;
    }

    /// Taps it, bringing out the side menu first if it is there out of reach.
    bool Take(const std::string& way)
    {
        if (way == kBackKey) {
            PressBack();
            return true;
        }
        if (!Ui::IsTappable(way) && Ui::IsTappable("MenuOpener")) {
            Tap("MenuOpener");
            RunFor(0.5s);
        }
        // Still out of reach with the menu open: the way does not exist at present, and Try passes
        // it by.
        if (!Ui::IsTappable(way)) {
            return false;
        }
        Tap(way);
        return true;
    }

    /// Takes the way and, if a window opens over those open before, looks at it, tries the back
    /// key over it, and closes it. Says what it opened.
    void Try(const std::string& way, const std::string& over = "")
    {
        // Counting the windows beforehand lets this work over a window that is already open.
        const std::size_t before = Windows().size();
        // Ways that open nothing, such as the bet button, are passed over without a record.
        if (!Take(way) || !RunUntil([&] { return Windows().size() > before; }, 2s)) {
            RunFor(0.5s);
            return;
        }
        const Ref<Object> front = Windows().back();
        const std::string label = over + way + " → " + front->Name();
        opened.push_back(label);
        EXPECT_EQ(LiveBehind(*front), "") << label;
        EXPECT_EQ(Legibility::FaintCaptions(), "") << label;
        const Ref<Object> closer = Closer(*front);
        ASSERT_TRUE(closer) << label;
        EXPECT_TRUE(Ui::IsTappable(*closer)) << label << " stands under another window";
        // The back key is tried once over each window and not over what it opens itself, which
        // ends the recursion.
        if (way != kBackKey) {
            Try(kBackKey, label + ", then ");
        }
        // Whatever the back key brought up must be gone again, with this window in front.
        EXPECT_EQ(Windows().back(), front) << label;
        // Uses the full path, because the plain name could belong to a control of another window.
        Tap(closer->Path());
        RunFor(1s);
    }

    /// Looks at the windows that stand open, and then tries every way from where the slot is.
    void TryEverything()
    {
        // The list is made once, before the first try, so windows that open on the way do not
        // change it.
        for (const std::string& way : Ways()) {
            Try(way);
        }
    }

    std::vector<std::string> opened;
};

TEST_F(SlotWindowsTest, EachGreysAllBehindItAndStandsInFront)
{
    // Refuses the spins, so that the play and auto buttons open the error window as well.
    http.On(kSpin).Reply(R"({"error": true})");
    Open();
    // Nothing is open yet. This records which controls look live, for comparison at the end.
    const std::string liveBefore = LiveBehind(*Find("SlotController"));
    TryEverything();
    EXPECT_EQ(opened,
              (std::vector<std::string>{"AutoButton → ErrorPanel", "PlayButton → ErrorPanel",
                                        "ExitButton → CheckPanel", "HelpButton → HelpPanel",
                                        "MenuHelp → HelpPanel", "MenuOdds → OddsPanel",
                                        "MenuExit → CheckPanel", "the back key → CheckPanel"}));
    // What came back, after the refused spins, is what stood live before.
    EXPECT_EQ(LiveBehind(*Find("SlotController")), liveBefore);
}

TEST_F(SlotWindowsTest, OverTheErrorOfAFailedSetUpToo)
{
    http.On(kSetUp).Reply(R"({"error": true})");
    Open();
    ASSERT_EQ(Windows().size(), 1U);
    const Ref<Object> refusal = Windows().front();
    EXPECT_EQ(LiveBehind(*refusal), "");
    // The question about leaving opens over the error. Once it is answered with no, the error must
    // again grey all that lies behind it.
    Try(kBackKey, "over the refusal, ");
    EXPECT_EQ(LiveBehind(*refusal), "");
    Tap("ErrorClose");
    TryEverything();
    // After a failed set-up only the exit and the back key still open something.
    EXPECT_EQ(opened,
              (std::vector<std::string>{"over the refusal, the back key → CheckPanel",
                                        "ExitButton → CheckPanel", "the back key → CheckPanel"}));
}

TEST_F(SlotSceneTest, EveryGreyedCaptionReadsOnItsGreyFace)
{
    Open();
    const Object& play = *Find("PlayButton");
    const Label& caption = *play.FindChild("Text")->Get<Label>();
    Tap("ExitButton");
    // The measurement means something only on a caption that is already greyed.
    ASSERT_EQ(caption.feedback, Feedback::Disabled);
    EXPECT_GE(Legibility::OnGreyedFace(caption, play), 3) << "behind a window";
    Tap("CheckNo");
    // The windows' own walk measures behind each of them; this is the desk through a spin.
    StartSpin("{}");
    ASSERT_EQ(caption.feedback, Feedback::Disabled);
    std::set<std::string> greyed;
    for (const Legibility::Caption& each : Legibility::GreyedCaptions()) {
        greyed.insert(each.text);
    }
    // Makes sure that the greyed captions are really found. An empty set would let the check for
    // faint ones pass without looking at anything.
    EXPECT_TRUE(greyed.contains("回す") && greyed.contains("自動") && greyed.contains("賭け枚数") &&
                greyed.contains("戻る"))
        << fmt::format("{}", fmt::join(greyed, " "));
    EXPECT_EQ(Legibility::FaintCaptions(), "") << "through a spin";
}

TEST_F(SlotSceneTest, TheHeaderLooksDeadThroughEverySpinAlsoBetweenAutomaticOnes)
{
    Open();
    const auto live = [] {
        std::string names;
        for (const char* name : {"ExitButton", "HelpButton", "MenuOpener"}) {
            names += Ui::IsTappable(name) ? fmt::format("{} ", name) : "";
        }
        return names;
    };
    constexpr char kAll[] = "ExitButton HelpButton MenuOpener ";
    EXPECT_EQ(live(), kAll);
    StartSpin("{}");
    EXPECT_EQ(live(), "") << "a spin by hand";
    controller->AllStop();
    AwaitReady();
    EXPECT_EQ(live(), kAll);

    Tap("AutoButton");
    int liveFrames = 0;
    // Looks at each frame, so a flash of life in the gap between two spins is caught. The limit of
    // 3000 ends the loop if auto-play stalls, and the count after it tells the two endings apart.
    for (int frame = 0; frame < 3000 && http.Count(kSpin) < 4; ++frame) {
        Step();
        liveFrames += live().empty() ? 0 : 1;
    }
    EXPECT_EQ(http.Count(kSpin), 4);
    EXPECT_EQ(liveFrames, 0) << "auto-play";
}

TEST_F(SlotSceneTest, ASpinWithoutAnAnswerShowsAnErrorAndFreesTheMachine)
{
    Open();
    // An error the server reports, a body that is not JSON, and JSON that is not an object.
    for (const char* answer : {R"({"error": true, "error_message": "empty"})", "<html>", "[]"}) {
        http.Once(kSpin).Reply(answer);
        // Starts by auto-play, so the failure also has to end the series.
        Tap("AutoButton");
        ASSERT_TRUE(RunUntil([] { return bool(Find("ErrorPanel")); }));
        EXPECT_EQ(Ui::TextOf("ErrorTitle/Text"), "エラー");
        Tap("ErrorClose");
        RunFor(1s);
        EXPECT_FALSE(controller->IsLocked());
    }
    // Numbers far out of range and a reel that is no object must not stall the round. This is the
    // fourth request, which shows that no automatic spin slipped in between.
    Spin(
        R"({"slot": [{"reel1": -1e30}, {"reel2": 1e30}, 3], "prize": [{"type": "medal", "num": 1e30}],
             "background_change": {"fusuma_type": 99, "miroka": 1}})");
    EXPECT_EQ(http.Count(kSpin), 4);
}

TEST_F(SlotSceneTest, AFailedSetUpLeavesOnlyTheExit)
{
    // The machine's number is refused before it reaches an address, so the set-up request is never
    // sent.
    Lumbra::ReceivedParameter::Store({{"slot_mst_id", "1&x"}});
    Open();
    EXPECT_EQ(http.Count(kSetUp), 0);
    Tap("ErrorClose");
    for (const char* name : {"PlayButton", "AutoButton", "BetButton", "HelpButton", "MenuOpener"}) {
        EXPECT_FALSE(Ui::IsTappable(name)) << name;
    }
    EXPECT_EQ(Ui::TextOf("BetCaption"), "賭け枚数");
    // The play button is dead, so this tap must not lead to a request.
    Tap("PlayButton");
    Tap("ExitButton");
    Tap("CheckYes");
    EXPECT_EQ(http.Count(kSpin), 0);
    EXPECT_EQ(Service<Lumbra::WebviewSchedule>().visitSceduleUrl,
              "http://game.test/campaign/slot_campaign");
}

TEST_F(SlotSceneTest, PictureNamesOutsideTheirFoldersShowNothingAndAreAskedForNowhere)
{
    http.On(kSetUp).Reply(R"({
        "play_per_medal": 10, "max_bet_rate": 3, "logo_image": "/logo.png",
        "medal_image": "../../../../medal.png",
        "symbols": [{"symbol": "oni", "image": "/oni.png"}, {"symbol": "fan", "image": "../fusuma/x.png"}],
        "help": [{"title": "one", "image": "/line.png"}],
        "status": {"background_image": "/night.png", "prize": {"medal_num": 100}}})");
    Open();
    Spin(R"({"background_change": {"fusuma_image": "/gold.png", "miroka": 1}})");
    EXPECT_TRUE(alerts.open.empty());
    // The total equals set-up plus spins, which leaves no room for a picture request.
    EXPECT_EQ(http.Count(), http.Count(kSetUp) + http.Count(kSpin));
    EXPECT_TRUE(TakeError("refused the picture"));
}

TEST_F(SlotSceneTest, ARedirectedSpinLeavesForItsPageWithoutAnErrorWindow)
{
    Open();
    http.Once(kSpin).Redirect("http://game.test/maintenance");
    Tap("PlayButton");
    EXPECT_TRUE(RunUntil([&] {
        // Checked on each frame until the scene is gone, since an error window that merely flashes
        // up would be missed at the end.
        EXPECT_FALSE(Find("ErrorPanel"));
        return !controller;
    }));
}

TEST_F(SlotSceneTest, TheSceneryAndTheMusicChangeOnlyBehindClosedDoors)
{
    const SoundLog sounds;
    Open();
    const auto scenery = [] { return Find("Scenery/Piece")->Get<Image>()->GetSprite(); };
    // The left door's position rises towards 0 as it closes, so anything above -1 counts as shut.
    const auto doorsAreShut = [] { return Find("Fusuma/Left")->AnchoredPosition().x > -1; };
    const SpritePtr before = scenery();
    StartSpin(R"({"background_change": {"fusuma_image": "gold.png", "miroka": 1,
                                        "background_image": "night.png", "bgm": "bgm_climax"}})");
    controller->AllStop();
    const auto leftDoor = [] { return Find("Fusuma/Left")->AnchoredPosition().x; };
    float closest = leftDoor();
    bool hasParted = false;
    ASSERT_TRUE(RunUntil([&] {
        // Compares with the furthest point so far before that point is moved on. In the other
        // order it could never see the door go back.
        hasParted = hasParted || leftDoor() < closest;
        closest = std::max(closest, leftDoor());
        return doorsAreShut();
    }));
    EXPECT_FALSE(hasParted) << "the closing doors part again before they shut";
    ASSERT_TRUE(RunUntil([&] { return scenery() != before; }));
    EXPECT_TRUE(doorsAreShut());
    // The music must wait even now that the scenery has changed; it starts later in the round, and
    // just once.
    EXPECT_FALSE(sounds.Played("bgm_climax"));
    AwaitReady();
    RunFor(1s);
    EXPECT_FALSE(doorsAreShut());
    EXPECT_EQ(sounds.Count("bgm_climax"), 1);
}

TEST_F(SlotSceneTest, WhatScrollsOutOfTheSceneryComesBackOnlyAScreenLater)
{
    Open();
    const Object& stage = *Find("Stage");
    const Object& scenery = *Find("Scenery");
    const auto pieces = scenery.Children();
    ASSERT_EQ(pieces.size(), 2U);
    const float period = pieces[1]->AnchoredPosition().x - pieces[0]->AnchoredPosition().x;
    // A piece at least as wide as the distance to the next leaves no gap between them.
    EXPECT_GE(pieces[0]->Size().x, period) << "a gap between the pieces";
    // The strip jumps back by exactly the distance between the pieces, so the second lands where
    // the first was and the jump does not show.
    EXPECT_FLOAT_EQ(stage.Get<SlotBgControll>()->m_fOffset, period);
    EXPECT_GE(period, 2 * stage.Size().x);
}

TEST_F(SlotSceneTest, TheSceneryStepsAFrameAtATimeAndWrapsInTheSameFrame)
{
    Open();
    auto& background = *Find("Stage")->Get<SlotBgControll>();
    Object& scenery = *Find("Scenery");
    background.m_fOffset = 100;
    background.Move(true, 2);
    // One step of 2 leads to -101, past the offset of 100, so the same frame adds 100 and shows
    // -1. The next step gives -3.
    scenery.SetX(-99);
    Step();
    EXPECT_FLOAT_EQ(scenery.Position().x, -1);
    Step();
    EXPECT_FLOAT_EQ(scenery.Position().x, -3);
    background.Move(false);
    Step(3);
    EXPECT_FLOAT_EQ(scenery.Position().x, -3);
    // Without a speed the last one is kept: from -3 to -5.
    background.Move(true);
    Step();
    EXPECT_FLOAT_EQ(scenery.Position().x, -5);
}

TEST_F(SlotSceneTest, ADoorOrSceneryPictureThatCannotBeHadLeavesTheOneShown)
{
    for (const char* kind : {"fusuma", "background"}) {
        // The request succeeds but the body is no picture, unlike "/gold.png", which is refused by
        // its name.
        http.On(fmt::format("client_files/slot/texture/{}/torn.png", kind)).Reply("<html>");
    }
    Open();
    const auto pictures = [] {
        return std::pair{Find("Fusuma/Left")->Get<Image>()->GetSprite(),
                         Find("Scenery/Piece")->Get<Image>()->GetSprite()};
    };
    Spin(R"({"background_change": {"fusuma_image": "gold.png", "background_image": "night.png"}})");
    RunFor(1s);
    const auto shown = pictures();
    // Two missing pictures would compare as equal, so both have to be there first.
    ASSERT_TRUE(shown.first && shown.second);
    for (const char* name : {"/gold.png", "torn.png"}) {
        Spin(fmt::format(
            R"({{"background_change": {{"fusuma_image": "{0}", "background_image": "{0}"}}}})",
            name));
        RunFor(1s);
        EXPECT_EQ(pictures(), shown) << name;
    }
    EXPECT_TRUE(TakeError("refused the picture"));
}

TEST_F(SlotSceneTest, ASlowSceneryPictureDoesNotCoverTheOneAskedForAfterIt)
{
    const std::string slow = "client_files/slot/texture/background/slow.png";
    // The two pictures differ in size, which tells at the end which one is shown.
    http.On(slow).Reply(SampleContent::PlainPng(8, 8));
    http.On("client_files/slot/texture/background/fast.png").Reply(SampleContent::PlainPng(4, 4));
    http.Hold(slow);
    Open();
    Spin(R"({"background_change": {"background_image": "slow.png"}})");
    Spin(R"({"background_change": {"background_image": "fast.png"}})");
    // The slow picture arrives only now, after the spin that asked for the fast one is over.
    http.Release(slow);
    RunFor(1s);
    const SpritePtr scenery = Find("Scenery/Piece")->Get<Image>()->GetSprite();
    ASSERT_TRUE(scenery);
    EXPECT_EQ(scenery->texture->Size(), Vec2(4, 4));
}

TEST_F(SlotSceneTest, TenKnocksSendTheNinjaOnHerWay)
{
    Open();
    StartSpin(R"({"background_change": {"miroka": 2, "background_image": "night.png"}})");
    controller->AllStop();
    // Waits for the hint, so that the knocks fall while she is there to take them.
    ASSERT_TRUE(RunUntil([] { return bool(Find("Runner/Hint")); }));
    for (int knock = 0; knock < 10; ++knock) {
        TapScreen();
    }
    EXPECT_TRUE(RunUntil([&] { return !controller->IsLocked(); }, 2s));
}

TEST_F(SlotSceneTest, EveryPanelOfTheMenuUnlocksTheSceneWhenItCloses)
{
    Open();
    // Raises the bet to twice the lowest, so the prize of 50 in the odds table has to read 100.
    Tap("BetButton");
    for (const auto& [entry, close] :
         {std::pair{"MenuOdds", "OddsClose"}, {"MenuExit", "CheckNo"}, {"MenuHelp", "HelpClose"}}) {
        Tap("MenuOpener");
        RunFor(0.5s);
        Tap(entry);
        EXPECT_TRUE(controller->IsLocked());
        if (Find("OddsRow")) {
            EXPECT_EQ(Ui::TextOf("OddsRow/MedalNum"), "100");
        }
        Tap(close);
        EXPECT_FALSE(controller->IsLocked());
    }
    // A full round shows that the scene is really free again and that no closed panel still holds
    // a lock.
    Spin("{}");
}

TEST_F(SlotSceneTest, HelpFromTheHeaderPutsAnOpenMenuAway)
{
    Open();
    const auto menuShift = [] { return Find("MenuPanel")->AnchoredPosition().x; };
    const float closed = menuShift();
    Tap("MenuOpener");
    RunFor(1s);
    ASSERT_NE(menuShift(), closed);
    Tap("HelpButton");
    RunFor(1s);
    // The menu has to be away while the help is still open, not merely once it closes.
    EXPECT_EQ(menuShift(), closed) << "under the help";
    Tap("HelpClose");
    RunFor(1s);
    EXPECT_EQ(menuShift(), closed) << "after the help";
    Tap("MenuOpener");
    RunFor(1s);
    // If the menu had been moved without being marked as closed, this tap would close it instead
    // of opening it.
    EXPECT_NE(menuShift(), closed) << "the menu opens again at one tap";
}

TEST_F(SlotSceneTest, TheMenuSlidingAwayFromASpinOffersNoEntry)
{
    Open();
    Tap("MenuOpener");
    RunFor(1s);
    ASSERT_TRUE(Ui::IsTappable("MenuOdds"));
    Tap("PlayButton");
    // No time passes after the tap, so the menu is still on screen and the entries must be dead
    // before it has slid away.
    for (const char* entry : {"MenuHelp", "MenuOdds", "MenuExit"}) {
        EXPECT_FALSE(Ui::IsTappable(entry)) << entry << " while the spin locks the menu";
    }
}

TEST_F(SlotSceneTest, HelpPagesComeToRestOnWholePages)
{
    Open();
    Tap("HelpButton");
    const auto offset = [] { return Find("HelpPages/Content")->AnchoredPosition().x; };
    Drag("HelpPages", {-300, 0});
    RunFor(1s);
    // A page is 520 wide. The drag of 300 goes past half of that, so the list rolls on to the
    // second page.
    EXPECT_FLOAT_EQ(offset(), -520);
    Tap("HelpNext");
    Tap("HelpPrevious");
    RunFor(1s);
    EXPECT_FLOAT_EQ(offset(), 0);
}

TEST_F(SlotSceneTest, EachHelpArrowIsLiveOnlyWhileThereIsAPageItsWay)
{
    Open();
    Tap("HelpButton");
    const auto arrows = [] {
        return std::pair{Ui::IsTappable("HelpPrevious"), Ui::IsTappable("HelpNext")};
    };
    EXPECT_EQ(arrows(), std::pair(false, true)) << "on the first page";
    Tap("HelpNext");
    // Read straight after the tap, so the arrows follow the page that was chosen and do not wait
    // for the scrolling to end.
    EXPECT_EQ(arrows(), std::pair(true, false)) << "on the last page";
    RunFor(1s);
    Drag("HelpPages", {300, 0});
    RunFor(1s);
    EXPECT_EQ(arrows(), std::pair(false, true)) << "dragged back to the first";
}

TEST_F(SlotSceneTest, ALongHelpTitleKeepsToTheBrushAndClearOfItsFrayedEnd)
{
    http.Once(kSetUp).Reply(R"({"help": [{"title": "予告と一騎討ち", "image": "battle.png"}]})");
    Open();
    Tap("HelpButton");
    const Object& banner = *Find("InfoPage/Title");
    const Object& text = *Find("InfoPage/Title/Text");
    // A title wider than its box counts with the width of the box.
    const float written = std::min(text.Get<Label>()->PreferredWidth(), text.Size().x);
    // The right end of the centred writing: the middle of the box plus half the written width,
    // taken to world space so that it can be measured against the banner.
    const Vec2 writingEnd =
        text.LocalToWorld() * Vec2{text.LocalRect().Center().x + written / 2, 0};
    constexpr float kFrayedEnd = 100;
    EXPECT_LE((banner.LocalToWorld().Inverse() * writingEnd).x,
              banner.LocalRect().x + banner.LocalRect().width - kFrayedEnd);
}

TEST_F(SlotSceneTest, ASlowPictureOfATalkDoesNotCoverThatOfTheLineAfterIt)
{
    const std::string slow = "client_files/slot/texture/slow.png";
    http.On(slow).Reply(SampleContent::PlainPng(8, 8));
    http.On("client_files/slot/texture/fast.png").Reply(SampleContent::PlainPng(4, 4));
    http.Hold(slow);
    Open();
    StartSpin("{}");
    // Gives the talk its lines directly, between the start of the spin and its stops, when they
    // are still to come.
    Find("Stage")->GetBelow<SlotTalk>()->Initialize(
        *controller, R"({"stop1": {"image": "slow.png"}, "stop2": {"image": "fast.png"}})");
    controller->AllStop();
    AwaitReady();
    RunFor(1s);
    // The round is over and the second line's picture has had time to load, so the first one's
    // comes too late to be shown.
    http.Release(slow);
    RunFor(1s);
    const SpritePtr chara = Find("Talk/Chara")->Get<Image>()->GetSprite();
    ASSERT_TRUE(chara);
    EXPECT_EQ(chara->texture->Size(), Vec2(4, 4));
}

TEST_F(SlotSceneTest, ATalkSpeaksAtItsStopAndClosesWithTheNextSpin)
{
    Open();
    StartSpin("{}");
    Find("Stage")->GetBelow<SlotTalk>()->Initialize(*controller,
                                                    R"({"stop2": {"message": "now!"}})");
    // This is the first stop although the middle reel is pressed, so the line for the second stays
    // silent.
    Tap(kStopButtons[1]);
    EXPECT_FALSE(Find("Talk"));
    controller->AllStop();
    AwaitReady();
    EXPECT_EQ(Ui::TextOf("Talk/Message/Text"), "now!");
    // The talk outlasts its own round and is put away as the next one starts.
    StartSpin("{}");
    EXPECT_FALSE(Find("Talk"));
}

} // namespace
