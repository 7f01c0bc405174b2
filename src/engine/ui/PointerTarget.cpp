/*
 * Finds the object under a screen point among the drawn widgets, and maps an object's own space to
 * screen pixels.
 */
#include "engine/ui/PointerTarget.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Object.h"
#include "engine/ui/Widget.h"

inline namespace Engine {

Ref<Object> HitTest(Vec2 screenPoint)
{
    return HitTest(screenPoint, Renderer::Collect());
}

Ref<Object> HitTest(Vec2 screenPoint, const std::vector<DrawItem>& drawn)
{
    // What is drawn later lies in front, so the search runs backwards.
    for (auto item = drawn.rbegin(); item != drawn.rend(); ++item) {
        const auto* widget = dynamic_cast<const Widget*>(item->drawable);
        // A determinant of 0 means a widget flattened to nothing, whose transform has no inverse
        // for the test below.
        const bool blocks =
            widget && widget->blocksTaps && item->alpha > 0 && item->toScreen.Determinant() != 0;
        if (blocks && !item->clip.Empty() && item->clip.Contains(screenPoint) &&
            widget->Covers(item->toScreen.Inverse() * screenPoint)) {
            return widget->GetObject();
        }
    }
    return {};
}

Affine LocalToScreen(const Object& object)
{
    return Camera::ViewOf(object).ToScreen() * object.LocalToWorld();
}

} // namespace Engine
