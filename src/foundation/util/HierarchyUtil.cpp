/*
 * Walks down the scene one child at a time. Once a step finds nothing, the handle stays empty
 * through the remaining steps, so neither lookup needs an early return.
 */
#include "foundation/util/HierarchyUtil.h"

namespace HierarchyUtil {

Ref<Object> FindByPath(std::string_view path, const std::vector<std::string>& names)
{
    Ref<Object> object = Find(path);
    for (const std::string& name : names) {
        object = object ? object->FindChild(name) : nullptr;
    }
    return object;
}

Ref<Object> GetIndexPointedObject(Ref<Object> object, const std::vector<int>& indexes)
{
    for (const int index : indexes) {
        object = object ? object->ChildAt(index) : nullptr;
    }
    return indexes.empty() ? nullptr : object;
}

} // namespace HierarchyUtil
