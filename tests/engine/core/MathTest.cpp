/*
 * Checks that number conversions saturate instead of overflowing, and that an affine map and its
 * inverse cancel out.
 */
#include "engine/core/Math.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace {

TEST(MathTest, NumbersFromOutsideNeverOverflow)
{
    EXPECT_EQ(ToInt(NAN), 0);
    EXPECT_EQ(ToInt(-2.9), -2);
    EXPECT_EQ(ToInt(1e300), INT_MAX);
    EXPECT_EQ(ToInt64(-INFINITY), INT64_MIN);
    // This is 2^63, one more than the largest value that fits.
    EXPECT_EQ(ToInt64(9223372036854775808.0), INT64_MAX);
    EXPECT_EQ(Ratio(5, 0), 0);
    EXPECT_EQ(Ratio(NAN, 2), 0);
    EXPECT_EQ(Clamp01(NAN), 0);
}

TEST(MathTest, AnInverseMapLeadsBack)
{
    const Affine map = Affine::FromPose({3, 4}, 90, {2, -1});
    // Scaling (1, 1) gives (2, -1), turning that by 90 degrees gives (1, 2), and moving it by (3,
    // 4) gives (4, 6).
    EXPECT_NEAR((map * Vec2{1, 1} - Vec2{4, 6}).Length(), 0, 1e-5);
    EXPECT_NEAR((map.Inverse() * Vec2{4, 6} - Vec2{1, 1}).Length(), 0, 1e-5);
}

} // namespace
