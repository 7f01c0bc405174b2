/*
 * Builds widgets on a canvas and checks where they land on screen and what the renderer emits for
 * them. Positions are compared as screen rectangles, counted from the lower left of a screen that
 * is 640 by 1136 unless a test resizes it. Drawings are judged from the draw list, by painted
 * area, centre of gravity, vertex colours and number of draw calls, so no image has to be
 * compared.
 */
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Builder.h"
#include "support/SceneTest.h"

#include <cmath>
#include <set>

namespace {

void ExpectNear(const Rect& actual, const Rect& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 0.01);
    EXPECT_NEAR(actual.y, expected.y, 0.01);
    EXPECT_NEAR(actual.width, expected.width, 0.01);
    EXPECT_NEAR(actual.height, expected.height, 0.01);
}

Rect OnScreen(Builder item)
{
    return LocalToScreen(item.GetObject()).Bounds(item->LocalRect());
}

const DrawList& Draw()
{
    return Service<Renderer>().Draw();
}

/// How many pixels the triangles of a frame cover, and their centre of gravity.
std::pair<float, Vec2> Painted()
{
    const DrawList& list = Draw();
    float total = 0;
    Vec2 moment;
    for (std::size_t i = 0; i < list.Indices().size(); i += 3) {
        const auto at = [&](int corner) {
            return list.Vertices()[list.Indices()[i + corner]].position;
        };
        // Half the parallelogram spanned by two edges. Overlapping triangles count twice, so a
        // spot painted twice shows up as too much area.
        const float area = std::abs(Affine{at(1) - at(0), at(2) - at(0)}.Determinant()) / 2;
        total += area;
        moment += (at(0) + at(1) + at(2)) / 3 * area;
    }
    // With nothing painted the total is 0 and the centre has to come out as (0, 0), which relies
    // on Ratio staying finite for a divisor of 0.
    return {total, moment * Ratio(1, total)};
}

class WidgetTest : public SceneTest {
protected:
    Builder scene = Instantiate("Scene");
    Builder canvas = scene.Canvas("Canvas");
};

TEST_F(WidgetTest, PlacesLandWhereTheySay)
{
    // Centered(100, 50), for example, starts at (320 - 50, 568 - 25) = (270, 543), and moving it
    // by (10, 20) gives (280, 563). The pivoted places land where they would without the pivot.
    const std::pair<Place, Rect> cases[] = {
        {Centered(100, 50).Moved(10, 20), {280, 563, 100, 50}},
        {TopRight(100, 50).Inset(10, 20), {530, 1066, 100, 50}},
        {Bottom(100, 50).Inset(10), {270, 10, 100, 50}},
        {Top(50).Inset(10, 20), {10, 1066, 620, 50}},
        {Fill({.left = 40, .top = 100}), {40, 0, 600, 1036}},
        {BottomLeft(100, 50).Pivoted(Align::Center).Inset(8), {8, 8, 100, 50}},
        {Top(50).Pivoted(Align::Left), {0, 1086, 640, 50}},
    };
    for (const auto& [place, rect] : cases) {
        ExpectNear(OnScreen(canvas.Child("Item", place)), rect);
    }
}

TEST_F(WidgetTest, CanvasFollowsTheScreenAndTheCamera)
{
    scene.Child("Camera", {3, 1}).Add<Camera>(5);
    Service<Screen>().size = {320, 1136};
    Step();
    ExpectNear(OnScreen(canvas), {0, 0, 320, 1136});
    // On a screen half as wide the canvas keeps its height of 1136 units; with match at 0 it keeps
    // its width of 640 instead.
    EXPECT_NEAR(canvas->Size().y, 1136, 0.01);

    canvas.Get<Canvas>().match = 0;
    Step();
    ExpectNear(OnScreen(canvas), {0, 0, 320, 1136});
    EXPECT_NEAR(canvas->Size().x, 640, 0.01);
}

TEST_F(WidgetTest, NestedListsSettleInOneFrameAndSkipHiddenRows)
{
    const Builder content = canvas.ScrollView("List", Fill())["Content"].Column(10, {.top = 6});
    const Builder group = content.Child("Group", Top(0));
    group.Add<ListLayout>().fitsContent = true;
    group.Child("Inner", Top(100));
    content.Child("Gone", Top(500)).Hidden();
    const Builder last = content.Child("Last", Centered(200, 20));
    Step();
    // Counted from the top, 1136 - 6 - 100 - 10 - 20 = 1000. The group takes its 100 from its own
    // child, so the outer column depends on the inner list's result. The hidden row adds neither
    // height nor a gap.
    ExpectNear(OnScreen(last), {220, 1000, 200, 20});
    EXPECT_EQ(content->Size().y, 136);
}

