#pragma once

#include "engine/render/Drawable.h"

#include <string>
#include <vector>

/// Plays the frames of an atlas, named by a prefix and "01", "02", ..., on an image or a sprite.
class SpriteAtlasController {
public:
    /// A position or a scale of zero leaves the target's as it is.
    void LoadAtlas(std::string path, std::string prefix, Ref<Drawable> picture, Vec2 position = {},
                   Vec2 scale = {});
    /// Runs on `host`. Played once, it ends by clearing the picture.
    RoutineHandle Play(Component& host, bool isLoop) const;

private:
    Ref<Drawable> target;
    std::vector<SpritePtr> frames;
};
