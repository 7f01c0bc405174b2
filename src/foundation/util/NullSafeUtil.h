#pragma once

#include "foundation/util/HierarchyUtil.h"

/// Operations on an object that may be missing.
namespace NullSafeUtil {

using HierarchyUtil::FindByPath;
using HierarchyUtil::GetIndexPointedObject;

inline Ref<Object> Find(std::string_view path)
{
    return FindByPath(path);
}

inline bool IsActive(const Ref<Object>& object)
{
    return object && object->IsActive();
}

/// True if that changed the object's flag.
inline bool SetActive(const Ref<Object>& object, bool value)
{
    const bool changes = object && object->IsActive() != value;
    if (changes) {
        object->SetActive(value);
    }
    return changes;
}

template <class T>
Ref<T> GetComponent(const Ref<Object>& object, bool addIfNotFound = false)
{
    if (!object) {
        return {};
    }
    return addIfNotFound ? Ref<T>(object->GetOrAdd<T>()) : object->Get<T>();
}

} // namespace NullSafeUtil
