#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

#include <utility>

namespace Lumbra {

/// A row of pictures that a template hands to a scene, such as one icon for each status level.
class ImagePack : public Component {
public:
    static constexpr bool kCopyable = true;

    /// The picture of a level that counts from 1; none when the pack has no such level.
    SpritePtr ForLevel(int level) const
    {
        return level >= 1 && std::cmp_less_equal(level, Images.size()) ? Images[level - 1]
                                                                       : nullptr;
    }

    std::vector<SpritePtr> Images;
};

} // namespace Lumbra
