#pragma once

#include "engine/scene/Object.h"

namespace TemplateFactory {

/// A shown copy of `original`, put under `parent` (if any) without changing its place in the world.
/// With `setParentPosition` that place is the parent's own position, and under a parent the copy
/// is upright and unscaled. A missing original is logged and gives none.
Ref<Object> MakeObject(const Ref<Object>& original, const Ref<Object>& parent,
                       bool setParentPosition);

} // namespace TemplateFactory