TEST_F(WidgetTest, GridAppliesTheMomentItIsEnabled)
{
    const Builder grid = canvas.Child("Grid", BottomLeft(210, 300)).Grid({100, 50}, {10, 10});
    // Switched off while the cells are added, so that enabling alone has to place them, with no
    // frame stepped before the check.
    grid.Get<GridLayout>().SetEnabled(false);
    const Builder cells[] = {grid.Child("A"), grid.Child("B"), grid.Child("C")};
    grid.Get<GridLayout>().SetEnabled(true);
    ExpectNear(OnScreen(cells[1]), {110, 250, 100, 50});
    // Two columns fill the width, 100 + 10 + 100 = 210, so the third cell wraps to y = 300 - 50 -
    // 10 - 50 = 190.
    ExpectNear(OnScreen(cells[2]), {0, 190, 100, 50});
}

TEST_F(WidgetTest, FillsShowTheirPart)
{
    struct Case {
        FillFrom from;
        double amount;
        float area;
        Vec2 center;
    };
    // A turning fill starts at the top: a clockwise quarter is the upper right one, centred at
    // (75, 75). An amount above 1 fills the whole image and NAN fills nothing.
    const Case cases[] = {
        {FillFrom::Left, 0.5, 5000, {25, 50}},
        {FillFrom::Top, 0.2, 2000, {50, 90}},
        {FillFrom::Clockwise, 0.25, 2500, {75, 75}},
        {FillFrom::Counterclockwise, 0.5, 5000, {25, 50}},
        {FillFrom::Right, 7, 10000, {50, 50}},
        {FillFrom::Left, NAN, 0, {}},
    };
    const Builder image = canvas.Image("Image", BottomLeft(100, 100), Theme::Lacquer);
    for (const auto& [from, amount, area, center] : cases) {
        image.Filled(amount, from);
        EXPECT_NEAR(Painted().first, area, 1);
        EXPECT_NEAR((Painted().second - center).Length(), 0, 0.1);
    }
}

