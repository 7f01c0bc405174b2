#pragma once

#include "engine/core/Math.h"

namespace SingleCampaign {

/// One slice of a texture: pixels from its lower left corner, and a pivot in fractions of the
/// slice.
struct SpriteMetaData {
    Rect rect;
    Vec2 pivot;
};

} // namespace SingleCampaign
