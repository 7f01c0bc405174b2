/*
 * Checks small pieces of the screens on a bare canvas, without entering a battle. Each test builds
 * the objects it needs under the fixture's canvas and reads the result from the texts or the
 * object tree.
 */
#include "campaign/scene/ScreenBuilder.h"
#include "campaign/screen/ChatViewManager.h"
#include "campaign/screen/CountUpLabel.h"
#include "campaign/screen/LoadingTipsText.h"
#include "campaign/screen/ObjEdit.h"
#include "support/SceneTest.h"

namespace SingleCampaign {
namespace {

class ScreenPiecesTest : public SceneTest {
protected:
    Builder canvas = Builder(Instantiate("Root")).Canvas("Canvas");
};

TEST_F(ScreenPiecesTest, AnAmountCountsUpInEvenStepsAndDropsAtOnce)
{
    auto& counter = canvas.Label("Money", Fill()).Add<CountUpLabel>();
    counter.Show(1000);
    Step();

    counter.CountTo(1600);
    // The first step is shown by the call itself, before any Step. Each adds 40, so the 600
    // between the amounts take 15.
    EXPECT_EQ(Ui::TextOf("Money"), "1,040");
    Step();
    EXPECT_EQ(Ui::TextOf("Money"), "1,080");
    RunFor(0.5s);
    EXPECT_EQ(Ui::TextOf("Money"), "1,600");

    counter.CountTo(0);
    EXPECT_EQ(Ui::TextOf("Money"), "0");
    EXPECT_EQ(counter.Reserve(), 1600);
}

TEST_F(ScreenPiecesTest, ABalloonsTextIsCutAndThenBroken)
{
    EXPECT_EQ(ChatViewManager::BalloonText("12345678901234567890"), "12345678901234567890");
    EXPECT_EQ(ChatViewManager::BalloonText("あいうえおかきくけこさし"),
              "あいうえおかきくけこ\nさし");
    // A line holds 20 units and a kana takes two. The 25 kana are cut to 19 and three dots first,
    // and the breaking comes after, so the last dot spills onto a third line.
    EXPECT_EQ(ChatViewManager::BalloonText("あいうえおかきくけこさしすせそたちつてとなにぬねの"),
              "あいうえおかきくけこ\nさしすせそたちつて..\n.");
}

TEST_F(ScreenPiecesTest, ThePagesTipComesBeforeTheBuiltInOnes)
{
    LoadingTipsText& tips = BuildLoadingCover(canvas);
    // With a single built-in tip, there is no doubt which one is picked.
    tips.TipsTexts = {"a\\nb"};

    tips.SetTips("%E6%88%A6");
    EXPECT_EQ(Ui::TextOf("loading_tips_text"), "戦");
    tips.SetTips("");
    EXPECT_EQ(Ui::TextOf("loading_tips_text"), "a\nb");
}

TEST_F(ScreenPiecesTest, TheBossesThatExistAreFittedWithTheirSharedParts)
{
    const Builder boss = canvas.Child("BossAnim_007", Centered(200, 200));
    boss.Child("Name", Centered(100, 20).Moved(5, 10));
    const Builder track = boss.Child("HP").Child("HPBG", Centered(110, 12));
    track.Child("hpGuage", Centered(107, 11));
    canvas.Add<ObjEdit>().StatuIcons = canvas.Child("Icons", Centered(10, 10));
    Step();
    ObjEdit::SecondHPSet();

    EXPECT_EQ(boss["Icons"]->AnchoredPosition(), Vec2(70, 91));
    // The added bar has to come before hpGuage among the track's children.
    EXPECT_EQ(track->ChildAt(0)->Name(), "SecondBar");
}

} // namespace
} // namespace SingleCampaign
