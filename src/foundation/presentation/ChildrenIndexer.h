#pragma once

#include "engine/scene/Object.h"

#include <map>

struct ChildObjectPath {
    std::string path;
    Ref<Object> childObject;
};

/// Looks up objects by the paths under which its builder entered them.
class ChildrenIndexer : public Component {
public:
    static constexpr bool kCopyable = true;

    /// Of two pairs with one path, the later holds.
    explicit ChildrenIndexer(const std::vector<ChildObjectPath>& children)
    {
        for (const auto& [path, childObject] : children) {
            childrenIndex[path] = childObject;
        }
    }

    /// Empty for a path that was not entered.
    Ref<Object> GetChild(std::string_view path) const
    {
        const auto found = childrenIndex.find(path);
        return found != childrenIndex.end() ? found->second : nullptr;
    }

private:
    std::map<std::string, Ref<Object>, std::less<>> childrenIndex;
};
