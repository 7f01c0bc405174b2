/*
 * Drives a grid viewer of three rows by flicks and arrow buttons and checks which cell it settles
 * on. The fixture builds the viewer by hand, with a picture loader in every tile, and steps until
 * the first picture is there. A move shifts the contents by a whole cell, updates the marker and
 * the enabled touch areas, and swaps the loaded picture. Several tests depend on input arriving
 * while a move or a load is still under way.
 */
#include "foundation/presentation/ScrollViewManager.h"

#include "engine/data/Files.h"
#include "engine/host/Folders.h"
#include "engine/ui/Builder.h"
#include "foundation/content/BackImageLoader.h"
#include "support/SampleContent.h"
#include "support/SceneTest.h"

namespace {

// The order matches the slots of touchImage.
enum Area { kUp, kDown, kRight, kLeft };

class ScrollViewManagerTest : public SceneTest {
protected:
    ScrollViewManagerTest()
    {
        // The folder and its picture must be in place before the viewer is built, since the tiles
        // load from there.
        Service<Folders>().builtin = builtIn.Path();
        EXPECT_TRUE(Files::Write(builtIn.Path() + "/tile.png", SampleContent::Png()));
        Instantiate("Viewer", [this](Builder root) { Build(root); });
        Step(3);
    }

    void Build(Builder root)
    {
        viewer = root.Add<ScrollViewManager>();
        const Builder tiles = root.Child("Tiles");
        const auto tile = [&] {
            return tiles.Image("Tile", Fill()).With<BackImageLoader>("tile.png");
        };
        // Contents move left to show columns further right, so column 1 sits at -640 and column 2
        // at -1280. The marker uses the same values.
        for (int column = 0; column < ScrollViewManager::kColumns; ++column) {
            viewer->imgObjListTop[column] = tile();
            viewer->imgObjListCenter[column] = tile();
            viewer->imgObjListBottom[column] = tile();
            viewer->scrollPositionX[column] = viewer->imgMap.mapPositionX[column] =
                -640.0F * column;
        }
        for (Ref<Image>& area : viewer->touchImage) {
            area = root.Image("Area", Fill());
        }
        viewer->scrollContents = tiles;
        // Top, centre and bottom row; going up therefore moves the contents to -1000.
        viewer->scrollPositionY = {-1000, 0, 1000};
        viewer->imgMap.imageMapIcon = root.Child("Marker");
        viewer->arrorBtnImg = {root.Child("Hint").Hidden()};
    }

    void Flick(Vec2 offset)
    {
        Drag("Viewer", offset);
        RunFor(1s);
    }

    TemporaryFolder builtIn;
    Ref<ScrollViewManager> viewer;
};

TEST_F(ScrollViewManagerTest, AFlickMovesOneCellAndKeepsOnlyItsPicture)
{
    // The first is too short, the second is diagonal, and the third pulls towards a column left of
    // the first, so all three must leave the view in place.
    for (const Vec2 noMove : {Vec2(-30, 0), Vec2(-60, -60), Vec2(120, 0)}) {
        Flick(noMove);
        EXPECT_EQ(viewer->scrollContents->Position(), Vec2());
        EXPECT_TRUE(Find("Hint") && viewer->touchImage[kRight]->IsEnabled());
        EXPECT_FALSE(viewer->touchImage[kLeft]->IsEnabled());
    }
    // A longer drag still moves a single cell, and the slight vertical drift is tolerated.
    Flick({-200, 10});
    EXPECT_EQ(viewer->scrollContents->Position(), Vec2(-640, 0));
    EXPECT_EQ(Find("Marker")->Position(), Vec2(-640, 0));
    EXPECT_FALSE(Find("Hint"));
    // The cell left behind gives up its sprite once the new one is loaded.
    EXPECT_FALSE(viewer->imgObjListCenter[0]->Get<Image>()->GetSprite());
    EXPECT_TRUE(viewer->imgObjListCenter[1]->Get<Image>()->GetSprite());
}

TEST_F(ScrollViewManagerTest, AnArrowWaitsForThePictureAndIgnoresOthersMeanwhile)
{
    viewer->OnClickButtonTopDown();
    viewer->UpButton();
    Step();
    // One step after the tap nothing has moved yet, as the target's picture is still loading. The
    // right arrow pressed in that gap is dropped, so x ends at 0.
    EXPECT_EQ(viewer->scrollContents->Position(), Vec2());
    viewer->OnClickButtonRightDown();
    viewer->UpButton();
    RunFor(1s);
    EXPECT_EQ(viewer->scrollContents->Position(), Vec2(0, -1000));
    EXPECT_FALSE(viewer->touchImage[kUp]->IsEnabled());
    EXPECT_TRUE(viewer->touchImage[kDown]->IsEnabled());
}

TEST_F(ScrollViewManagerTest, AHeldArrowLetsAFlickSettleAndMovesOnOnlyIfReleasedBeforeIt)
{
    Drag("Viewer", {-200, 10});
    viewer->OnClickButtonRightDown();
    RunFor(1s);
    EXPECT_EQ(viewer->scrollContents->Position(), Vec2(-640, 0));
    // The flick had already settled when the arrow was released, so the release causes no further
    // move.
    viewer->UpButton();
    RunFor(1s);
    EXPECT_EQ(viewer->scrollContents->Position(), Vec2(-640, 0));

    Drag("Viewer", {-200, 10});
    viewer->OnClickButtonRightDown();
    // Released while the flick is still running, the arrow adds its own move: -640 becomes -1280
    // by the flick and -1920 by the arrow.
    viewer->UpButton();
    RunFor(1s);
    EXPECT_EQ(viewer->scrollContents->Position(), Vec2(-1920, 0));
    EXPECT_EQ(Find("Marker")->Position(), Vec2(-1920, 0));
}

TEST_F(ScrollViewManagerTest, AnArrowTappedBeforeTheFirstPictureMovesOnceItShows)
{
    // Build points viewer at this new one. No step follows, unlike in the constructor, so its
    // first picture is not there when the arrow is tapped.
    Instantiate("Second", [this](Builder root) { Build(root); });
    viewer->OnClickButtonBottomDown();
    viewer->UpButton();
    RunFor(1s);
    EXPECT_EQ(viewer->scrollContents->Position(), Vec2(0, 1000));
}

} // namespace
