/*
 * Checks what the renderer makes of a tree of objects, from the sorted list of drawables down to
 * vertices, indices and draw calls. Put adds a square sprite to the world, Order shows the sorted
 * drawables as a string of names, and Draw runs the whole way to the DrawList. Since a world unit
 * is a pixel here, expected corners can be worked out by hand from positions and scales. The
 * particle tests instead run the clock and count what is alive.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Camera.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "support/WorldTest.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

/// The screen is 200 x 400 and one world unit is one pixel, with the origin at the lower left.
class RendererTest : public WorldTest {
protected:
    RendererTest()
    {
        Service<Screen>().size = {200, 400};
        // The camera looks at the middle of the 200 x 400 screen, which puts the world's origin in
        // the lower left corner.
        camera->GetObject().SetPosition({100, 200});
    }

    static SpritePtr NewSquare() { return Sprite::Whole(std::make_shared<Texture>(10, 10), {}, 1); }

    SpriteRenderer& Put(std::string name, const Ref<Object>& parent = {}, Vec2 position = {})
    {
        Object& object = Instantiate(std::move(name), {}, parent);
        object.SetPosition(position);
        return object.Add<SpriteRenderer>(square);
    }

    // Names are joined without a separator, so tests that compare the order give their objects
    // names of one letter.
    static std::string Order()
    {
        std::string names;
        for (const DrawItem& item : Renderer::Collect()) {
            names += item.drawable->GetObject().Name();
        }
        return names;
    }

    static const DrawList& Draw() { return Service<Renderer>().Draw(); }

    Ref<Camera> camera = Instantiate("Camera").Add<Camera>(200);
    SpritePtr square = NewSquare();
};

TEST_F(RendererTest, SortsByLayerThenOrderThenTreeAndKeepsGroupsTogether)
{
    Put("h").layer = SortingLayer::Overlay;
    Put("f").order = 1;
    Object& fighter = Instantiate("Fighter");
    fighter.Add<SortingGroup>();
    // An order inside a group counts only there: 50 puts d after b and c, yet the whole group
    // still comes before e and f.
    Put("d", fighter).order = 50;
    Put("b", fighter);
    Put("c", fighter);
    Put("a", fighter).layer = SortingLayer::Background;
    // A nested group with an order of its own leaves the outer one: its 2 is compared with the 1
    // of f, so g comes later.
    Put("g", fighter).GetObject().Add<SortingGroup>(2);
    Put("e");
    Put("disabled").SetEnabled(false);
    Put("hidden").SetActive(false);

    EXPECT_EQ(Order(), "abcdefgh");
}

TEST_F(RendererTest, PlacesASpriteByItsPivotScaleAndMirroring)
{
    SpriteRenderer& sprite = Put("Sprite", {}, {100, 50});
    sprite.SetSprite(
        Sprite::Cut(std::make_shared<Texture>(40, 80), {10, 20, 20, 40}, {0.25, 0}, 2));
    sprite.GetObject().SetScale(2);
    sprite.flipX = true;

    // The cut of 20 x 40 pixels at 2 pixels a unit, scaled by 2, is 20 x 40 units. The pivot at a
    // quarter of the width leaves 5 units on one side and 15 on the other; mirroring swaps them,
    // so x runs from 105 down to 85. The texture coordinates stay with their corners.
    const std::vector<Vertex>& corners = Draw().Vertices();
    ASSERT_EQ(corners.size(), 4U);
    EXPECT_EQ(corners[0].position, Vec2(105, 50));
    EXPECT_EQ(corners[0].uv, Vec2(0.25, 0.75));
    EXPECT_EQ(corners[2].position, Vec2(85, 90));
    EXPECT_EQ(corners[2].uv, Vec2(0.75, 0.25));
}

TEST_F(RendererTest, AlphaGroupsMultiplyAndMasksIntersect)
{
    Ref<Object> parent;
    // Each turn nests a group in the one before, so the second stands at (60, 50) in the world.
    for (const Vec2 position : {Vec2(50, 50), Vec2(10, 0)}) {
        parent = Instantiate("Group", {}, parent);
        parent->SetSize({40, 40});
        parent->SetPosition(position);
        parent->Add<AlphaGroup>(0.5);
        parent->Add<RectMask>();
    }
    Put("Inside", parent).color = {1, 0, 0};
    Put("Glow", parent).blend = Blend::Additive;
    Put("Outside", parent, {30, 0});

    const DrawList& list = Draw();
    ASSERT_EQ(list.Vertices().size(), 8U);
    // Two alphas of 0.5 leave 0.25, and 0.25 * 255 rounds to 64. Colours are premultiplied, and an
    // additive sprite has alpha 0, which lets both blends share one call.
    EXPECT_THAT(list.Vertices()[0].color, ElementsAre(64, 0, 0, 64));
    EXPECT_THAT(list.Vertices()[4].color, ElementsAre(64, 64, 64, 0));
    ASSERT_EQ(list.Calls().size(), 1U);
    // The masks span x from 30 to 70 and from 40 to 80, both with y from 30 to 70; they share x
    // from 40 to 70. "Outside" stands at x = 90 and adds no vertices.
    EXPECT_EQ(list.Calls()[0].state.clip, Rect(40, 30, 30, 40));
}

TEST_F(RendererTest, SpritesOfOneTextureShareACallUnlessThatWouldChangeThePicture)
{
    Put("First");
    Put("Between", {}, {50, 0}).SetSprite(NewSquare());
    SpriteRenderer& last = Put("Last", {}, {100, 0});
    ASSERT_EQ(Draw().Calls().size(), 2U);
    // The third square's indices, 8 to 11, move ahead of the second's, since First and Last share
    // a texture and Between overlaps neither.
    EXPECT_THAT(Draw().Indices(),
                ElementsAre(0, 1, 2, 0, 2, 3, 8, 9, 10, 8, 10, 11, 4, 5, 6, 4, 6, 7));
    EXPECT_EQ(Draw().Calls()[1].firstIndex, 12U);

    // At 55, Last overlaps Between, which spans 50 to 60, and must be drawn after it, so it can no
    // longer join First.
    last.GetObject().SetX(55);
    EXPECT_EQ(Draw().Calls().size(), 3U);
}

TEST_F(RendererTest, AnObjectIsSeenThroughTheCameraAboveItOrElseTheMainOne)
{
    Camera& second = Instantiate("Second").Add<Camera>(100);
    second.GetObject().SetPosition({1000, 0});
    const Object& below = Put("Below", second.GetObject(), {10, 20}).GetObject();

    EXPECT_EQ(Camera::Main(), camera);
    // The second camera shows half as much height as the main one, so a unit is 2 pixels: (100 +
    // 10 * 2, 200 + 20 * 2).
    EXPECT_EQ(Draw().Vertices().at(0).position, Vec2(120, 240));
    EXPECT_EQ(Camera::ViewOf(below).ScreenToWorld({120, 240}), Vec2(1010, 20));

    second.GetObject().DestroyNow();
    camera->SetActive(false);
    // Without a live camera the view falls back to one in which the reference half height meets
    // the top of the screen.
    EXPECT_NEAR(Camera::MainView().WorldToScreen({0, Screen::kReferenceHalfHeight}).y, 400, 0.01);
}

TEST_F(RendererTest, ParticlesWaitForTheDelayFlowForTheDurationAndDieOut)
{
    auto& emitter = Instantiate("Sparks").Add<ParticleEmitter>(ParticleStyle{.startDelay = 1s,
                                                                             .duration = 1s,
                                                                             .burst = 5,
                                                                             .perSecond = 10,
                                                                             .direction = 90,
                                                                             .spread = 0,
                                                                             .speed = 100,
                                                                             .lifetime = 2s,
                                                                             .size = 4,
                                                                             .variation = 0});
    RunFor(0.9s);
    EXPECT_EQ(emitter.ParticleCount(), 0);
    RunFor(1.6s);
    // At 2.5 s there are 5 from the burst and 10 from one second of flow; the oldest, born at 1 s,
    // live until 3 s.
    EXPECT_EQ(emitter.ParticleCount(), 15);
    EXPECT_FALSE(emitter.IsEmitting());
    // The first particle has risen for 1.5 s at 100 units a second, and its lower corner is half
    // its size, 2, below that.
    EXPECT_NEAR(Draw().Vertices().at(0).position.y, 148, 5);
    RunFor(2s);
    EXPECT_EQ(emitter.ParticleCount(), 0);
}

TEST_F(RendererTest, ALoopingEmitterBurstsEachRoundAndBeginsAnewWhenShownAgain)
{
    auto& emitter = Instantiate("Petals").Add<ParticleEmitter>(
        ParticleStyle{.duration = 1s, .loop = true, .burst = 3, .lifetime = 60s});
    RunFor(2.5s);
    // Rounds begin at 0, 1 and 2 s with 3 particles each, and the long lifetime keeps them all.
    EXPECT_EQ(emitter.ParticleCount(), 9);

    emitter.SetActive(false);
    emitter.SetActive(true);
    Step();
    emitter.Stop();
    RunFor(2s);
    // Hiding dropped the nine old particles; one new burst came before Stop.
    EXPECT_EQ(emitter.ParticleCount(), 3);
}

} // namespace
