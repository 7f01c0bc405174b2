#include "battle/common/field/BossTest.h"
#include "battle/common/field/SoldierTest.h"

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
            EXPECT_EQ(frames.Sol[0]->rect, Rect(0, 1, 1, 1));
        }
        root.GetObject().SetActive(false);
    }
}

} // namespace
