#pragma once

#include "engine/core/Ref.h"

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

inline namespace Engine {

class Object;

/// The shown objects by name, so that finding one does not depend on the size of the scene.
class NameIndex {
public:
    void Add(Object& object);
    void Remove(const Object& object);
    Ref<Object> Find(std::string_view path) const;

private:
    struct Hash : std::hash<std::string_view> {
        using is_transparent = void;
    };

    /// The namesakes are ordered by instance number, oldest first.
    std::unordered_map<std::string, std::map<int, Object*>, Hash, std::equal_to<>> byName_;
};

} // namespace Engine