TEST_F(WidgetTest, ImagesBlendGradientsEitherWayAndRepeatTheirPicture)
{
    Image& image = canvas.Child("Image", BottomLeft(100, 50)).Add<Image>();
    image.SetTexture(std::make_shared<Texture>(4, 4));
    const auto colorAt = [](Vec2 screenPoint) {
        for (const Vertex& vertex : Draw().Vertices()) {
            if ((vertex.position - screenPoint).Length() < 0.5) {
                return vertex.color;
            }
        }
        // Fully transparent, so a corner without a vertex cannot pass for the opaque black
        // expected below.
        return std::array<std::uint8_t, 4>{};
    };
    using Rgba = std::array<std::uint8_t, 4>;
    const Rect area = image.GetObject().LocalRect();
    const Vec2 lowerRight = LocalToScreen(image.GetObject()) * Vec2(area.Max().x, area.y);
    const Vec2 upperLeft = LocalToScreen(image.GetObject()) * Vec2(area.x, area.Max().y);

    image.gradient = {.top = Color::White(), .bottom = Color::Black()};
    EXPECT_EQ(colorAt(lowerRight), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(colorAt(upperLeft), (Rgba{255, 255, 255, 255}));

    image.gradient = Gradient::Across(Color::Black(), Color::White());
    EXPECT_EQ(colorAt(lowerRight), (Rgba{255, 255, 255, 255}));
    EXPECT_EQ(colorAt(upperLeft), (Rgba{0, 0, 0, 255}));

    image.uv = Rect(0.5, 0, 3, 1);
    // The picture runs from 0.5 to 0.5 + 3 = 3.5, past the edge of the texture, so the draw call
    // must ask for repeating.
    EXPECT_TRUE(Draw().Calls().at(0).state.repeat);
    float widest = 0;
    for (const Vertex& vertex : Draw().Vertices()) {
        widest = std::max(widest, vertex.uv.x);
    }
    EXPECT_FLOAT_EQ(widest, 3.5);

    const auto looks = [] {
        std::set<Look> looks;
        for (const Vertex& vertex : Draw().Vertices()) {
            looks.insert(vertex.look);
        }
        return looks;
    };
    image.look = Look::Silver;
    EXPECT_EQ(looks(), std::set{Look::Silver});
    // The disabled state wins over the look set on the image.
    image.feedback = Feedback::Disabled;
    EXPECT_EQ(looks(), std::set{Look::Grey});
}

TEST_F(WidgetTest, SlicesDoNotOverlapInARectangleSmallerThanTheirBorders)
{
    canvas.Image("Image", BottomLeft(30, 200), Theme::Lacquer);
    // 30 * 200 = 6000; border slices overlapping in the narrow width would be counted twice and
    // exceed it.
    EXPECT_NEAR(Painted().first, 6000, 1);
}

TEST_F(WidgetTest, LabelsShareADrawCallAndCostNothingWhileUnchanged)
{
    const Ref<Label> label = canvas.Label("A", Top(40), "兵糧");
    canvas.Label("B", Bottom(60), "勝利", Theme::Heading);
    const TexturePtr atlas = Draw().Calls().at(0).state.texture;
    EXPECT_EQ(Draw().Calls().size(), 1U);

    const int layouts = Service<Glyphs>().layoutCount;
    const int revision = atlas->Revision();
    // The same text again, a new colour and a move may neither lay the text out anew nor touch the
    // atlas.
    label->SetText("兵糧");
    label->color = Theme::Gold;
    label->GetObject().MoveBy({0.3, -7});
    Step();
    Draw();
    EXPECT_EQ(Service<Glyphs>().layoutCount, layouts);
    EXPECT_EQ(atlas->Revision(), revision);

    label->SetText("兵");
    Draw();
    EXPECT_EQ(Service<Glyphs>().layoutCount, layouts + 1);
}

TEST_F(WidgetTest, ANewSceneDrawsItsLettersAfreshAndTheOldScenesPageGoes)
{
    canvas.Label("A", Top(40), "兵糧");
    // Held weakly, as a shared pointer here would itself keep the page alive.
    const std::weak_ptr<const Texture> page = Draw().Calls().at(0).state.texture;
    Scenes::Register(
        "Next", [](Object& root) { Builder(root).Canvas("Canvas").Label("B", Top(40), "兵糧"); });
    Scenes::Load("Next");
    Step();
    ASSERT_EQ(Draw().Calls().size(), 1U);
    EXPECT_TRUE(page.expired());
}

TEST_F(WidgetTest, ALabelDrawsShadowThenOutlineThenItsLettersInTheirGradient)
{
    const Ref<Label> label = canvas.Label("A", Centered(100, 40), "兵");
    label->color = Color::White();
    label->gradient = {.top = Color::White(), .bottom = Color::Black()};
    label->outline = {.color = Color(1, 0, 0), .width = 2};
    label->shadow = {.color = Color(0, 0, 1), .offset = {3, -3}};
    const std::vector<Vertex>& corners = Draw().Vertices();
    // One letter is drawn three times with four corners each, back to front: the shadow from 0,
    // the outline from 4, the letter itself from 8.
    ASSERT_EQ(corners.size(), 12U);

    using Rgba = std::array<std::uint8_t, 4>;
    EXPECT_EQ(corners[0].color, (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(corners[4].color, (Rgba{255, 0, 0, 255}));
    const Vec2 shift = corners[0].position - corners[4].position;
    EXPECT_NEAR(shift.x, 3, 0.01);
    EXPECT_NEAR(std::abs(shift.y), 3, 0.01);

    const Affine toCanvas = LocalToScreen(*Find("A")).Inverse();
    // Taken back into the label's own coordinates, with the origin at its centre, a corner with y
    // > 0 is an upper one and has the gradient's white.
    for (auto corner = corners.begin() + 8; corner != corners.end(); ++corner) {
        const bool top = (toCanvas * corner->position).y > 0;
        const std::uint8_t level = top ? 255 : 0;
        EXPECT_EQ(corner->color, (Rgba{level, level, level, 255}));
    }
}

TEST_F(WidgetTest, ALabelIsRedrawnForItsNewSizeOnceItStopsScaling)
{
    const Builder label = canvas.Label("A", Centered(100, 40), "兵", Theme::InkText);
    Draw();
    for (const double scale : {1.1, 1.2, 1.3}) {
        label.Scaled(scale);
        Draw();
    }
    // While the scale changes from frame to frame, the glyph drawn first is reused. The next frame
    // at an unchanged scale draws it anew.
    EXPECT_EQ(fonts.glyphsDrawn, 1);
    Draw();
    EXPECT_EQ(fonts.glyphsDrawn, 2);
}

TEST_F(WidgetTest, PreferredSizeIgnoresBestFit)
{
    const Ref<Label> label =
        canvas.Label("A", Top(60, 10), "いろはにほ", Theme::InkMessage.Sized(20));
    // Five letters of 20 make 100 although the box is only 60 wide, so neither shrinking nor
    // wrapping enters into this width.
    EXPECT_FLOAT_EQ(label->PreferredWidth(), 100);
    EXPECT_FLOAT_EQ(label->PreferredHeight(), 47);
}

} // namespace
