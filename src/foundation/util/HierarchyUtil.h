#pragma once

#include "engine/scene/Object.h"

#include <string>
#include <vector>

/// Lookups in the scene that give an empty handle as soon as a step is missing.
namespace HierarchyUtil {

/// The shown object at `path`, then its child of each name in turn.
Ref<Object> FindByPath(std::string_view path, const std::vector<std::string>& names = {});

/// The child at each index in turn; empty without indexes.
Ref<Object> GetIndexPointedObject(Ref<Object> object, const std::vector<int>& indexes);

} // namespace HierarchyUtil
