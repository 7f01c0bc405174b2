/*
 * Checks components that move, scale or stretch elements to suit the screen's size, safe area and
 * aspect ratio, or another object. Most tests build an element through the fixture's helper and
 * read its placement back. The fitter and the alignment component are instead given their targets
 * and run for one step.
 */
#include "engine/ui/Builder.h"
#include "foundation/presentation/SafeAreaBounds.h"
#include "foundation/presentation/ScaleAspectFitter.h"
#include "foundation/presentation/obj_align.h"
#include "support/SceneTest.h"

namespace {

class ScreenFittingTest : public SceneTest {
protected:
    // The safe-area components act only on screen sizes listed here.
    ScreenFittingTest() { scene.Add<SafeAreaRequireSize>().size_list_android = {{640, 1136}}; }

    /// A square after a `T` has acted on it, under a notch of 44.
    template <class T>
    Object& Adjusted(Vec2 offset, const std::function<void(T&)>& configure = [](T&) {})
    {
        // The component is configured while the child is being built, so the caller gets an
        // element that is already adjusted without a step.
        return scene->AddChild("Element", [&](Builder element) {
            T& bounds = element.Placed(Centered(100, 100)).Add<T>();
            bounds.offset = offset;
            bounds.safearea_top = 44;
            configure(bounds);
        });
    }

    Builder scene = Instantiate("Scene");
};

TEST_F(ScreenFittingTest, ElementsKeepClearOfTheReservesOnListedScreensOnly)
{
    EXPECT_EQ(Adjusted<SafeAreaBounds>({0, -1}).Position(), Vec2(0, -52));
    EXPECT_EQ(Adjusted<SafeAreaBounds>({0, 10}).Position(), Vec2(0, 10));
    EXPECT_NEAR(Adjusted<SafeAreaBoundsLocalPosition>({5, -1}).Position().y, -52.8, 0.001);
    // The offset is added to a scale of 1, so (1, -0.5) gives (2, 0.5).
    EXPECT_EQ(Adjusted<SafeAreaBoundsLocalScale>({1, -0.5}).Scale(), Vec2(2, 0.5));
    // Moving the left edge by -20 takes it from -50 to -70 and the width from 100 to 120; the
    // other edges stay.
    const Object& widened =
        Adjusted<SafeAreaBoundsAnchorPoint>({}, [](auto& edges) { edges.left = -20; });
    EXPECT_EQ(widened.LocalToParent().Bounds(widened.LocalRect()), Rect(-70, -50, 120, 100));

    // This has the same aspect ratio as 640 by 1136 but is not listed, so the element stays put
    // and the component removes itself.
    Service<Screen>().size = {400, 710};
    const Object& untouched = Adjusted<SafeAreaBounds>({0, -1});
    EXPECT_EQ(untouched.Position(), Vec2());
    EXPECT_FALSE(untouched.Get<SafeAreaBounds>());
}

TEST_F(ScreenFittingTest, AStretchedLayoutSpansTheSafeArea)
{
    // The area runs from 284 to 852 of 1136, which gives the vertical anchors 0.25 and 0.75; the
    // horizontal ones stay centred.
    window.safeArea = Rect(0, 284, 640, 568);
    const Object& element = Adjusted<AdjustRectLayout>({}, [](AdjustRectLayout& layout) {
        layout.SaveRectLayout(AdjustRectLayout::Normal);
        layout.rtData[AdjustRectLayout::SafeArea].anchoring = Fill();
    });
    EXPECT_EQ(element.GetAnchoring().anchorMin, Vec2(0.5, 0.25));
    EXPECT_EQ(element.GetAnchoring().anchorMax, Vec2(0.5, 0.75));
}

TEST_F(ScreenFittingTest, MatchingAspectSettingsAddUpUntilOneBreaks)
{
    using enum ScaleAspectFitSetting::Operator;
    Service<Screen>().size = {500, 1000};
    const Ref<Object> item = scene.Child("Item");
    // The aspect is 0.5, so the first entry fails its strict comparison and its break flag has no
    // effect. The second and third match and combine to scale 6 and offset (1, 1); the third then
    // stops the list before the fourth.
    scene.Add<ScaleAspectFitter>().settings = {
        {GreaterThan, 0.5, 7, {}, true, {item}},
        {GreaterThan, 0.4F, 2, {1, 0}, false, {item}},
        {LessThan, 0.6F, 3, {0, 1}, true, {item}},
        {LessThan, 0.6F, 5, {}, false, {item}},
    };
    Step();
    EXPECT_EQ(item->Scale(), Vec2(6, 6));
    EXPECT_EQ(item->Position(), Vec2(1, 1));
}

TEST_F(ScreenFittingTest, AnAlignedObjectFollowsItsBase)
{
    const Builder follower = scene.Child("Follower", {0, 7});
    auto& align = follower.Add<obj_align>();
    align.baseObj = scene.Child("Base", Centered(80, 20).Moved(10, 0));
    align.xSpace = 5;
    Step();
    // The base's x of 10, its full width of 80 and the gap of 5 give 95, while y stays the
    // follower's own.
    EXPECT_EQ(follower->Position(), Vec2(95, 7));
}

} // namespace
