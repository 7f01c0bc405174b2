#pragma once

#include "engine/scene/Object.h"

#include <string>

/// The picture that its object was last asked to show, so that one that comes later than a newer
/// request cannot cover what that asked for, and whether it is still on its way.
struct WantedPicture : Component {
    static constexpr bool kCopyable = true;

    /// From now on `object` is to show the picture of that name, and no longer awaits the one it
    /// was to show before, which is not to be shown when it comes.
    static void Note(Object& object, std::string name)
    {
        WantedPicture& wanted = object.GetOrAdd<WantedPicture>();
        wanted.name = std::move(name);
        wanted.isAwaited = false;
    }
    /// From now on `object` is to show the picture of that name, which is on its way.
    static void Await(Object& object, std::string name)
    {
        WantedPicture& wanted = object.GetOrAdd<WantedPicture>();
        wanted.name = std::move(name);
        wanted.isAwaited = true;
    }
    /// The picture of that name has come for `object`, if it is still the one wanted there.
    static void Arrive(const Object& object, std::string_view name)
    {
        if (const Ref<WantedPicture> wanted = object.Get<WantedPicture>();
            wanted && wanted->name == name) {
            wanted->isAwaited = false;
        }
    }
    /// Whether a picture is still on its way to `window` or to anything shown in it.
    static bool IsAwaitedIn(const Object& window)
    {
        if (const Ref<WantedPicture> wanted = window.Get<WantedPicture>();
            wanted && wanted->isAwaited) {
            return true;
        }
        for (const std::unique_ptr<Object>& child : window.ChildSpan()) {
            if (child->IsActive() && IsAwaitedIn(*child)) {
                return true;
            }
        }
        return false;
    }
    /// Whether `object` is still to show the picture of that name.
    static bool IsWanted(const Object& object, std::string_view name)
    {
        const Ref<WantedPicture> wanted = object.Get<WantedPicture>();
        return wanted && wanted->name == name;
    }

    std::string name;
    bool isAwaited = false;
};
