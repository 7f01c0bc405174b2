/*
 * Steps a Body through time and asks HitArea which object lies under a point.
 */
#include "engine/physics/Body.h"
#include "engine/physics/HitArea.h"
#include "support/WorldTest.h"

namespace {

using PhysicsTest = WorldTest;

TEST_F(PhysicsTest, ABodyArcsThroughTheWorldWhateverItsParentsScale)
{
    Object& canvas = Instantiate("Canvas");
    canvas.SetScale(0.01);
    Body& ball = canvas.AddChild("Ball").Add<Body>();
    ball.velocity = {1.5, 1};
    ball.force = {0, -1};
    RunFor(2s);

    // After 2 s, x is 1.5 * 2 = 3 and y is 1 * 2 - 1 * 2 * 2 / 2 = 0, whatever the canvas scale;
    // the tolerance covers the error of stepping.
    EXPECT_NEAR(ball.GetObject().WorldPosition().x, 3, 0.06);
    EXPECT_NEAR(ball.GetObject().WorldPosition().y, 0, 0.06);
}

TEST_F(PhysicsTest, APointPicksTheLastLiveAreaThatHoldsIt)
{
    Object& field = Instantiate("Field");
    field.Add<HitArea>(Rect(0, 0, 10, 10));
    Object& coin = Instantiate("Coin");
    coin.SetPosition({5, 5});
    coin.SetScale(2);
    HitArea& circle = coin.Add<HitArea>(HitArea::Circle{1});

    EXPECT_EQ(HitArea::Pick({6.9, 5}), Ref(coin));
    // Scaled by 2, the circle reaches 2 units from (5, 5): the point before is 1.9 away, this one
    // about 2.7.
    EXPECT_EQ(HitArea::Pick({6.9, 6.9}), Ref(field));
    circle.SetEnabled(false);
    EXPECT_EQ(HitArea::Pick({5, 5}), Ref(field));
    // At scale 0 the field no longer covers the point.
    field.SetScale(0);
    EXPECT_FALSE(HitArea::Pick({5, 5}));
}

} // namespace
