#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

inline namespace Engine {

class Component;
class Object;

/// The shown objects by tag, and the components of shown objects by class, so that finding them
/// does not depend on the size of the scene. What it finds comes in the order of creation.
class KindIndex {
public:
    /// How many objects are shown.
    std::size_t ShownCount() const { return shownCount_; }
    void CountShown(bool shown) { shown ? ++shownCount_ : --shownCount_; }

    void AddTagged(Object& object);
    void RemoveTagged(const Object& object);
    std::vector<Object*> Tagged(std::string_view tag) const;

    void AddComponent(Component& component);
    void RemoveComponent(const Component& component);
    /// Every indexed component for whose class `isA` holds. It asks once a class.
    std::vector<Component*> Components(bool (*isA)(const Component&)) const;

private:
    struct Hash : std::hash<std::string_view> {
        using is_transparent = void;
    };

    std::unordered_map<std::string, std::map<int, Object*>, Hash, std::equal_to<>> byTag_;
    std::unordered_map<std::type_index, std::map<std::int64_t, Component*>> byClass_;
    std::size_t shownCount_ = 0;
};

} // namespace Engine
