/*
 * Shows the stage number rolling from the previous one to NextStageNum, then freezes its animation
 * so that the field stays covered until ShowCutout runs the rest. NextStageNum has to be set
 * before ShowCutin, which reads it at once.
 */
#include "battle/raid/screen/GvcSwitchNextStage.h"

#include "engine/animation/Animator.h"
#include "engine/tween/Tween.h"

namespace {

constexpr Seconds kRollTime = 1s;
constexpr Seconds kCoveredAt = 1.3s;
constexpr Seconds kLeaveTime = 1.5s;

} // namespace

void GvcSwitchNextStage::ShowCutin(bool isCollabo)
{
    ImageShinsou->SetActive(!isCollabo);
    ImageDegree->SetActive(isCollabo);
    SetActive(true);
    // Widened first, so that taking one from the lowest int cannot overflow.
    Roll(std::int64_t{NextStageNum} - 1, 0s);
    Roll(NextStageNum, kRollTime);
    GetObject().Get<Animator>()->Play("nextanimation", 0);
    After(kCoveredAt, [this] { GetObject().Get<Animator>()->speed = 0; });
}

void GvcSwitchNextStage::ShowCutout()
{
    if (GetObject().IsActive()) {
        GetObject().Get<Animator>()->speed = 1;
        After(kLeaveTime, [this] { SetActive(false); });
    }
}

void GvcSwitchNextStage::Roll(std::int64_t number, Seconds duration) const
{
    if (number < 0 || number > 99) {
        return;
    }
    for (const Ref<Object>& strip : strips) {
        const auto digit = static_cast<double>(number % 10);
        // For 37 the ones strip goes to -482.6 + 7 * 108 = 273.4 and the tens strip to -158.6.
        const Vec2 place{strip->Position().x, NUMBER_IMAGE_ORIGIN + digit * NUMBER_IMAGE_HEIGHT};
        if (duration > 0s) {
            Tween::MoveTo(strip, place, duration).With(Ease::Linear);
        } else {
            strip->SetPosition(place);
        }
        number /= 10;
    }
}
