/*
 * Steps a world by hand to compare scaled game time with real and wall time, and checks that
 * seeded random numbers repeat and keep to their limits.
 */
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "support/WorldTest.h"

#include <algorithm>

namespace {

using ClockTest = WorldTest;

TEST_F(ClockTest, GameTimeFollowsTheScaleWhileRealAndWallTimeDoNot)
{
    Time::SetTargetFrameRate(10);
    Time::SetScale(2);
    // Five frames of 0.1 s make 0.5 s of real time, and the scale of 2 turns them into 1 s of game
    // time.
    Step(5);
    EXPECT_NEAR(Time::Now().count(), 1, 1e-9);
    EXPECT_NEAR(Time::RealNow().count(), 0.5, 1e-9);
    EXPECT_EQ(Time::UnixMilliseconds(), clock.launchMilliseconds + 500);
    EXPECT_EQ(Time::LocalOffset(), 9h);

    // A negative scale acts as zero: game time does not run backwards, yet the frame is still
    // counted as the sixth.
    Time::SetScale(-1);
    Step();
    EXPECT_EQ(Time::Delta(), 0s);
    EXPECT_EQ(Time::Frame(), 6);

    // A stall is not made up for in game time.
    Time::SetScale(1);
    world->Step(5s);
    // Of the 5 s step, game time takes just a third of a second, while the real delta reports it
    // whole.
    EXPECT_NEAR(Time::Delta().count(), 1.0 / 3, 1e-9);
    EXPECT_NEAR(Time::RealDelta().count(), 5, 1e-9);
}

TEST_F(ClockTest, RandomNumbersRepeatForASeedAndStayInTheirRange)
{
    const auto draw = [] {
        std::vector<int> numbers;
        for (int i = 0; i < 1000; ++i) {
            numbers.push_back(Random::Int(-3, 4));
        }
        return numbers;
    };
    Random::Seed(7);
    const std::vector<int> first = draw();
    Random::Seed(7);
    EXPECT_EQ(draw(), first);
    // The upper limit is exclusive, so `Int(-3, 4)` gives -3 to 3. A thousand draws make missing
    // either end very unlikely.
    EXPECT_EQ(std::ranges::min(first), -3);
    EXPECT_EQ(std::ranges::max(first), 3);

    EXPECT_EQ(Random::Int(5, 5), 5);
    // An empty or reversed range yields its first argument.
    EXPECT_EQ(Random::Int(5, 2), 5);
    for (int i = 0; i < 100; ++i) {
        const float value = Random::Float(2, 3);
        EXPECT_TRUE(value >= 2 && value <= 3) << value;
    }
}

} // namespace
