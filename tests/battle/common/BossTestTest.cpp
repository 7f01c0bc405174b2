/*
 * Checks that BossTest leaves its Drawable without a sprite when the figure is first activated,
 * then fills it from img/solo/boss.png within two seconds, and that the picture is fetched once
 * and no more.
 */
#include "battle/common/field/BossTest.h"

#include "engine/ui/Builder.h"
#include "support/SampleContent.h"
#include "support/SceneTest.h"

namespace {

class BossTestTest : public SceneTest {};

TEST_F(BossTestTest, ShowsTheFixedBossPictureOnceItHasArrived)
{
    http.On("img/solo/boss.png").Reply(SampleContent::Png());
    const Builder root(Instantiate("Root"));
    const Builder figure = root.Sprite("Figure");
    figure.Add<BossTest>().BossRoot = figure.Get<Drawable>();
    figure.GetObject().SetActive(true);
    EXPECT_FALSE(figure.Get<Drawable>().GetSprite());
    ASSERT_TRUE(RunUntil([&] { return bool(figure.Get<Drawable>().GetSprite()); }, 2s));
    EXPECT_EQ(http.Count("img/solo/boss.png"), 1);
}

} // namespace
