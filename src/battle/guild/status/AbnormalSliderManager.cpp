/*
 * Slides the tray of status effects up and down and moves other objects out of its way. OnClick
 * opens or closes it and RefreshColumn raises an open tray when more rows are needed; both end in
 * SetSliderY, which also places the riders. isClick locks out clicks during a move, and isOpen is
 * true only once the tray has fully opened.
 */
#include "battle/guild/status/AbnormalSliderManager.h"

#include "engine/render/Screen.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Controls.h"

#include <algorithm>
#include <array>

namespace {

constexpr Seconds kMoveTime = 0.25s;
constexpr double ROT_BUTTON_Z_HIDE = -34.167;
constexpr double ROT_BUTTON_Z_SHOW = 0;
constexpr double kAjar = 0.01;
constexpr char kSlide[] = "slide";
/// Between the slider's top edge and what it lifts, in world units.
constexpr double kRiderClearance = 8.0 / Screen::kCanvasUnitsPerWorldUnit;

float GetYFromColumn(int column)
{
    // Entry 0 is the hidden height, the others belong to that many rows. An index outside the
    // table throws.
    constexpr std::array<float, AbnormalSliderManager::kRows + 1> kY{-7, 59, 110, 160, 215};
    return kY.at(static_cast<std::size_t>(column));
}

} // namespace

void AbnormalSliderManager::OnClick()
{
    if (std::exchange(isClick, true)) {
        return;
    }
    isShow = !isShow;
    // While this is false RefreshColumn only records the new row count, and Place reads that count
    // at every step, so the running move heads for the new height.
    isOpen = false;
    Tween::Value(this, isShow ? kAjar : 1, isShow ? 1 : kAjar, kMoveTime, [this](float progress) {
        Place(progress);
    }).OnComplete(this, &AbnormalSliderManager::OnCompleteSliderAndButton);
}

void AbnormalSliderManager::OnCompleteSliderAndButton()
{
    Place(isShow ? 1 : 0);
    column = nowColumn;
    isOpen = isShow;
    isClick = false;
}

void AbnormalSliderManager::AddRider(Object& rider, Vec2 aside, double scale)
{
    // The current position and scale are stored as the resting ones, so add a rider before
    // anything has moved it.
    riders.push_back({rider, rider.Position(), rider.Scale(), aside, scale});
}

void AbnormalSliderManager::SetSliderY(double y) const
{
    slider->SetY(y);
    const auto worldArea = [](const Object& object) {
        const Rect local = object.LocalRect();
        const Affine toWorld = object.LocalToWorld();
        const Vec2 low = toWorld * Vec2{local.x, local.y};
        const Vec2 high = toWorld * Vec2{local.x + local.width, local.y + local.height};
        return Rect{low.x, low.y, high.x - low.x, high.y - low.y};
    };
    const Rect tray = worldArea(*slider);
    // Lifted over the slider they would stand on the fighters' boxes, which fill the field above
    // it. Also while hidden, so that nothing is left under one when it shows.
    for (const Rider& rider : riders) {
        Object& object = *rider.object;
        // Each rider is measured from its resting place. Measuring it where the last call put it
        // would never let it return.
        object.SetPosition(rider.rest);
        object.SetScale(rider.restScale);
        if (worldArea(object).y >= tray.y + tray.height + kRiderClearance) {
            continue;
        }
        object.SetScale(rider.restScale * rider.scale);
        // Measured again because scaling can shift the centre. Adding target minus centre puts the
        // centre on the target: from (3, 1) to (5, 1) the object moves by (2, 0).
        const Rect area = worldArea(object);
        const Vec2 centre{area.x + area.width / 2, area.y + area.height / 2};
        object.SetWorldPosition(object.WorldPosition() +
                                rider.aside / Screen::kCanvasUnitsPerWorldUnit - centre);
    }
}

void AbnormalSliderManager::Place(float progress) const
{
    // With two rows, progress 0 gives -7, 0.5 gives 51.5 and 1 gives 110.
    SetSliderY(Lerp(GetYFromColumn(0), GetYFromColumn(nowColumn), progress));
    button->GetObject().SetRotation(Lerp(ROT_BUTTON_Z_HIDE, ROT_BUTTON_Z_SHOW, progress));
}

void AbnormalSliderManager::RefreshColumn(int count)
{
    // A row is added only when the last one is full: kEffectsPerRow effects need one row, one more
    // needs two, up to kRows.
    nowColumn = std::min((count - 1) / kEffectsPerRow + 1, kRows);
    // An open tray grows but does not shrink here; a lower count is kept for the next click.
    if (!isOpen || column >= nowColumn) {
        return;
    }
    isClick = true;
    Tween::Value(this, GetYFromColumn(column), GetYFromColumn(nowColumn), kMoveTime,
                 [this](float y) { SetSliderY(y); })
        .Driving(kSlide)
        .OnComplete(this, [this] { isClick = false; });
    // Set without waiting for the move, so another call with the same count starts no second one.
    column = nowColumn;
}
