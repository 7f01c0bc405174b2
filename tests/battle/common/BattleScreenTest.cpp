/*
 * Tests the battle screen and its panels in a small scene put together by the HUD's own builders.
 * Three subclasses take the place of the battle's controller: they read their state from the
 * Battle service and note requests in its sent list, so a test sets the state, taps, and checks
 * what was sent or shown. Time has two sources: RunFor and Step run frames, while the clock stands
 * at kNow until a test freezes it elsewhere. The tests of Countdown and AspectFit at the end need
 * no scene.
 */
#include "battle/common/screen/BattleScreen.h"

#include "battle/common/scene/HudBuilders.h"
#include "battle/common/screen/ArtPanel.h"
#include "battle/common/screen/AspectFit.h"
#include "battle/common/screen/Countdown.h"
#include "battle/common/screen/DialogMediator.h"
#include "battle/common/screen/EternalArts.h"
#include "battle/common/screen/SkillPanel.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/PointerTarget.h"
#include "foundation/util/Timecop.h"
#include "support/Legibility.h"
#include "support/SampleContent.h"
#include "support/SceneTest.h"
#include "support/SoundLog.h"
#include "support/UiDriver.h"

namespace {

// The moment at which each scene test starts; the other times are given as seconds from it.
constexpr std::int64_t kNow = 1'700'000'000;

// Gives milliseconds, the unit of the start, limit and art times here. A double holds whole
// numbers of this size exactly, so the comparisons at the edges are not blurred.
double InSeconds(int seconds)
{
    return static_cast<double>(kNow + seconds) * 1000;
}

/// Stands in for a battle's link and controller.
struct Battle {
    // What TestArts returns as the context; SetArt() fills in one side of it.
    JsonObject context;
    int sp = 50;
    std::vector<std::string> sent;
    /// Keeps the server from answering a refill.
    bool isRefillHeld = false;
};

// An attack does nothing but lock the commands, so a tap on the attack button is the tests' way to
// start a lock. The limit lies 125 seconds after kNow, which the clock shows as 2:05.
class TestScreen : public BattleScreen {
    void AttackPush(bool) override { BtnDisable(); }
    void ownRecover() override {}
    double TimeLimit() override { return InSeconds(125); }
    void OnMessageClosed() override {}
};

// Points are read from and taken off Battle::sp directly, and a used skill rests the hand for two
// seconds. Neither request calls a server; each only leaves an entry in the sent list.
class TestSkills : public SkillPanel {
    int PlayerSp() const override { return Service<Battle>().sp; }
    void SpendSp(int cost) override { Service<Battle>().sp -= cost; }
    Seconds CoolDownTime() const override { return 2s; }
    void RequestIcon(Object&, int) override {}
    RoutineHandle RequestRefill() override
    {
        Service<Battle>().sent.emplace_back("refill");
        return Start(AwaitRefill());
    }
    static Routine AwaitRefill()
    {
        // Plays the server's answer: the routine ends as soon as the refill is not held. A test
        // that wants a late answer must set isRefillHeld before it taps.
        co_await Until([] { return !Service<Battle>().isRefillHeld; });
    }
    void RequestSkill(const SkillParamHolder& skill, std::function<void()>) override
    {
        Service<Battle>().sent.push_back("skill " + skill.skillDataId);
    }
};

// No art is ever awaited, so a request in flight doesn't come into these tests.
class TestArts : public ArtPanel {
    JsonObject Context() const override { return Service<Battle>().context; }
    void RequestArt(const std::string& id) override
    {
        Service<Battle>().sent.push_back("art " + id);
    }
    bool IsArtAwaited() const override { return false; }
    void RequestIcon(Object&, const std::string&) override {}
};

void BuildTestScene(Builder root)
{
    const auto [canvas, field, overlay] = Hud::BuildCanvases(root);
    auto& screen = canvas.Add<TestScreen>();
    // Both panels are set before the screen is handed to the builders below. BuildPopupRoot and
    // BuildCommandArea must also come before the panels' builders, which place their parts in what
    // those two return.
    screen.skillPanel = canvas.Add<TestSkills>();
    screen.artPanel = canvas.Add<TestArts>();
    // Does nothing, so that no skill picture is loaded.
    screen.skillPanel->loadPicture = [](Object&, const std::string&, Seconds) {};
    screen.skillPanel->cutinNameText = field.Label("CutinName", Fill());
    Hud::BuildHeader(canvas, screen);
    Hud::BuildEternalArts(field, Hud::Side::Own);
    Builder popups = Hud::BuildPopupRoot(overlay, screen);
    Builder area = Hud::BuildCommandArea(canvas, screen);
    Hud::BuildSkillPanel(area, popups, screen);
    Hud::BuildArtPanel(area, field, popups, screen);
    Hud::BuildNotices(overlay, screen);
    screen.UIPositionSet(BattleScreen::kVanguard);
    Hud::BuildLoadingCover(root).OverallCover->SetActive(false);
}

// The id goes in as card_data_id, and that is the one a request names: Card(1, 20) is sent as
// "skill 1", not 101. The note holds an escaped slash, which the panel has to show as "1/2".
JsonObject Card(int id, int cost, int attribute = 1)
{
    return {{"card_mst_id", 100 + id},
            {"card_data_id", id},
            {"attribute", attribute},
            {"skill", JsonObject{{"sp", cost}, {"skill_name", "火計"}, {"skill_note", "1\\/2"}}}};
}

class BattleScreenTest : public SceneTest {
protected:
    void SetUp() override
    {
        // The clock is stopped before the scene opens, so that whatever reads it on opening
        // already sees kNow. The frame after opening comes before the first Find.
        Timecop::Freeze(kNow);
        Scenes::RegisterBundled("GVG", BuildTestScene);
        OpenBundleScene("GVG");
        Step();
        screen = Find<BattleScreen>("UI_root_Canvas");
        skills = screen->skillPanel;
        arts = screen->artPanel;
    }

