/*
 * Plays the tutorial scene and checks its numbers, taps, layout and timing. A test opens the scene
 * with Open, which fills manager and runner, then moves on with PlayTo, whose taps wait until the
 * runner takes them, and with RunFor or RunUntil where the scene plays by itself. Parameters are
 * stored before Open, because the scene takes them up as it starts. The layout tests bring
 * rectangles into world space with WorldRectOf and ask that their intersections be empty.
 */
#include "campaign/RegisterCampaign.h"
#include "campaign/field/EnemyFigure.h"
#include "campaign/field/MemberFigure.h"
#include "campaign/field/PlayerLoad.h"
#include "campaign/screen/ChatBalloon.h"
#include "engine/core/Services.h"
#include "engine/render/Groups.h"
#include "foundation/content/FileManager.h"
#include "foundation/defines/GlobalDefine.h"
#include "foundation/platform/ReceivedParameter.h"
#include "foundation/platform/WebviewSchedule.h"
#include "foundation/presentation/FrameOrder.h"
#include "support/SceneTest.h"
#include "support/SoundLog.h"
#include "tutorial/NewDirivuvTutorialManager.h"
#include "tutorial/RegisterTutorial.h"
#include "tutorial/field/NewDirivuvTutorialEnemyCtr.h"
#include "tutorial/field/NewDirivuvTutorialUnitCtr.h"
#include "tutorial/screen/NewDirivuvTutorialSkillBt.h"
#include "tutorial/talk/NewDirivuvTutorialTalkCtr.h"
#include "tutorial/talk/TalkBox.h"

#include <filesystem>

#include <fmt/format.h>

namespace {

using Lumbra::ReceivedParameter;

// Steps count from 0, so 39 is the fortieth. PlayTo(39) stops as that step begins, and what
// follows runs without a tap.
constexpr std::size_t kLastStep = 39;
// The steps at which PlayTo has to press a button of their own, as a tap elsewhere does not move
// them on. At a step not listed here it presses bt_screen.
const std::map<std::size_t, std::string> kFocusButtons{
    {4, "bt_focus1"}, {10, "bt_focus2"}, {17, "bt_focus3"}, {29, "bt_focus4"}, {30, "bt_focus5"}};

class TutorialSceneTest : public SceneTest {
protected:
    TutorialSceneTest()
    {
        Lumbra::RegisterCampaign();
        RegisterTutorial();
        // The scene the tutorial leaves for is built empty: the exit is judged by the manager
        // being gone and by the address kept in WebviewSchedule.
        Scenes::Register("Webview", [](Object&) {});
    }

    void Open()
    {
        OpenBundleScene("SingleCampaign_tutorial");
        // Both references come from the opened scene, so neither can be used before this point.
        manager = FindOfType<NewDirivuvTutorialManager>();
        runner = manager->tutorialCtr;
    }

    /// Taps through the talk lines, and stops as the step begins.
    void PlayTo(std::size_t step)
    {
        // A step already reached or passed ends the loop at once, so a call never goes back. The
        // failing assertions inside return from PlayTo only, and the calling test goes on from the
        // step reached.
        while (runner->nowTutorialCnt < step) {
            const std::size_t now = runner->nowTutorialCnt;
            // Either the line becomes ready for a tap or the step moves on by itself. The limit
            // leaves room for step 31, whose joint attack puts its background away only about 45 s
            // in.
            ASSERT_TRUE(
                RunUntil([&] { return runner->isTapNext || runner->nowTutorialCnt > now; }, 46s));
            // A step that has moved on by itself gets no tap, which would otherwise land on the
            // step after it.
            if (runner->nowTutorialCnt == now) {
                Tap(kFocusButtons.contains(now) ? kFocusButtons.at(now) : "bt_screen");
                // The tap has to count at once and move exactly one step, so that no step is
                // skipped unnoticed.
                ASSERT_EQ(runner->nowTutorialCnt, now + 1);
            }
        }
    }

