#pragma once

#include "engine/scene/Component.h"

#include <string>

/// The picture that its object was last asked to show, so that one that comes later than a newer
/// request cannot cover what that asked for.
struct WantedPicture : Component {
    static constexpr bool kCopyable = true;

    std::string name;
};
