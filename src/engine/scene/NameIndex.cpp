/*
 * Finds a shown object by looking up the last name of the path and then checking each namesake's
 * parents upwards. The cost depends on the number of namesakes and the path's depth.
 */
#include "engine/scene/NameIndex.h"

#include "engine/scene/Object.h"

inline namespace Engine {

namespace {

std::string_view LastName(std::string_view path)
{
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path is the name.
    return path.substr(path.rfind('/') + 1);
}

bool EndsPath(const Object& object, std::string_view path)
{
    if (object.Name() != LastName(path)) {
        return false;
    }
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) {
        return true;
    }
    const Ref<Object> parent = object.Parent();
    // "/Hud/Gauge" checks the parent against "/Hud"; there the slash is at 0, so Hud must have no
    // parent.
    return slash == 0 ? !parent : parent && EndsPath(*parent, path.substr(0, slash));
}

} // namespace

void NameIndex::Add(Object& object)
{
    byName_[object.Name()].emplace(object.InstanceId(), &object);
}

void NameIndex::Remove(const Object& object)
{
    const auto namesakes = byName_.find(object.Name());
    if (namesakes == byName_.end()) {
        return;
    }
    namesakes->second.erase(object.InstanceId());
    if (namesakes->second.empty()) {
        byName_.erase(namesakes);
    }
}

Ref<Object> NameIndex::Find(std::string_view path) const
{
    const auto namesakes = byName_.find(LastName(path));
    if (namesakes == byName_.end()) {
        return {};
    }
    for (const auto& [id, object] : namesakes->second) {
        if (EndsPath(*object, path)) {
            return object;
        }
    }
    return {};
}

} // namespace Engine
