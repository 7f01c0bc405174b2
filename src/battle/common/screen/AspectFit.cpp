/*
 * Chooses by the screen's shape how its two canvases scale, and applies that to the scene's
 * objects by name.
 */
#include "battle/common/screen/AspectFit.h"

#include "engine/core/Services.h"
#include "engine/render/Screen.h"
#include "engine/scene/Object.h"
#include "engine/ui/Layouts.h"

namespace {

constexpr Vec2 kMovedBar{547, 0};

} // namespace

AspectFit::Match AspectFit::For(float ratio)
{
    if (ratio >= 1.6F) {
        return {0, 0};
    }
    if (ratio >= 1.5F) {
        return {0.39F, 0.35F, true};
    }
    // A screen of 2048 by 1536 gives 1.33 and lands here. Ratios that fit no band, such as 1.45,
    // fall through to the defaults of 1 and 1.
    if (ratio > 1.3F && ratio < 1.4F) {
        return {0.79F, 0.74F};
    }
    return {};
}

void AspectFit::FitCanvases()
{
    const Vec2 size = Service<Screen>().size;
    const Match match = For(Ratio(size.y, size.x));
    Find<Canvas>("UI_root_Canvas")->match = match.screen;
    Find<Canvas>("OverUICanvas")->match = match.overlay;
    if (match.movesBars) {
        Find("Black_Bg_Left")->SetPosition(kMovedBar);
        Find("Black_Bg_Right")->SetPosition(-kMovedBar);
    }
}
