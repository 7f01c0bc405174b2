/*
 * Decides which view of the boxes over the fighters is visible and where the boxes stand.
 * Visibility has two independent levels: Switch and HideAll act on the root of a whole view,
 * ShowRight on the right side inside each view. The layout methods move boxes without showing or
 * hiding them.
 */
#include "battle/guild/screen/StatusScreens.h"

#include "battle/common/FighterLayout.h"

namespace {

using Positions = std::array<Vec2, StatusScreens::kBoxesPerSide>;

constexpr Positions kLeft{{{260, -70}, {236, -220}, {236, 80}, {165, -145}, {165, 5}}};
constexpr Positions kRight{{{178, -70}, {178, -220}, {178, 80}, {248, -145}, {248, 5}}};
constexpr Positions kSealLeft{{{260, -70}, {220, -186}, {200, 37}, {120, -125}, {110, -17}}};
constexpr Positions kSealRight{{{115, -70}, {185, -186}, {195, 37}, {260, -125}, {280, -17}}};
constexpr Positions kDead{{{590, -29}, {525, -149}, {170, -101}, {280, -24}, {395, 57}}};
constexpr int kCycleSteps = 3;

} // namespace

void StatusScreens::Switch(bool hasEffects)
{
    Object& points = *views[Points].root;
    if (!hasEffects) {
        points.SetActive(!points.IsActive());
        return;
    }
    // The counter names the step to show now and moves on afterwards. From 0 the calls show
    // points, then status effects, then nothing, because step 2 matches neither comparison; (2 +
    // 1) % 3 starts over.
    points.SetActive(countStatusScreen == Points);
    views[Abnormal].root->SetActive(countStatusScreen == Abnormal);
    views[Seal].root->SetActive(false);
    countStatusScreen = (countStatusScreen + 1) % kCycleSteps;
}

void StatusScreens::HideAll() const
{
    for (const Sheet& view : views) {
        view.root->SetActive(false);
    }
}

void StatusScreens::ShowRight(bool isShown) const
{
    for (const Sheet& view : views) {
        view.right.root->SetActive(isShown);
    }
}

void StatusScreens::LayOutNormal() const
{
    for (const Sheet& view : views) {
        // The seal view is recognised by its address, so the loop must go over references and not
        // copies.
        const bool isSeal = &view == &views[Seal];
        FighterLayout::Place(view.left.boxes, isSeal ? kSealLeft : kLeft);
        FighterLayout::Place(view.right.boxes, isSeal ? kSealRight : kRight);
    }
}

void StatusScreens::LayOutDead() const
{
    for (const Sheet& view : views) {
        // One table serves all three views, seals included, and the right side keeps its places.
        // LayOutNormal undoes this.
        FighterLayout::Place(view.left.boxes, kDead);
    }
}
