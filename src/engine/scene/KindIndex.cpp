/*
 * Keeps shown objects by tag and their components by exact class, in inner maps ordered by
 * instance id or serial. Object adds and removes the entries as it is shown, hidden or retagged,
 * and as components come and go.
 */
#include "engine/scene/KindIndex.h"

#include "engine/scene/Object.h"

inline namespace Engine {

namespace {

// A missing key is ignored, so removing something that was not indexed does no harm.
template <class Map, class Key>
void EraseFrom(Map& map, const Key& key, const auto& member)
{
    const auto entries = map.find(key);
    if (entries == map.end()) {
        return;
    }
    entries->second.erase(member);
    if (entries->second.empty()) {
        map.erase(entries);
    }
}

} // namespace

void KindIndex::AddTagged(Object& object)
{
    if (!object.Tag().empty()) {
        byTag_[object.Tag()].emplace(object.InstanceId(), &object);
    }
}

// Looks under the current tag, so it has to run before the tag changes.
void KindIndex::RemoveTagged(const Object& object)
{
    EraseFrom(byTag_, object.Tag(), object.InstanceId());
}

std::vector<Object*> KindIndex::Tagged(std::string_view tag) const
{
    std::vector<Object*> found;
    if (const auto tagged = byTag_.find(tag); tagged != byTag_.end()) {
        for (const auto& [id, object] : tagged->second) {
            found.push_back(object);
        }
    }
    return found;
}

void KindIndex::AddComponent(Component& component)
{
    byClass_[typeid(component)].emplace(component.serial_, &component);
}

void KindIndex::RemoveComponent(const Component& component)
{
    EraseFrom(byClass_, std::type_index(typeid(component)), component.serial_);
}

std::vector<Component*> KindIndex::Components(bool (*isA)(const Component&)) const
{
    std::vector<Component*> found;
    for (const auto& [type, components] : byClass_) {
        // The first entry answers for its whole class. There is always one, because EraseFrom
        // drops an inner map as soon as it is empty.
        if (isA(*components.begin()->second)) {
            for (const auto& [serial, component] : components) {
                found.push_back(component);
            }
        }
    }
    return found;
}

} // namespace Engine
