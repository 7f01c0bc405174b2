/*
 * Drives the fortune panel by taps and stepped time, and checks what it asks of its link and what
 * it shows. The fixture opens the panel before each test, so a test starts with one count request
 * already made. FakeLink records the requests without answering, while the tests feed replies
 * straight into the panel.
 */
#include "fortune/OmikujiManager.h"

#include "engine/animation/Animator.h"
#include "fortune/FortunePanel.h"
#include "support/Legibility.h"
#include "support/SceneTest.h"
#include "support/SoundLog.h"

namespace {

struct FakeLink : Component, IFortuneLink {
    void OmikujicountReceiver() override { ++counts; }
    Routine Omikujireceiver() override
    {
        ++draws;
        co_return;
    }
    // An empty id is recorded like any other, which is how a slip without a picture shows up after
    // an earlier one.
    void OmikujiImgReceiver(const std::string& id, Object&) override { picture = id; }
    bool IsBattleOver() const override { return isOver; }

    int counts = 0;
    int draws = 0;
    std::string picture;
    bool isOver = false;
};

class FortunePanel : public SceneTest {
protected:
    FortunePanel()
    {
        // The link is set before the opening because the opening already asks it for a count.
        panel.Connector = link;
        BuildFortunePanel(canvas, panel);
        panel.OmikujiEnable();
        Step();
    }

    SoundLog sounds;
    Builder canvas = Builder(Instantiate("Root")).Canvas("Canvas");
    FakeLink& link = canvas.Add<FakeLink>();
    OmikujiManager& panel = canvas.Add<OmikujiManager>();
};

TEST_F(FortunePanel, DrawsOnceForEachOpeningAndCountsOnlyWhileOpen)
{
    Tap("UseOmikujiBtn");
    Tap("UseOmikujiBtn");
    RunFor(5s);
    Tap("OmikujiCloseBtn");
    // Closed for longer than it was open: one count came with the opening, one in the five seconds
    // after it, none since.
    RunFor(11s);
    EXPECT_EQ(link.draws, 1);
    EXPECT_EQ(link.counts, 2);

    panel.OmikujiEnable();
    Tap("UseOmikujiBtn");
    EXPECT_EQ(link.draws, 2);
}

TEST_F(FortunePanel, ClosesAndAsksNoMoreOnceTheBattleIsOver)
{
    RunFor(2s);
    link.isOver = true;
    Step();
    EXPECT_FALSE(Find("OmikujiPanel"));
    RunFor(11s);
    EXPECT_EQ(link.counts, 1);
}

TEST_F(FortunePanel, TheDrawButtonRestsOnceItsDrawIsSpentUntilTheNextOpening)
{
    // The strings are the stock, the points and the full points.
    panel.OmikujiCount("2", "50", "100");
    Tap("UseOmikujiBtn");
    EXPECT_FALSE(Ui::IsTappable("UseOmikujiBtn"));
    // A new count that still has stock must not bring the button back within the same opening.
    panel.OmikujiCount("2", "50", "100");
    EXPECT_FALSE(Ui::IsTappable("UseOmikujiBtn"));
    panel.OmikujiEnable();
    Step();
    EXPECT_TRUE(Ui::IsTappable("UseOmikujiBtn"));
}

TEST_F(FortunePanel, OpenedAfterTheBattleIsOverAsksNothing)
{
    Tap("OmikujiCloseBtn");
    link.isOver = true;
    panel.OmikujiEnable();
    RunFor(6s);
    EXPECT_FALSE(Find("OmikujiPanel"));
    EXPECT_EQ(link.counts, 1);
}

TEST_F(FortunePanel, OffersNoDrawWithFullPointsOrWithoutStock)
{
    panel.OmikujiCount("2", "100", "100");
    EXPECT_FALSE(Ui::IsTappable("UseOmikujiBtn"));
    // The label wears its own grey on the button's, rather than a grey of that grey.
    const Label& label = *Find<Label>("ToSoloLabel");
    EXPECT_EQ(label.color, Color::Grey(0.5));
    EXPECT_EQ(label.feedback, Feedback::None);
    EXPECT_GE(Legibility::OnGreyedFace(label, *Find("UseOmikujiBtn")), 3);
    // Only points equal to the full value rest the button; 101 of 100 leaves it tappable.
    panel.OmikujiCount("2", "101", "100");
    EXPECT_TRUE(Ui::IsTappable("UseOmikujiBtn"));

    panel.OmikujiCount("0", "25", "100");
    panel.setOmikujiCntText("many");
    EXPECT_TRUE(Find("NothingOmikujiBtn") && !Find("UseOmikujiBtn"));
    EXPECT_EQ(Ui::TextOf("OmikujiText_5"), "0個");
    EXPECT_EQ(Find<Image>("OmikujiSpGauge")->FillAmount(), 0.25);
}

TEST_F(FortunePanel, ShowsTheSlipOfAGradeOrTheRefusal)
{
    std::string refusal;
    panel.refused.Add(panel, [&](const std::string& text) { refusal = text; });
    // With both keys present the text of err wins, and the message beside them shows no slip.
    panel.OmikujiImgSet({{"error", "second"}, {"err", "first"}, {"message", "吉"}});
    EXPECT_EQ(refusal, "first");
    EXPECT_EQ(link.picture, "");
    EXPECT_FALSE(Find("OmikujiPanel"));

    panel.OmikujiImgSet({{"message", "大吉"}});
    EXPECT_EQ(link.picture, "05");
    EXPECT_TRUE(sounds.Played("SE_GVG_OMIKUJI_02"));
    RunFor(3s);
    EXPECT_EQ(panel.omikujiImg->Scale().x, 0);

    panel.OmikujiImgSet({{"message", "凶"}});
    // This grade has no picture, so the link is handed an empty id in place of the earlier 05.
    EXPECT_EQ(link.picture, "");
    EXPECT_EQ(panel.omikujiCard->StateName(), "omikuji_bounce");
}

} // namespace