    void ExpectExitTo(std::string_view page)
    {
        PlayTo(kLastStep);
        // The two waits enclose the moment of leaving: at 4.3 s the clear sign still stands, and
        // by 4.7 s the scene is gone.
        RunFor(4.3s);
        EXPECT_TRUE(Find("QuestClear"));
        RunFor(0.4s);
        // The reference turns false once its object is destroyed, so from here on the manager must
        // not be followed.
        EXPECT_FALSE(manager);
        EXPECT_EQ(Service<Lumbra::WebviewSchedule>().visitSceduleUrl,
                  Lumbra::GlobalDefine::CreateConnectionUrl(page));
    }

    Ref<NewDirivuvTutorialManager> manager;
    Ref<NewDirivuvTutorialTalkCtr> runner;
};

TEST_F(TutorialSceneTest, PlaysAllFortyStepsWithTheirFixedNumbersAndLeavesForTheGivenPage)
{
    // Made before the scene opens, so the count further down covers the sounds of the whole play
    // up to there.
    const SoundLog sounds;
    ReceivedParameter::Store({{"user_name", "太郎"}, {"next_url", "//quest/top"}, {"other", "1"}});
    Open();
    PlayTo(6);
    const NewDirivuvTutorialUnitCtr& player = manager->Player();
    // The scene has taken out the name and the next page for itself, and leaves the parameter it
    // does not know.
    EXPECT_EQ(ReceivedParameter::Find().Pairs(), (TextPairs{{"other", "1"}}));
    EXPECT_EQ(player.figure->name->Text(), "太郎");
    EXPECT_EQ(manager->enemyZakoUnit->hp, 7500);
    // Step 4 was passed by pressing bt_focus1, which lies over this skill, so its timer is running
    // by now.
    EXPECT_TRUE(Find<NewDirivuvTutorialSkillBt>("Skill_1")->IsMovingTimer);

    PlayTo(12);
    EXPECT_EQ(Ui::TextOf("MoneyInfo/Text"), "1500");
    EXPECT_EQ(Ui::TextOf("EXInfo/Text"), "588");

    PlayTo(20);
    // Bound only now, when the boss has taken the place of the first enemy, whose reference is
    // empty.
    const NewDirivuvTutorialEnemyCtr& boss = *manager->enemyBossUnit;
    EXPECT_FALSE(manager->enemyZakoUnit);
    EXPECT_EQ(Ui::TextOf("numerator"), "2");
    EXPECT_EQ(boss.hp, 9500);
    EXPECT_EQ(player.power, 20);
    EXPECT_EQ(player.hp, 1001);
    EXPECT_EQ(player.figure->damage->number->Text(), "<color=#FFFFFF>9999</color>");
    EXPECT_EQ(Ui::TextOf("MessageLabel"), "はぁはぁ…");

    PlayTo(23);
    // Read from the figure, not from the unit: this is the value the player sees on the bar.
    EXPECT_EQ(player.figure->ShownHp(), 1);
    EXPECT_FALSE(Find("MessageLabel"));

    PlayTo(31);
    // From here the times add up from the start of step 31: the row stands at 0.5 s, the first
    // banner has replaced it at 2 s, and the boss's loss is read at 41 s.
    RunFor(0.5s);
    EXPECT_TRUE(Find("PowerGueageWrapper/Row"));
    RunFor(1.5s);
    EXPECT_TRUE(Find("VarothAttackStartGeneralCutinAnim03_A"));
    EXPECT_FALSE(Find("PowerGueageWrapper/Row")) << "it is put away as the generals join";
    RunFor(39s);
    // The boss stood at 9500 at step 20, so 3000 have gone since.
    EXPECT_EQ(boss.hp, 6500);
    EXPECT_EQ(sounds.Count("SE_GVC_DEBUFF"), 2);

    PlayTo(33);
    RunFor(0.2s);
    EXPECT_EQ(boss.hp, 0);
    EXPECT_EQ(boss.figure->damage->number->Text(), "<color=#FFFFFF>99999</color>");
    EXPECT_FALSE(Find("JointBackground"));
    // After the joint attack the allies have to be back at their own places with their power
    // spent.
    for (const auto& unit : manager->allyUnit) {
        EXPECT_EQ(unit->GetObject().Position(), SingleCampaign::MemberFigure::kPlace);
        EXPECT_EQ(unit->power, 0);
    }

    ExpectExitTo("quest/top");
    // Checked last, so it covers the whole play including the exit: the tutorial asks nothing of
    // the server.
    EXPECT_TRUE(http.Requests().empty());
}

TEST_F(TutorialSceneTest, TapsCountOnlyOnAReadyLineAndOnlyWhereItPoints)
{
    Open();
    RunFor(2s);
    // Too early: the first line is not ready, so the tap is dropped. It is not kept for later
    // either, since ten seconds on the count is 1 and not 2.
    TapScreen();
    EXPECT_EQ(runner->nowTutorialCnt, 0U);
    RunFor(10s);
    EXPECT_EQ(runner->nowTutorialCnt, 1U);

    PlayTo(4);
    Step(2);
    // Step 4 waits for bt_focus1, so a tap on the open screen leaves the count alone.
    TapScreen();
    EXPECT_EQ(runner->nowTutorialCnt, 4U);
    EXPECT_NEAR(Find("bt_focus1")->WorldPosition().x, Find("Skill_1")->WorldPosition().x, 1e-4);

    PlayTo(27);
    // This tap comes just as step 27 begins and does not count. The gauge's group stays until the
    // step is over, and is gone at 28.
    TapScreen();
    EXPECT_EQ(runner->nowTutorialCnt, 27U);
    EXPECT_TRUE(Find<SortingGroup>("SA_gauge_root"));
    PlayTo(28);
    EXPECT_FALSE(Find<SortingGroup>("SA_gauge_root"));
}

TEST_F(TutorialSceneTest, TheJointAttacksControlsReachTheirOwnSteps)
{
    SoundLog sounds;
    Open();
    RunFor(2s);
    // Each control is paired with the one sound that tells it from the others. They are called
    // directly, without playing up to the joint attack.
    const std::pair<void (NewDirivuvTutorialTalkCtr::*)() const, const char*> controls[] = {
        {&NewDirivuvTutorialTalkCtr::varothAtkFull, "SE_GVG_SKILL_01"},
        {&NewDirivuvTutorialTalkCtr::varothAtkNext, "SE_CS_PowerGueageWrapper"},
        {&NewDirivuvTutorialTalkCtr::varothAtkIconSelect,
         "SE_CS_VarothAttackReadyShowGeneralsAnim"},
    };
    for (const auto& [control, cue] : controls) {
        // Emptied before each call, so that a count of one belongs to this control alone and a
        // sound left by the previous one cannot pass for it.
        sounds.names.clear();
        ((*runner).*control)();
        EXPECT_EQ(sounds.names.size(), 1U) << cue;
        EXPECT_TRUE(sounds.Played(cue)) << cue;
    }
    // Lets what the calls have started run on for some frames while the scene is still open.
    RunFor(0.5s);
}

// The object's own rectangle as upright bounds in world space. Objects under different parents and
// scales can be compared only there. The y of the result is the lower edge.
Rect WorldRectOf(const Object& object)
{
    return object.LocalToWorld().Bounds(object.LocalRect());
}

TEST_F(TutorialSceneTest, EveryTalkLineFitsItsBoxAtTheTalksOwnSize)
{
    Open();
    Tutorial::TalkBox& box = *runner->talkBox;
    const Label& text = *box.txtSerifu;
    // The lines are put into the box straight from the script, so the check covers the whole text
    // without playing the steps. Lines without text are passed over.
    for (const NewDirivuvTutorialTalkData& line : NewDirivuvTutorialTalkData::Script()) {
        if (!line.text.empty()) {
            box.Show(line);
            EXPECT_LE(text.PreferredWidth(), text.GetObject().Size().x) << line.text;
            EXPECT_LE(text.PreferredHeight(), text.GetObject().Size().y) << line.text;
        }
    }
    // A line may run to the frame's right margin, so the arrow to the next one keeps below them.
    const Object& next = *text.GetObject().Parent()->FindChild("Next");
    EXPECT_TRUE(WorldRectOf(next).Intersection(WorldRectOf(text.GetObject())).Empty());
}

TEST_F(TutorialSceneTest, BalloonsLeaveTheTalkAndTheNamesClear)
{
    // A long name makes the player's label wide, which is the hard case for a balloon beside it.
    ReceivedParameter::Store({{"user_name", "山田太郎左衛門"}});
    Open();
    PlayTo(20);
    Step(2);
    const Object& gasp = *manager->Player().balloon->Balloon;
    // A hidden balloon would make the checks below say nothing, so the test stops here without
    // one.
    ASSERT_TRUE(gasp.IsShown());
    const Rect talk = WorldRectOf(*Find("Talk/waku"));
    EXPECT_TRUE(WorldRectOf(gasp).Intersection(talk).Empty())
        << WorldRectOf(gasp).y << " " << WorldRectOf(gasp).height << " / " << talk.y;
    EXPECT_TRUE(WorldRectOf(gasp)
                    .Intersection(WorldRectOf(manager->enemyBossUnit->figure->body->GetObject()))
                    .Empty())
        << "it touches the boss's club";

    PlayTo(22);
    RunFor(1.2s);
    const NewDirivuvTutorialEnemyCtr& boss = *manager->enemyBossUnit;
    const Rect body = WorldRectOf(boss.figure->body->GetObject());
    // The lowest third of the boss, as y grows upwards: a body 90 high from y 0 gives legs from 0
    // to 30. A greeting may cover what is above them.
    const Rect legs{body.x, body.y, body.width, body.height / 3};
    const Rect screen = WorldRectOf(*Find("UICanvas"));
    for (const Ref<NewDirivuvTutorialUnitCtr>& unit : manager->allyUnit) {
        const Object& greeting = *unit->balloon->Balloon;
        ASSERT_TRUE(greeting.IsShown());
        // With a margin, so that it does not touch them either.
        const Rect said = WorldRectOf(greeting);
        // kScreenSide is measured on a screen 640 wide, and is scaled here to the canvas's width
        // in world units.
        EXPECT_GE(said.x - screen.x, screen.width * SingleCampaign::kScreenSide / 640)
            << unit->GetObject().Parent()->Name() << " at the left edge";
        const double margin = 3 / SingleCampaign::MemberFigure::kScale;
        // Grown on all four sides, hence twice the margin in each size: with a margin of 2, a
        // balloon from 10 to 30 is tested from 8 to 32.
        const Rect near{said.x - margin, said.y - margin, said.width + 2 * margin,
                        said.height + 2 * margin};
        for (const Rect& part : {legs, WorldRectOf(boss.figure->name->GetObject())}) {
            EXPECT_TRUE(near.Intersection(part).Empty())
                << unit->GetObject().Parent()->Name() << " over the boss";
        }
        EXPECT_FALSE(greeting.Parent()->Parent()->FindChild("StampCanvas")->IsShown());
        for (const Ref<NewDirivuvTutorialUnitCtr>& other : manager->allyUnit) {
            for (const char* part :
                 {"UI/Name", "UI/HP", "UI/Power", "UI/TypeIcon", "UI/CpuLabel"}) {
                const Ref<Object> label = other->GetObject().FindChild(part);
                // A unit's balloon may cover its own labels, and a label that is not shown cannot
                // be covered.
                if (other != unit && label->IsShown()) {
                    EXPECT_TRUE(near.Intersection(WorldRectOf(*label)).Empty())
                        << unit->GetObject().Parent()->Name() << " over " << part << " of "
                        << other->GetObject().Parent()->Name();
                }
            }
        }
    }
}

TEST_F(TutorialSceneTest, TheGeneralsJoinFromTheMiddleBannerOutwards)
{
    // By unit: the player's banner stands in the middle, as in the battle, and the others join
    // beside it, then at the edges.
    constexpr std::array kBannerOfUnit{3, 2, 4, 1, 5};
    Open();
    PlayTo(31);
    for (std::size_t unit = 0; unit < kBannerOfUnit.size(); ++unit) {
        const std::string banner =
            fmt::format("VarothAttackStartGeneralCutinAnim{:02}_A", kBannerOfUnit[unit]);
        // The second is counted anew for each banner, from the moment the previous one was found.
        ASSERT_TRUE(RunUntil([&] { return bool(Find(banner)); }, 1s)) << banner;
        const Ref<Object> job = Find(banner)->FindChild("Canvas/job");
        const Object& soldier = manager->allyUnit.at(unit)->figure->sheet->GetObject();
        // The banner shows the same picture as the unit's own soldier sheet holds at index 9,
        // which ties the banner to its unit and not just to its number.
        EXPECT_EQ(job->Get<Image>()->GetSprite(), soldier.Get<FrameOrder>()->Sol.at(9)) << banner;
        // As one banner appears, those after it must still be missing: when 03 is found, there is
        // no 02, 04, 01 or 05 yet. Two that came in the same frame would fail too.
        for (std::size_t later = unit + 1; later < kBannerOfUnit.size(); ++later) {
            EXPECT_FALSE(
                Find(fmt::format("VarothAttackStartGeneralCutinAnim{:02}_A", kBannerOfUnit[later])))
                << "before " << banner;
        }
    }
}

/// The upper half of a soldier: his head and the banner on his back.
Rect HeadOf(const SingleCampaign::MemberFigure& figure)
{
    // The box is given in the figure's drawing units, and kScale leads from there to the runner's
    // own space. With a scale of 2 it would be 42 wide, centred on x 0, and reach from y 30 to 60.
    constexpr double kUnit = 1 / SingleCampaign::MemberFigure::kScale;
    return figure.runner->LocalToWorld().Bounds(
        Rect(-42 * kUnit, 60 * kUnit, 84 * kUnit, 60 * kUnit));
}

TEST_F(TutorialSceneTest, TheJointAttacksBannersReadWholeAndItsTitleLeavesTheColumnClear)
{
    Open();
    PlayTo(31);
    const Rect field = WorldRectOf(*Find("JointAttack"));
    // Looked at frame by frame, because a banner that is wrong only while it slides in would slip
    // between longer waits.
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        if (const Ref<Object> banner = Find("VarothAttackStartGeneralCutinAnim03_A/Banner")) {
            const Rect whole = WorldRectOf(*banner);
            // While it is less than half opaque a banner may still be mostly outside the field.
            // From there on 70 percent of its height has to be inside, so 140 of a banner 200
            // high.
            if (banner->Get<Image>()->color.a >= 0.5F) {
                EXPECT_GE(whole.Intersection(field).height, 0.7 * whole.height)
                    << "a strip of its lower end, without the general, at frame " << frame;
            }
        }
    }

