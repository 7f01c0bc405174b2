/*
 * Samples the easing curves, first a quarter of the way along against known values, then just
 * inside both ends, where they have to lie close to 0 and 1.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

namespace {

TEST(EaseTest, NamesGiveTheStandardCurves)
{
    const struct {
        const char* name;
        Ease ease;
        double atQuarter;
    } cases[] = {
        {"linear", Ease::Linear, 0.25},           {"step", Ease::Step, 0},
        {"inSine", Ease::InSine, 0.07612},        {"outQuad", Ease::OutQuad, 0.4375},
        {"inOutCubic", Ease::InOutCubic, 0.0625}, {"outQuart", Ease::OutQuart, 0.68359},
        {"inQuint", Ease::InQuint, 0.00098},      {"outExpo", Ease::OutExpo, 0.82322},
        {"outCirc", Ease::OutCirc, 0.66144},      {"outElastic", Ease::OutElastic, 0.91161},
        {"inBack", Ease::InBack, -0.06414},       {"outBounce", Ease::OutBounce, 0.47266},
        {"inBounce", Ease::InBounce, 0.02734},    {"flash", Ease::Flash, 0.75},
    };
    for (const auto& [name, ease, atQuarter] : cases) {
        EXPECT_EQ(ParseEase(name), ease) << name;
        EXPECT_NEAR(Eased(ease, 0.25), atQuarter, 1e-4) << name;
    }
    // A longer word that merely begins with a known name is refused.
    EXPECT_FALSE(ParseEase("outQuadratic"));
}

TEST(EaseTest, EveryCurveMeetsBothEndsWithoutAJump)
{
    for (int index = static_cast<int>(Ease::Flash); index <= static_cast<int>(Ease::InOutFlash);
         ++index) {
        const auto ease = static_cast<Ease>(index);
        // Sampling just inside the ends shows a jump that special handling of exactly 0 and 1
        // would hide. The tolerance still admits 2^-10, about 0.001, for an exponential start.
        EXPECT_NEAR(Eased(ease, 1e-7), 0, 0.002) << index;
        EXPECT_NEAR(Eased(ease, 1 - 1e-7), 1, 0.002) << index;
    }
}

} // namespace
