/*
 * Moves a picture's opacity towards a target, a step a frame and independent of the frame rate.
 */
#include "shell/title/FadeSprite.h"

#include "engine/core/Time.h"
#include "engine/scene/Object.h"

#include <algorithm>

namespace Lumbra {

void FadeSprite::Init()
{
    TargetFadeSprite = GetObject().Get<Drawable>();
    if (TargetFadeSprite) {
        TargetFadeSprite->color.a = MaxAlpha;
    }
}

Routine FadeSprite::FadeTo(float alpha)
{
    // The clamp lands exactly on `alpha`, so this comparison ends. At speed 0.5, a frame of 0.02 s
    // moves 0.01.
    while (TargetFadeSprite && TargetFadeSprite->color.a != alpha) {
        co_await NextFrame();
        const auto step = static_cast<float>(FadeSpeed * Time::Delta().count());
        float& current = TargetFadeSprite->color.a;
        current = std::clamp(alpha, current - step, current + step);
    }
}

} // namespace Lumbra