    ASSERT_TRUE(RunUntil([&] { return bool(Find("JoinInFilled")); }, 6s));
    RunFor(0.5s);
    const Rect filled = WorldRectOf(*Find("JoinInFilled"));
    // The filled band has to stick out by a twentieth of the field's width on both sides: for a
    // field from 0 to 100 it starts below -5 and ends beyond 105.
    EXPECT_LT(filled.x, field.x - 0.05 * field.width) << "its ragged end stands over the banners";
    EXPECT_GT(filled.x + filled.width, field.x + 1.05 * field.width);

    ASSERT_TRUE(RunUntil([&] { return bool(Find("UnisonAttack/Title")); }, 35s));
    RunFor(0.5s);
    const Rect title = WorldRectOf(*Find("UnisonAttack/Title"));
    // The title may lie over the lower half of a soldier, so only the box from HeadOf has to stay
    // free.
    for (const Ref<NewDirivuvTutorialUnitCtr>& unit : manager->allyUnit) {
        EXPECT_TRUE(title.Intersection(HeadOf(*unit->figure)).Empty())
            << unit->GetObject().Parent()->Name();
    }
}

TEST_F(TutorialSceneTest, PointersAndTheTalkLeaveTheFiguresAndNamesClear)
{
    Open();
    const Rect screen = WorldRectOf(*Find("UICanvas"));
    // What keeps a pointer off the screen's sides, and the talk off its left side.
    const double margin = screen.width * 5 / 640;
    const double side = screen.width * SingleCampaign::kScreenSide / 640;
    // Gathers which pointers were really seen. One that is not on the screen is passed over below,
    // so the final count of four is what proves that each was checked.
    std::set<std::string> pointers;
    while (runner->nowTutorialCnt < 31) {
        // One step at a time, so that the layout is measured at the steps along the way and not
        // just at the last one.
        PlayTo(runner->nowTutorialCnt + 1);
        RunFor(1s);
        const SingleCampaign::EnemyFigure& boss = *manager->enemyBossUnit->figure;
        // The lists build on each other: cards starts as a copy of figures, and gauge as a copy of
        // cards. They are measured once a step, before the pointers are followed.
        std::vector<std::pair<std::string, Rect>> figures{
            {"SP", WorldRectOf(*Find("SpValueText"))},
            {"the boss", WorldRectOf(boss.name->GetObject())},
            {"the boss's bar", WorldRectOf(*boss.information->FindChild("HP"))}};
        for (const Ref<NewDirivuvTutorialUnitCtr>& unit : manager->allyUnit) {
            for (const char* part : {"UI/Name", "UI/HP"}) {
                figures.emplace_back(unit->setName + " " + part,
                                     WorldRectOf(*unit->GetObject().FindChild(part)));
            }
        }
        // The pointers at a skill and at the gauge lie among the skill cards below them, as the
        // fighters' names lie above and the SP and the join button beside the gauge; the others
        // keep off the cards, and the one at the join button off the gauge beside it.
        std::vector<std::pair<std::string, Rect>> cards = figures;
        for (int skill = 1; skill <= 5; ++skill) {
            const std::string card = fmt::format("SkillBtns/Skill_{}", skill);
            cards.emplace_back(card, WorldRectOf(*Find(card)));
        }
        std::vector<std::pair<std::string, Rect>> gauge = cards;
        if (const Ref<Object> bar = Find("SA_gauge_root")) {
            gauge.emplace_back("the gauge", WorldRectOf(*bar));
        }
        // The talk, with its picture, keeps off every fighter's name, bars, marks and tag, and
        // off the screen's left side by more than the pointers.
        std::vector<std::pair<std::string, Rect>> marks = figures;
        for (const Ref<NewDirivuvTutorialUnitCtr>& unit : manager->allyUnit) {
            for (const char* part : {"UI/Power", "UI/TypeIcon", "UI/CpuLabel"}) {
                if (const Ref<Object> shown = unit->GetObject().FindChild(part); shown->IsShown()) {
                    marks.emplace_back(unit->setName + " " + part, WorldRectOf(*shown));
                }
            }
        }
        for (const char* part : {"Talk/waku", "Talk/Navigator", "Talk/Picture"}) {
            const Ref<Object> talk = Find(part);
            if (!talk) {
                continue;
            }
            const Rect shown = WorldRectOf(*talk);
            EXPECT_GE(shown.x - screen.x, side) << part << " at the left edge";
            for (const auto& [name, rect] : marks) {
                EXPECT_TRUE(shown.Intersection(rect).Empty())
                    << part << " over " << name << " at step " << runner->nowTutorialCnt;
            }
        }
        // All the way up and down as they bob.
        for (int moment = 0; moment < 8; ++moment) {
            RunFor(0.1s);
            // Each pointer comes with the list of what it must not touch. JoinMarker has the
            // strictest one, with the figures, the cards and the gauge.
            for (const auto& [marker, others] :
                 {std::pair{"SkillMarker", &figures}, std::pair{"GaugeMarker", &figures},
                  std::pair{"JoinMarker", &gauge}, std::pair{"GeneralMarker", &cards}}) {
                const Ref<Object> pointer = Find(fmt::format("{}/Frame/Pointer", marker));
                if (!pointer) {
                    continue;
                }
                pointers.insert(marker);
                const Rect shown = WorldRectOf(*pointer);
                // A pointer wholly on the screen keeps its full area when cut to it: one of 4 by 6
                // gives 24, and with half of it outside only 12.
                const Rect cut = shown.Intersection(screen);
                EXPECT_NEAR(cut.width * cut.height, shown.width * shown.height, 1e-6)
                    << marker << " cut off at step " << runner->nowTutorialCnt;
                EXPECT_GE(shown.x - screen.x, margin) << marker << " at the left edge";
                EXPECT_GE(screen.x + screen.width - shown.x - shown.width, margin)
                    << marker << " at the right edge at step " << runner->nowTutorialCnt;
                if (const Ref<Object> hint = Find("CommandArea/Hint/Text")) {
                    EXPECT_TRUE(shown.Intersection(WorldRectOf(*hint)).Empty())
                        << marker << " over the hint at step " << runner->nowTutorialCnt;
                }
                for (const auto& [name, rect] : *others) {
                    EXPECT_TRUE(shown.Intersection(rect).Empty())
                        << marker << " over " << name << " at step " << runner->nowTutorialCnt;
                }
            }
        }
    }
    EXPECT_EQ(pointers.size(), 4U);
}

