/*
 * Changes the inherited draw context in place: sort keys are replaced, while alphas multiply and
 * clips intersect, so nested fades and masks add up.
 */
#include "engine/render/Groups.h"

#include "engine/scene/Object.h"

inline namespace Engine {

void SortingGroup::Apply(DrawContext& context) const
{
    const SortingLayer inherited = context.group.value_or(SortKey()).layer;
    context.group = SortKey{layer.value_or(inherited), order, context.treeIndex};
}

void AlphaGroup::Apply(DrawContext& context) const
{
    context.alpha *= Clamp01(alpha);
}

void RectMask::Apply(DrawContext& context) const
{
    context.clip = context.clip.Intersection(context.ToScreen().Bounds(GetObject().LocalRect()));
}

} // namespace Engine
