/*
 * Wraps the endless strip and fades from one stretch to the next.
 */
#include "fortune/run/OmikujiScenery.h"

#include "engine/render/Groups.h"
#include "engine/tween/Tween.h"

#include <cmath>

void OmikujiScenery::Scroll(double distance)
{
    // The remainder keeps its sign: -1.3 becomes -0.021, which shows the same picture.
    GetObject().SetX(std::fmod(GetObject().Position().x - distance, kPictureWidth));
}

void OmikujiScenery::FadeTo(int stretch)
{
    // Stretches here count from 1, as the one before is switched off after the fade.
    const Ref<Object> next = bgs.at(stretch);
    next->GetOrAdd<AlphaGroup>().alpha = 0;
    next->SetActive(true);
    Tween::FadeTo(next, 1, 0.5s).With(Ease::Linear).OnComplete(this, [this, stretch] {
        bgs[stretch - 1]->SetActive(false);
    });
}