TEST_F(TutorialSceneTest, TheHintToTapShowsJustWhileATapAnywhereGoesOn)
{
    Open();
    while (runner->nowTutorialCnt < 31) {
        PlayTo(runner->nowTutorialCnt + 1);
        RunFor(0.6s);
        // Compared as truth values, so a hint without the button fails just as the button without
        // a hint does.
        EXPECT_EQ(bool(Find("CommandArea/Hint")), bool(Find("buttonBox/bt_screen")))
            << "at step " << runner->nowTutorialCnt;
    }
}

TEST_F(TutorialSceneTest, InTheUnisonColumnNoSoldierCoversTheNameOfTheOneAbove)
{
    Open();
    PlayTo(31);
    ASSERT_TRUE(RunUntil([&] { return bool(Find("UnisonAttack/Title")); }, 35s));
    // Pairs compare the layer first and the order only within the same layer: layer 1 with order 0
    // is drawn over layer 0 with order 9.
    const auto keyOf = [](const Object& object) {
        const SortingGroup& group = *object.Get<SortingGroup>();
        return std::pair{group.layer, group.order};
    };
    const auto& units = manager->allyUnit;
    // Goes through neighbours from the top of the column down. Adding to the index, not
    // subtracting from the size, keeps the unsigned numbers from wrapping when there are no units.
    for (std::size_t above = 0; above + 1 < units.size(); ++above) {
        const SingleCampaign::MemberFigure& upper = *units[above]->figure;
        const SingleCampaign::MemberFigure& lower = *units[above + 1]->figure;
        // The upper soldier's information must be drawn after the lower soldier's body, which
        // reaches up over it.
        EXPECT_GT(keyOf(*upper.information), keyOf(*lower.runner)) << above;
    }
}

