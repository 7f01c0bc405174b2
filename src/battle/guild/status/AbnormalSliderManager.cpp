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

void AbnormalSliderManager::AddRider(Object& rider)
{
    riders.push_back({rider, rider.Position().y});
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
    // Lifted in the order in which they stand, each also clear of those lifted under it.
    std::vector<Rect> lifted{tray};
    for (const Rider& rider : riders) {
        Object& object = *rider.object;
        object.SetY(rider.restY);
        const Rect rest = worldArea(object);
        double bottom = rest.y;
        for (const Rect& below : lifted) {
            const bool isUnder = rest.x < below.x + below.width && below.x < rest.x + rest.width;
            if (isUnder && bottom < below.y + below.height + kRiderClearance) {
                bottom = std::max(bottom, below.y + below.height + kRiderClearance);
            }
        }
        const double parentScale = object.WorldScale().y / object.Scale().y;
        object.SetY(rider.restY + (bottom - rest.y) / parentScale);
        // Also while hidden, so that nothing is left under it when it shows.
        lifted.push_back({rest.x, bottom, rest.width, rest.height});
    }
}

void AbnormalSliderManager::Place(float progress) const
{
    SetSliderY(Lerp(GetYFromColumn(0), GetYFromColumn(nowColumn), progress));
    button->GetObject().SetRotation(Lerp(ROT_BUTTON_Z_HIDE, ROT_BUTTON_Z_SHOW, progress));
}

void AbnormalSliderManager::RefreshColumn(int count)
{
    nowColumn = std::min((count - 1) / kEffectsPerRow + 1, kRows);
    if (!isOpen || column >= nowColumn) {
        return;
    }
    isClick = true;
    Tween::Value(this, GetYFromColumn(column), GetYFromColumn(nowColumn), kMoveTime,
                 [this](float y) { SetSliderY(y); })
        .Driving(kSlide)
        .OnComplete(this, [this] { isClick = false; });
    column = nowColumn;
}
