/*
 * Goes through the settings in order, multiplying scales and adding moves, so an object in two
 * matching settings gets both changes unless the first has breakIfMatched. Another Fit would add
 * to the last.
 */
#include "foundation/presentation/ScaleAspectFitter.h"

#include "engine/core/Services.h"
#include "engine/render/Screen.h"

bool ScaleAspectFitSetting::Match(float width, float height) const
{
    // A ratio equal to the threshold matches neither operator.
    const float ratio = Ratio(width, height);
    return comparison == Operator::GreaterThan ? ratio > aspectRatio : ratio < aspectRatio;
}

void ScaleAspectFitter::Fit()
{
    const Vec2 screen = Service<Screen>().size;
    for (const ScaleAspectFitSetting& setting : settings) {
        if (!setting.Match(screen.x, screen.y)) {
            continue;
        }
        for (const Ref<Object>& object : setting.objects) {
            object->SetScale(object->Scale() * setting.stretch);
            object->MoveBy(setting.translate);
        }
        if (setting.breakIfMatched) {
            return;
        }
    }
}
