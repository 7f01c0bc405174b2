#pragma once

#include "engine/scene/Object.h"

/// Where the face of a fighter's figure lies on the field, to test what may stand over it.
namespace SoldierFace {

/// The face of the soldier drawing, from its feet, in world units, facing right: the drawing's
/// face with the few units that its idle frames sway by.
inline constexpr Rect kFacingRight{-0.04, 0.137, 0.096, 0.107};

/// The face of a figure that stands at `feet`, facing left when its side is mirrored.
inline Rect Of(const Object& feet)
{
    const Vec2 at = feet.WorldPosition();
    const float left =
        feet.WorldScale().x < 0 ? -kFacingRight.x - kFacingRight.width : kFacingRight.x;
    return {at.x + left, at.y + kFacingRight.y, kFacingRight.width, kFacingRight.height};
}

} // namespace SoldierFace
