/*
 * Copies a template object, places the copy and shows it.
 */
#include "foundation/presentation/TemplateFactory.h"

#include "engine/core/Log.h"

namespace TemplateFactory {

Ref<Object> MakeObject(const Ref<Object>& original, const Ref<Object>& parent,
                       bool setParentPosition)
{
    if (!original) {
        Log::Error("tabun error");
        return {};
    }
    Object& copy = original->Copy(nullptr);
    if (setParentPosition) {
        copy.SetPosition(parent ? parent->Position() : Vec2());
    }
    // Keeping the world pose adjusts the local one, so the position is set before this step, and
    // the rotation and scale under the parent after it.
    copy.SetParent(parent, Object::Pose::KeepWorld);
    if (setParentPosition) {
        copy.SetRotation(0);
        copy.SetScale(parent ? Vec2(1, 1) : copy.Scale());
    }
    copy.SetActive(true);
    return copy;
}

} // namespace TemplateFactory