    // The ids count from "0". Only the art at index 1 has been used by the guild already, so a
    // test needs at least two arts to meet one that can't be started.
    void GiveArts(int count)
    {
        for (int index = 0; index < count; ++index) {
            arts->artsData.push_back({.artId = std::to_string(index),
                                      .artName = "奥義",
                                      .isGuildAlreadyUsed = index == 1,
                                      .leadTime = 90'000});
        }
    }

    // Replaces all that the context holds for this side. Both times count from kNow, and a
    // negative one lies in the past: SetArt("lhs", -5, 30) is an art that has been running for
    // five seconds.
    static void SetArt(const char* side, int activatesIn, int endsIn)
    {
        const JsonObject art{{"art_name", side},
                             {"activate_time", InSeconds(activatesIn)},
                             {"limit_time", InSeconds(endsIn)}};
        Service<Battle>().context.Set(side, JsonObject{{"art", art}});
    }

    using Sent = std::vector<std::string>;

    Ref<BattleScreen> screen;
    Ref<SkillPanel> skills;
    Ref<ArtPanel> arts;
};

// The first lock starts with the tap and the second two seconds later. At 3.1 seconds the button
// is live again, so the first lock's end frees it and the second doesn't prolong the wait.
TEST_F(BattleScreenTest, EachCommandLockEndsOnItsOwn)
{
    Tap("FrontAttackBtn");
    RunFor(2s);
    EXPECT_FALSE(Ui::IsTappable("FrontAttackBtn"));
    screen->BtnDisable();
    RunFor(1.1s);
    EXPECT_TRUE(Ui::IsTappable("FrontAttackBtn"));
}

TEST_F(BattleScreenTest, ALockedCommandGreysItsFaceWhileItsCaptionsWearTheirOwnColours)
{
    Tap("FrontAttackBtn");
    const Object& attack = *Find("FrontAttackBtn");
    // Only the button's face takes the disabled look. The captions must not react by themselves,
    // or they would be greyed along with it.
    EXPECT_EQ(attack.Get<Image>()->feedback, Feedback::Disabled);
    for (const char* caption : {"Description", "SubLabel"}) {
        EXPECT_EQ(attack.FindChild(caption)->Get<Label>()->feedback, Feedback::None) << caption;
    }
}

TEST_F(BattleScreenTest, ALockedCommandsCaptionsStillReadOnItsGreyFace)
{
    Tap("FrontAttackBtn");
    const Object& attack = *Find("FrontAttackBtn");
    for (const char* caption : {"Description", "SubLabel"}) {
        // Measures the contrast of each caption against the greyed face, with 3 as the least that
        // is accepted.
        EXPECT_GE(Legibility::OnGreyedFace(*attack.FindChild(caption)->Get<Label>(), attack), 3)
            << caption;
    }
    // Live again, the note wears its own edge.
    RunFor(3s);
    const Label& note = *attack.FindChild("SubLabel")->Get<Label>();
    EXPECT_EQ(note.outline.color, Theme::Small.outline.color);
    EXPECT_EQ(note.outline.width, Theme::Small.outline.width);
}

TEST_F(BattleScreenTest, TheClockKnowsTheWindowBeforeTheBattle)
{
    // The pairs stand on both sides of each edge. It is not battle time from 180 down to 11
    // seconds before the start, both included; at 181, at 10 and after the start it is.
    for (const auto& [toStart, isBattleTime] :
         {std::pair{-5, true}, {10, true}, {11, false}, {180, false}, {181, true}}) {
        screen->starttime = InSeconds(toStart);
        screen->battleTimer();
        EXPECT_EQ(screen->IsBattleTime, isBattleTime) << toStart;
    }
    EXPECT_EQ(Ui::TextOf("BattleTimer"), "2:05");
    // The limit is 75 seconds past by now, and the time left is 0 rather than a negative number.
    Timecop::Freeze(kNow + 200);
    EXPECT_EQ(screen->battleTimer(), 0);
}

TEST_F(BattleScreenTest, TheClockRunsOnUnderTheBannerOfTheEnd)
{
    screen->StartTimer();
    screen->QuestResult(false, true);
    // 125 less 60 leaves 65 seconds, or 1:05. The frames that follow let the running timer write
    // it although the result is on the screen, and the frozen clock keeps the figure from moving
    // on.
    Timecop::Freeze(kNow + 60);
    RunFor(1.5s);
    EXPECT_EQ(Ui::TextOf("BattleTimer"), "1:05");
    EXPECT_TRUE(Find("QuestFail"));
}

TEST_F(BattleScreenTest, TheChatLineScrollsALongLineThroughToItsEndAndBeginsAgain)
{
    // One canvas unit in world units, the tolerance for the positions below.
    constexpr float kUnit = 1 / Screen::kCanvasUnitsPerWorldUnit;
    Label& line = *Find<Label>("ExpressLabel");
    const Rect window = Ui::AreaOf(*Find("ChatLine/Window"));
    // The left edge comes from the label's object, but the width from the laid-out text, because
    // the object's own size need not be that of its letters.
    const auto written = [&] {
        const Rect area = Ui::AreaOf(line.GetObject());
        return Rect{area.x, area.y, line.Layout().size.x / Screen::kCanvasUnitsPerWorldUnit,
                    area.height};
    };
    const auto startsAtTheLeft = [&] { return std::abs(written().x - window.x) < kUnit; };
    const auto endsInside = [&] {
        return written().x + written().width <= window.x + window.width + kUnit;
    };

    screen->SetChatLabel("桔梗：いざ、合戦！");
    RunFor(6s);
    EXPECT_TRUE(startsAtTheLeft() && endsInside()) << "a short line stands still";

    const std::string hint =
        "桔梗：敵を押せば狙いを変えられるよ。大将を倒せば次の層へ進めるから、皆で力を合わせよう！";
    screen->SetChatLabel(hint);
    EXPECT_EQ(line.Layout().letters.back().character, U'！') << "every letter is there";
    EXPECT_TRUE(startsAtTheLeft());
    EXPECT_FALSE(endsInside());
    RunFor(1s);
    EXPECT_TRUE(startsAtTheLeft()) << "it rests a moment before it moves";
    ASSERT_TRUE(RunUntil(endsInside, 20s));
    // endsInside alone would also hold for a line that had run far past its end, so the end must
    // lie within four units of the window's right edge.
    EXPECT_GT(written().x + written().width, window.x + window.width - 4 * kUnit)
        << "it stops at its end";
    ASSERT_TRUE(RunUntil(startsAtTheLeft, 10s)) << "and begins again";
    ASSERT_TRUE(RunUntil([&] { return !startsAtTheLeft(); }, 10s));

    screen->SetChatLabel("桔梗：" + hint);
    EXPECT_TRUE(startsAtTheLeft()) << "a new line starts from its beginning";
    int frames = 0;
    // Sets the same text before each frame. If that restarted the scrolling, the line would never
    // leave the left edge; the limit of 2000 frames lets the test fail instead of running for
    // ever.
    for (; frames < 2000 && startsAtTheLeft(); ++frames) {
        screen->SetChatLabel("桔梗：" + hint);
        Step();
    }
    EXPECT_FALSE(startsAtTheLeft()) << "told again every frame, it scrolls on";
    // A short line after a scrolled one must drop the offset and stand still at the left.
    screen->SetChatLabel("桔梗：いざ！");
    RunFor(6s);
    EXPECT_TRUE(startsAtTheLeft() && endsInside());
}

TEST_F(BattleScreenTest, TheChatLineShowsNoLetterThatItsWindowCutsInHalf)
{
    const Object& window = *Find("ChatLine/Window");
    const Rect clip = LocalToScreen(window).Bounds(window.LocalRect());
    // The letters' quads clipped to the window, each as the part of it that shows and its
    // strength.
    const auto letters = [&] {
        const DrawList& list = Service<Renderer>().Draw();
        std::vector<std::pair<float, float>> found;
        for (const DrawCall& call : list.Calls()) {
            // The window's letters are known by their clip: calls whose clip differs in left edge
            // or width by more than half a pixel belong to something else.
            if (std::abs(call.state.clip.x - clip.x) > 0.5F ||
                std::abs(call.state.clip.width - clip.width) > 0.5F) {
                continue;
            }
            // Each letter is a quad of six indices over four vertices in a row. Rounding an index
            // down to a multiple of four gives the quad's first vertex, so 14 leads to 12.
            for (std::uint32_t at = call.firstIndex; at < call.firstIndex + call.indexCount;
                 at += 6) {
                const std::uint32_t first = list.Indices()[at] / 4 * 4;
                // The bounds start at the window's opposite edges, so a quad wholly outside gets a
                // shown width of 0 and not a negative one.
                float left = clip.Max().x;
                float right = clip.x;
                float strength = 0;
                for (std::uint32_t corner = first; corner < first + 4; ++corner) {
                    const Vertex& vertex = list.Vertices()[corner];
                    left = std::min(left, vertex.position.x);
                    right = std::max(right, vertex.position.x);
                    strength = std::max(strength, vertex.color[3] / 255.0F);
                }
                // The part inside the window over the whole width: of a letter 10 wide with 4
                // inside, 0.4 shows.
                const float shown = std::min(right, clip.Max().x) - std::max(left, clip.x);
                found.emplace_back(Ratio(shown, right - left), strength);
            }
        }
        return found;
    };
    screen->SetChatLabel("桔梗：いざ、合戦！");
    RunFor(1s);
    // The letters' edges are a little lighter than their bodies.
    constexpr float kWhole = 0.8F;
    for (const auto& [shown, strength] : letters()) {
        EXPECT_GT(strength, kWhole) << "a line at rest is drawn whole";
    }
    screen->SetChatLabel(
        "桔梗：敵を押せば狙いを変えられるよ。大将を倒せば次の層へ進めるから、皆で力を合わせよう！");
    int cut = 0;
    // Looks at every third of 600 frames. Letters that show less than 0.55 must be all but
    // invisible and those above 0.99 at full strength; between the two they may fade, and nothing
    // is checked.
    for (int frame = 0; frame < 600; frame += 3) {
        Step(3);
        for (const auto& [shown, strength] : letters()) {
            if (shown < 0.55F) {
                ++cut;
                EXPECT_LT(strength, 0.05F) << "a letter of which " << shown << " shows";
            } else if (shown > 0.99F) {
                EXPECT_GT(strength, kWhole);
            }
        }
    }
    // Without a cut letter the loop would have proved nothing, as when the line never moved.
    EXPECT_GT(cut, 0) << "the line scrolls past the edges";
}

TEST_F(BattleScreenTest, TheSignOfACommandOnItsWayLiesUnderWhatOpensOverTheChatLine)
{
    const Ref<Object> sign = Find("LoadingIcon");
    sign->SetActive(true);
    skills->Fill({Card(1, 20)}, {});
    skills->ShowUsable(50);
    Step();
    // Makes sure that the sign is drawn at all, since the comparisons below would mean little
    // otherwise.
    ASSERT_GE(Ui::DrawnAt(*sign), 0);
    // A message hides the chat line whole; a pop-up's veil dims all of the screen.
    screen->MessageOpen("火計");
    Tap("FrontSkillBtn");
    Tap("Card1/CardListener");
    ASSERT_TRUE(screen->GreyOutObject->IsActive());
    for (const Object* over : {&*screen->MessagePopup, &*screen->GreyOutObject}) {
        EXPECT_GT(Ui::DrawnAt(*over), Ui::DrawnAt(*sign)) << over->Name();
    }
}

TEST_F(BattleScreenTest, PowerShowsWhatWasAddedOrTaken)
{
    // A loss goes to the minus label and empties the plus label, and a gain goes to the plus
    // label. The defence "x" is no number and reads as 0.
    screen->SetBattlePower({{"default_status", JsonObject{{"attack", "12345"}, {"defence", "x"}}},
                            {"reinforced", JsonObject{{"attack", "-1200"}, {"defence", "30"}}}});
    EXPECT_EQ(Ui::TextOf("AtkPow"), "12,345");
    EXPECT_EQ(Ui::TextOf("AtkMinusPow"), "[- 1,200]");
    EXPECT_EQ(Ui::TextOf("AtkPlusPow"), "");
    EXPECT_EQ(Ui::TextOf("DefPow"), "0");
    EXPECT_EQ(Ui::TextOf("DefPlusPow"), "[+ 30]");

    // With no data there is no change either way; the plus label says so and the minus label is
    // emptied.
    screen->SetBattlePower({});
    EXPECT_EQ(Ui::TextOf("AtkPlusPow"), "[± 0]");
    EXPECT_EQ(Ui::TextOf("AtkMinusPow"), "");
}

TEST_F(BattleScreenTest, ThePowersIconsReadInTheSmallestWindowBesideTheirFigures)
{
    // Half a canvas unit a pixel at 320 by 568: an icon at least 16 pixels across.
    constexpr float kLeastIcon = 32 / Screen::kCanvasUnitsPerWorldUnit;
    // Five digits and a change of four make the figures wide, which is the hard case for the space
    // beside the icons.
    screen->SetBattlePower(
        {{"default_status", JsonObject{{"attack", "99999"}, {"defence", "99999"}}},
         {"reinforced", JsonObject{{"attack", "-1200"}, {"defence", "3000"}}}});
    const Rect area = Ui::AreaOf(*Find("CommandArea"));
    for (const char* row : {"AtkRow", "DefRow"}) {
        const Object& icon = *Find(row)->FindChild("Icon");
        EXPECT_GE(Ui::AreaOf(icon).width, kLeastIcon) << row;
        EXPECT_GE(Ui::AreaOf(icon).height, kLeastIcon) << row;
        // The first three letters, "Atk" or "Def", start the names of the row's labels: AtkPow,
        // AtkPlusPow and AtkMinusPow.
        const std::string name = std::string(row, 3);
        // The figure and its change read apart.
        EXPECT_TRUE(Ui::AreApart(*Find(name + "Pow"), *Find(name + "PlusPow"),
                                 3 / Screen::kCanvasUnitsPerWorldUnit))
            << row;
        for (const std::string& figure : {name + "Pow", name + "PlusPow", name + "MinusPow"}) {
            Label& label = *Find(figure)->Get<Label>();
            EXPECT_TRUE(Ui::AreApart(icon, label.GetObject())) << figure;
            // The text must fit its label, and the label must end inside the command area; either
            // alone would let figures run out.
            EXPECT_LE(label.PreferredWidth(), label.GetObject().Size().x) << figure;
            EXPECT_LE(Ui::AreaOf(label.GetObject()).Max().x, area.Max().x) << figure;
        }
    }
}

TEST_F(BattleScreenTest, AnErrorReplacesTheLastAndClosesByTimeOrTap)
{
    SoundLog sounds;
    screen->ErrorPopUpOpen("first");
    RunFor(2s);
    // Comes while the first message is still open. It takes its place without a second sound,
    // turns the escaped slash into a plain one and the <br> into a line break.
    screen->ErrorPopUpOpen("a\\/b<br>c");
    EXPECT_EQ(sounds.Count("SE_POPUP_01"), 1);
    // This is 4.8 seconds after the first message but only 2.8 after the second, so the
    // replacement has a full time of its own. It closes between 2.8 and 3.2 seconds.
    RunFor(2.8s);
    EXPECT_EQ(Ui::TextOf("ErrorText"), "a/b\nc");
    RunFor(0.4s);
    EXPECT_FALSE(Find("ErrorPopup"));

    screen->ErrorPopUpOpen("again");
    TapScreen();
    EXPECT_FALSE(Find("ErrorPopup"));
}

TEST_F(BattleScreenTest, DialogsCloseByNameThenKeyThenTime)
{
    using Log = std::vector<std::string>;
    Log log;
    const auto show = [&](const std::string& name, bool anyKeyClose, Seconds timeout) {
        screen->dialogMediator->ShowDialog(
            name, [&log, name] { log.push_back("open " + name); },
            [&log, name] { log.push_back("close " + name); }, anyKeyClose, timeout);
    };

    show("error", true, 3s);
    show("kept", false, 0s);
    RunFor(2s);
    // Showing a name that is still open closes the old dialog before the new one opens. The old
    // timer goes with it: it would have struck one second from here, yet nothing closes in the
    // next 2.9 seconds.
    show("error", true, 3s);
    EXPECT_EQ(log, (Log{"open error", "open kept", "close error", "open error"}));
    log.clear();
    RunFor(2.9s);
    EXPECT_EQ(log, Log{});
    RunFor(0.2s);
    EXPECT_EQ(log, Log{"close error"});

    log.clear();
    // Due almost at once, but not to be closed by a tap. One tap then closes "first" and "second"
    // in the order in which they opened, and only after them does the timeout take "due".
    show("due", false, 0.001s);
    show("first", true, 0s);
    show("second", true, 0s);
    TapScreen();
    EXPECT_EQ(log, (Log{"open due", "open first", "open second", "close first", "close second",
                        "close due"}));

    log.clear();
    // A timeout of 0 means none. "kept" has been open since the start of the test, through the tap
    // and these ten seconds, and closes only when its name is shown again.
    RunFor(10s);
    show("kept", false, 0s);
    EXPECT_EQ(log, (Log{"close kept", "open kept"}));
}

TEST_F(BattleScreenTest, AUsedCardCoversTheOthersForTheCoolDown)
{
    // With 50 points the first two cards can be paid for and the third, at 60, can't. The fourth
    // slot stays empty. Card 2 has attribute 4, which its icon follows.
    skills->Fill({Card(1, 20), Card(2, 20, 4), Card(3, 60)}, {});
    skills->ShowUsable(50);
    Tap("FrontSkillBtn");
    EXPECT_FALSE(Ui::IsTappable("Card3/CardListener"));
    EXPECT_FALSE(Ui::IsTappable("Card4/CardListener"));
    EXPECT_EQ(skills->slots[1].frame->GetSprite()->name, "frame_scard01");
    EXPECT_EQ(skills->slots[1].icon->GetSprite()->name, "frame_scard_icon04");

    Tap("Card1/CardListener");
    EXPECT_EQ(Ui::TextOf("SkillDesText"), "1/2");
    Tap("SkillStart");
    EXPECT_EQ(Service<Battle>().sent, Sent{"skill 1"});
    // The cost of 20 is taken off the 50 as the skill is sent.
    EXPECT_EQ(Service<Battle>().sp, 30);
    // The used card no longer counts, while the third still does although the points don't cover
    // it.
    EXPECT_EQ(skills->GetActiveSkillNum(), 2);

    RunFor(1s);
    EXPECT_FALSE(Find("Card1/CardCover"));
    // After one of the two seconds the cover on card 2 is half gone, give or take a few frames.
    // The used card gets no cover.
    EXPECT_NEAR(skills->slots[1].cover->FillAmount(), 0.5, 0.06);
    EXPECT_FALSE(Ui::IsTappable("Card2/CardListener"));
    RunFor(1.1s);
    EXPECT_TRUE(Ui::IsTappable("Card2/CardListener"));
}

TEST_F(BattleScreenTest, ACardTakesATapExactlyWhenItLooksUsable)
{
    Tap("FrontSkillBtn");
    const auto expectAgreement = [&](const char* when) {
        for (int index = 0; index < CardHand::kSize; ++index) {
            const CardSlot& slot = skills->slots[index];
            // A slot looks usable if it holds a card and its frame is untinted. Comparing this
            // with the tap target for each slot catches a panel that updates one and forgets the
            // other.
            const bool looksUsable = slot.HoldsCard() && slot.frame->color == Color::White();
            EXPECT_EQ(Ui::IsTappable("Card" + std::to_string(index + 1) + "/CardListener"),
                      looksUsable)
                << when << ", card " << index + 1;
        }
    };

    // Greyed while its slot was empty, and dealt after that.
    skills->ShowUsable(50);
    skills->Fill({Card(1, 20), Card(2, 60)}, {});
    EXPECT_TRUE(Ui::IsTappable("Card1/CardListener"));
    expectAgreement("dealt after the greying");
    // The same two calls in the other order: now the cards are there when the points are applied.
    skills->ShowUsable(50);
    expectAgreement("greyed after the deal");

    Tap("Card1/CardListener");
    Tap("SkillStart");
    expectAgreement("used");
    RunFor(2.1s);
    expectAgreement("after the cool-down");
}

TEST_F(BattleScreenTest, ThePointsLeftPayForEachUnansweredSkillThatTheServerHasNotTaken)
{
    skills->Fill({Card(1, 30), Card(2, 10), Card(3, 20)}, {});
    // Leaves skills 1 and 2, at 30 and 10 points, unanswered for all the cases below.
    skills->AwaitAnswer("1");
    skills->AwaitAnswer("2");
    const auto context = [](int sp, JsonArray cards) {
        return JsonObject{{"status", JsonObject{{"player", JsonObject{{"sp", sp}}}}},
                          {"deck", JsonObject{{"card_list", std::move(cards)}}}};
    };
    // The sums are 50 - 30 - 10 = 10; then 20 - 10 = 10, as card 1 has left the deck; then 25 - 10
    // = 15, as 25 can't pay the 30 of card 1.
    const struct {
        int sp;
        JsonArray cards;
        int left;
    } cases[] = {
        {50, {Card(1, 30), Card(2, 10), Card(3, 20)}, 10},
        // Taken: the server's points have paid for it.
        {20, {Card(2, 10), Card(3, 20)}, 10},
        // Not covered: it will be refused, and cost nothing; the next one is covered.
        {25, {Card(1, 30), Card(2, 10), Card(3, 20)}, 15},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(skills->SpLeft(context(each.sp, each.cards), "sp"), each.left) << each.sp;
    }
    skills->Answered("1");
    // Card 1 is still in the deck but no longer waits for an answer, so only the 10 of card 2 come
    // off.
    EXPECT_EQ(skills->SpLeft(context(50, {Card(1, 30), Card(2, 10)}), "sp"), 40);
}

TEST_F(BattleScreenTest, ARefillRestsItsButtonsForASecondAndUntilItsAnswer)
{
    skills->OfferRefill(true, true);
    Tap("FrontSkillBtn");
    EXPECT_FALSE(Find("CardRefill"));
    // Must be set before the tap, or the answer would come at once. With it the buttons rest past
    // their second, until the flag is cleared.
    Service<Battle>().isRefillHeld = true;
    Tap("CardRefillHalf");
    RunFor(1.1s);
    EXPECT_FALSE(Ui::IsTappable("CardRefillHalf")) << "unanswered";
    Service<Battle>().isRefillHeld = false;
    // Gives the waiting routine a frame to see the answer, and the buttons one to wake.
    Step(2);
    EXPECT_TRUE(Ui::IsTappable("CardRefillHalf")) << "answered";

    // An answer at once leaves them resting for the second all the same.
    Tap("CardRefillHalf");
    RunFor(0.9s);
    EXPECT_FALSE(Ui::IsTappable("CardRefillHalf")) << "answered at once";
    RunFor(0.2s);
    EXPECT_TRUE(Ui::IsTappable("CardRefillHalf")) << "after the second";
    EXPECT_EQ(Service<Battle>().sent, (Sent{"refill", "refill"}));
}

TEST_F(BattleScreenTest, TheArtListWrapsAroundAndStartsTheChosenArt)
{
    GiveArts(5);
    Tap("FrontArtBtn");
    // The art that the guild has used opens with a note in place of its start button.
    Tap("ArtBtn_1");
    EXPECT_TRUE(Find("ArtUsedText"));
    EXPECT_FALSE(Find("ArtStartBtn"));
    Tap("ArtClose");

    // Going left from the first page leads to the last. Five arts at four a page make two pages,
    // counted from 0, so PagerOn_1 lights up and ArtBtn_4 is the only art there.
    Tap("ArtListLeftBtn");
    RunFor(1.1s);
    EXPECT_TRUE(Find("PagerOn_1"));
    Tap("ArtBtn_4");
    // The lead time of 90,000 milliseconds is 90 seconds, shown as 1:30.
    EXPECT_EQ(Ui::TextOf("ArtDesLeadTimeText"), "1:30");
    Tap("ArtStartBtn");
    EXPECT_EQ(Service<Battle>().sent, Sent{"art 4"});
    // Starting an art, unlike an attack, doesn't lock the commands.
    EXPECT_TRUE(Ui::IsTappable("FrontAttackBtn"));
}

TEST_F(BattleScreenTest, ManyPagesOfArtsAreCountedInWords)
{
    // Forty arts make ten pages of four, and the pager then shows a text such as "2 / 10" in place
    // of its marks.
    GiveArts(40);
    Tap("FrontArtBtn");
    Tap("ArtListRightBtn");
    EXPECT_EQ(Ui::TextOf("ArtPagerStrNum"), "2 / 10");
    EXPECT_FALSE(Find("ArtPagerWrapperExtends"));
}

TEST_F(BattleScreenTest, TheArtTimerRunsThroughPreparationAndEffect)
{
    std::string artInfo;
    GiveArts(1);
    // The art takes effect 2 seconds from kNow and ends at 30. While it runs, FollowOwnArt()
    // writes a piece of the next request into artInfo, and it empties the string again once the
    // art is gone.
    SetArt("lhs", 2, 30);
    arts->FollowOwnArt(true, artInfo);
    EXPECT_EQ(artInfo, "&info[]=art");

    // At 1 second, 2 - 1 leaves 0:01 of the preparation, and at 3 seconds, 30 - 3 leaves 0:27 of
    // the effect. At 2 and at 30 nothing is left, and label and badge keep what they showed last.
    for (const auto& [passed, time, badge] : {std::tuple{1, "0:01", "ArtPreBadge"},
                                              {2, "0:01", "ArtPreBadge"},
                                              {3, "0:27", "ArtNowBadge"},
                                              {30, "0:27", "ArtNowBadge"}}) {
        Timecop::Freeze(kNow + passed);
        arts->ArtTimerManager();
        EXPECT_EQ(Ui::TextOf("ArtTimeLabel"), time) << passed;
        EXPECT_TRUE(Find(badge)) << passed;
    }
    Tap("FrontArtBtn");
    EXPECT_EQ(Ui::TextOf("ArtTitleBarText"), "lhs");
    Tap("ArtClose");

    // The server now reports the side without an art. The timer disappears and the art button
    // takes no more taps.
    Service<Battle>().context = {{"lhs", JsonObject::Empty()}};
    arts->FollowOwnArt(true, artInfo);
    arts->ArtTimerManager();
    EXPECT_EQ(artInfo, "");
    EXPECT_FALSE(Find("ArtTimerLeft"));
    EXPECT_FALSE(Ui::IsTappable("FrontArtBtn"));
}

TEST_F(BattleScreenTest, TheEnemysArtKeepsItsLabelWhileTheOwnOneRuns)
{
    // The own art has run for five seconds, and the enemy's begins one second from now, so both
    // are in effect after the clock moves on.
    SetArt("lhs", -5, 30);
    SetArt("rhs", 1, 60);
    arts->FollowEnemyArt();
    EXPECT_TRUE(Find("EnemyArtReady"));
    Timecop::Freeze(kNow + 1);
    arts->FollowEnemyArt();
    Tap("EnemyArtOn");
    // The own art's timer runs after the enemy's label has been opened, and must not write over
    // its text.
    arts->ArtTimerManager();
    EXPECT_EQ(Ui::TextOf("SindexLabel"), "敵奥義発動中");
}

TEST_F(BattleScreenTest, AnEternalArtStaysOnTheGameServerAndComesBack)
{
    // The first answer can't be read as a picture. That failure must not be remembered, so the
    // next Show() has to ask again.
    http.On("*").Reply("not a picture");
    const auto eternals = Find<EternalArts>("lhsEternals");
    // The art's number, 7, is looked up as the text key "7" among the image addresses.
    const JsonObject side{{"eternal_art", JsonObject{{"eternal_art", JsonArray{7}}}},
                          {"eternal_art_img", JsonObject{{"7", "@x.example\\/7.png"}}}};
    const Image& image = *Find<Image>("Eternal");
    eternals->Show(side);
    RunFor(1s);
    http.On("*").Reply(SampleContent::Png());
    eternals->Show(side);
    ASSERT_TRUE(RunUntil([&] { return image.GetSprite() != nullptr; }));
    // The path must follow a slash. Put straight after the server's name, its "@" would turn that
    // name into the user part of the address, and the request would go to another host.
    EXPECT_TRUE(http.Last().url.ends_with("/@x.example/7.png"));

    eternals->Show({});
    EXPECT_FALSE(image.IsEnabled());
    eternals->Show(side);
    EXPECT_TRUE(image.IsEnabled());
    // One request failed and one succeeded. Hiding the art and showing it again uses the picture
    // at hand and adds none.
    EXPECT_EQ(http.Count(), 2);
}

TEST(CountdownTest, FormatsWholeMinutesAndTwoDigitSeconds)
{
    // 75 is one minute and 15 seconds. Minutes are not turned into hours, so 3600 reads 60:00.
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0:00"}, {5, "0:05"}, {59, "0:59"}, {75, "1:15"}, {125, "2:05"}, {3600, "60:00"}};
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(Countdown::FormatTime(seconds), text) << seconds;
    }
}

TEST(AspectFitTest, RatiosBetweenTheKnownShapesKeepTheHeight)
{
    // 1.333 and 1.5 are shapes with values of their own, while 1.3 and 1.4 close by fall back to
    // 1. The known shapes are thus met within a narrow margin and not blended; at 1.6 the match is
    // 0.
    for (const auto& [ratio, match] : {std::pair{0.6F, 1.F},
                                       {1.3F, 1.F},
                                       {1.333F, 0.79F},
                                       {1.4F, 1.F},
                                       {1.5F, 0.39F},
                                       {1.6F, 0.F}}) {
        EXPECT_EQ(AspectFit::For(ratio).screen, match) << ratio;
    }
}

} // namespace
