#include "battle/guild/status/AbnormalSliderManager.h"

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

void AbnormalSliderManager::Place(float progress) const
{
    slider->SetY(Lerp(GetYFromColumn(0), GetYFromColumn(nowColumn), progress));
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
                 [this](float y) { slider->SetY(y); })
        .Driving(kSlide)
        .OnComplete(this, [this] { isClick = false; });
    column = nowColumn;
}
