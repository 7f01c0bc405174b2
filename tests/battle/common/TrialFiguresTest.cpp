/*
 * Tries out the components that dress a figure without a battle around it. BossTest fetches one
 * fixed picture, SoldierTest cuts a saved sheet by a JSON table, and SolderLoad gives several
 * fighters their frames through FrameOrder. The last test starts from damaged files on disk and
 * follows them through the new download to the shared result.
 */
#include "battle/common/field/BossTest.h"
#include "battle/common/field/SolderLoad.h"
#include "battle/common/field/SoldierTest.h"
#include "engine/data/Files.h"
#include "foundation/presentation/SpriteCacheList.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Builder.h"
#include "foundation/content/FileManager.h"
#include "support/SampleContent.h"
#include "support/SceneTest.h"

namespace {

/// The components with which a figure is tried out without a battle.
class TrialFiguresTest : public SceneTest {
protected:
    const Builder root{Instantiate("Root")};
};

TEST_F(TrialFiguresTest, TheBossShowsTheFixedPictureOnceItHasArrived)
{
    http.On("img/solo/boss.png").Reply(SampleContent::Png());
    const Builder figure = root.Sprite("Figure");
    figure.Add<BossTest>().BossRoot = figure.Get<Drawable>();
    figure.GetObject().SetActive(true);
    EXPECT_FALSE(figure.Get<Drawable>().GetSprite());
    ASSERT_TRUE(RunUntil([&] { return bool(figure.Get<Drawable>().GetSprite()); }, 2s));
    EXPECT_EQ(http.Count("img/solo/boss.png"), 1);
}

TEST_F(TrialFiguresTest, TheSoldierIsCutFromItsSheetByTheTableOrLeftAsItIs)
{
    using Orvell::FileManager::FileManager;
    const std::string sheet = FileManager::GetPersistentDataPath("client_files/job/job003.png");
    // The round without a file must come first, since the sheet written in the second stays on
    // disk. Without a sheet the figure gets no frames and no SP_R.
    for (const bool hasSheet : {false, true}) {
        if (hasSheet) {
            ASSERT_TRUE(FileManager::WriteBinary(sheet, SampleContent::Png()));
        }
        const Builder job = root.Sprite("Job");
        auto& frames = job.Add<FrameOrder>();
        auto& trial = root.Add<SoldierTest>();
        trial.Job = job;
        trial.JSON = R"([{"rect": {"x": 0, "y": 1}, "pivot": {"x": 0.5, "y": 0},
                          "width": 1, "height": 1}])";
        root.GetObject().SetActive(true);
        Step();
        ASSERT_EQ(frames.Sol.size(), hasSheet ? 1U : 0U);
        EXPECT_EQ(bool(frames.SP_R), hasSheet);
        if (hasSheet) {
            // The table asks for one pixel at x 0, y 1, and the cut frame must keep exactly that
            // rectangle.
            EXPECT_EQ(frames.Sol[0]->rect, Rect(0, 1, 1, 1));
        }
        root.GetObject().SetActive(false);
    }
}

/// The frame table of a battle's server link.
struct OneFrame : IJsonHolder {
    const std::vector<SoldierRect>& SolRectList() const override { return table; }
    std::vector<SoldierRect> table{SoldierRect{.width = 1, .height = 1}};
};

TEST_F(TrialFiguresTest, AFighterWhoseSheetIsTornShowsItOnceFetchedAgainAndNoStandIn)
{
    using Orvell::FileManager::FileManager;
    const std::string own = FileManager::GetPersistentDataPath("client_files/job/job007.png");
    const std::string standIn = FileManager::GetPersistentDataPath("client_files/job/job001.png");
    // A PNG's signature and header chunk take 33 bytes, so 45 bytes keep a readable header but
    // only twelve bytes of what follows.
    const std::string torn = SampleContent::Png().substr(0, 45);
    // The two replies differ in size, 4 by 4 against 1 by 2, which later shows whose sheet a
    // fighter wears.
    http.On("client_files/job/job007.png").Reply(SampleContent::PlainPng(4, 4));
    http.On("client_files/job/job001.png").Reply(SampleContent::Png());
    // Both torn, as when every saved sheet was cut short; a fighter who changes job meanwhile
    // does not take the sheet that he no longer wants.
    ASSERT_TRUE(Files::Write(own, torn));
    ASSERT_TRUE(Files::Write(standIn, torn));
    std::vector<FrameOrder*> fighters;
    for (int fighter = 0; fighter < 3; ++fighter) {
        const Builder figure = root.Sprite("Job");
        fighters.push_back(&figure.Add<FrameOrder>());
        figure.Add<SolderLoad>().Initialize("7", OneFrame(), fighter == 0);
    }
    // The third fighter changes to job 1 while the sheet of job 7 is still missing. That sheet's
    // arrival must not dress him in it.
    fighters[2]->GetObject().Get<SolderLoad>()->SolderChange("1");
    EXPECT_TRUE(TakeError("job007.png is damaged"));
    EXPECT_TRUE(TakeError("job001.png is damaged"));
    EXPECT_TRUE(fighters[0]->Sol.empty()) << "no stand-in meanwhile";

    // Waits for fighters 1 and 2 only; fighter 0 is covered by the at(0) below, which throws if he
    // has no frames.
    ASSERT_TRUE(
        RunPacedUntil([&] { return !fighters[1]->Sol.empty() && !fighters[2]->Sol.empty(); }, 5s));
    // Both fighters of job 7 share one texture, and each damaged sheet is fetched once however
    // many fighters wait for it.
    EXPECT_EQ(fighters[0]->Sol.at(0)->texture, fighters[1]->Sol.at(0)->texture);
    EXPECT_EQ(fighters[0]->Sol[0]->texture->Size(), Vec2(4, 4));
    EXPECT_EQ(fighters[2]->Sol[0]->texture->Size(), Vec2(1, 2));
    EXPECT_TRUE(SpriteCacheList::Find("job007"));
    EXPECT_EQ(http.Count("client_files/job/job007.png"), 1);
    EXPECT_EQ(http.Count("client_files/job/job001.png"), 1);
}

} // namespace