TEST_F(TutorialSceneTest, TheSpStaysFullAsTheNavigatorSays)
{
    Open();
    PlayTo(7);
    RunFor(0.5s);
    EXPECT_NE(Ui::TextOf("Talk/waku/Serifu").find("今日は減らない"), std::string::npos);
    EXPECT_EQ(Ui::TextOf("SpValueText"), "200");
    // On the way here PlayTo also presses the focus buttons of steps 10 and 17, after the one of
    // step 4.
    PlayTo(20);
    EXPECT_EQ(Ui::TextOf("SpValueText"), "200") << "after all three skills";
}

TEST_F(TutorialSceneTest, TheCommandsComeBackAsTheJointAttacksBackgroundFades)
{
    Open();
    PlayTo(31);
    const Ref<AlphaGroup> commands = Find("CommandArea")->Get<AlphaGroup>();
    RunFor(20s);
    EXPECT_EQ(commands->alpha, 0) << "they give way to the generals";

    // The field returns at 44 s, and the background is put away a second later.
    RunFor(24.4s);
    ASSERT_TRUE(Find("JointBackground"));
    EXPECT_TRUE(Find("PowerGueageWrapper/Row"));
    EXPECT_EQ(commands->alpha, 1);
}

TEST_F(TutorialSceneTest, EndsAtTheDefaultPageWithoutParametersOrAFrameTable)
{
    Open();
    // Removed after the scene has opened and before its first step is played, so the play has to
    // go on without the table.
    std::filesystem::remove(
        Orvell::FileManager::FileManager::GetPersistentDataPath("client_files/json/sol_rect.json"));
    PlayTo(1);
    // The missing file has to be reported, and the tutorial still has to reach its end below.
    EXPECT_TRUE(TakeError("sol_rect.json"));
    // With no parameter stored, the label shows the parameter's key in place of a name.
    EXPECT_EQ(manager->Player().figure->name->Text(), "user_name");
    ExpectExitTo("tutorial/index");
}

} // namespace
