/*
 * Lets FadeTo read and write one alpha by reference, whether it sits in a drawable or a group.
 */
#include "engine/tween/Fading.h"

#include "engine/render/Drawable.h"
#include "engine/render/Groups.h"

inline namespace Engine {

float& AlphaOf(Object& object)
{
    const auto drawable = object.Get<Drawable>();
    if (drawable && !object.Get<AlphaGroup>()) {
        return drawable->color.a;
    }
    return object.GetOrAdd<AlphaGroup>().alpha;
}

} // namespace Engine
