#pragma once

#include "engine/scene/Object.h"

#include <string>

/// The picture that its object was last asked to show, so that one that comes later than a newer
/// request cannot cover what that asked for.
struct WantedPicture : Component {
    static constexpr bool kCopyable = true;

    /// From now on `object` is to show the picture of that name.
    static void Note(Object& object, std::string name)
    {
        object.GetOrAdd<WantedPicture>().name = std::move(name);
    }
    /// Whether `object` is still to show the picture of that name.
    static bool IsWanted(const Object& object, std::string_view name)
    {
        const Ref<WantedPicture> wanted = object.Get<WantedPicture>();
        return wanted && wanted->name == name;
    }

    std::string name;
};
