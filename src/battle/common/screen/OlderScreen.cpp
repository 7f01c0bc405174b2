/*
 * Fits the canvases and picks the skill point display once, then moves the status boxes between
 * fixed layouts as the battle's mode changes. Each table holds one position for each of a side's
 * five boxes.
 */
#include "battle/common/screen/OlderScreen.h"

#include "battle/common/FighterLayout.h"
#include "engine/core/Services.h"
#include "engine/ui/Layouts.h"
#include "foundation/platform/ReceivedParameter.h"

namespace {

/// A screen that is not this much taller than wide keeps its height.
constexpr float kTallScreen = 1.6F;

using Positions = std::array<Vec2, 5>;
constexpr Positions kLeft{{{-129, -63}, {-146, -186}, {-146, 37}, {-257, -129}, {-259, -21}}};
// Differs from the table for five in the first and third entries only: the first takes the place
// that the third has there.
constexpr Positions kLeftOfThree{
    {{-146, 37}, {-146, -186}, {-259, -63}, {-257, -129}, {-259, -21}}};
constexpr Positions kRight{{{-254, -109}, {-197, -240}, {-238, -3}, {-134, -156}, {-136, -69}}};
constexpr Positions kRightOfThree{
    {{-238, -3}, {-197, -240}, {-136, -109}, {-134, -156}, {-136, -69}}};
constexpr Positions kDead{{{222, -29}, {171, -149}, {-169, -101}, {-59, -24}, {29, 57}}};

} // namespace

void OlderScreen::SetUp() const
{
    const Vec2 size = Service<Screen>().size;
    for (const Ref<Canvas>& canvas : canvases) {
        // A 768 by 1024 screen has a ratio of 1.33 and gets 1, matching by height; a 1080 by 1920
        // one has 1.78 and gets 0, matching by width.
        canvas->match = Ratio(size.y, size.x) < kTallScreen ? 1 : 0;
    }
    const std::string battleStatus = Lumbra::ReceivedParameter::Take().Get("battle_status");
    spRecoverNote->SetActive(battleStatus != kWithFortunes);
    OmikujiOnBtn->SetActive(battleStatus != kWithRecovery);
}

void OlderScreen::NormalModeStatusSet(int lhsNum, int rhsNum) const
{
    // Each side is judged by its own count, and any number but three gets the layout for five.
    FighterLayout::Place(leftBoxes, lhsNum == 3 ? kLeftOfThree : kLeft);
    FighterLayout::Place(rightBoxes, rhsNum == 3 ? kRightOfThree : kRight);
}

void OlderScreen::DeadModeStatusSet() const
{
    // The right boxes keep their places. NormalModeStatusSet puts the left ones back.
    FighterLayout::Place(leftBoxes, kDead);
}
