#pragma once

#include "engine/core/Math.h"

inline namespace Engine {

/// The surface that the game is drawn on: `Service<Screen>()`. Screen points count its pixels from
/// the lower left corner.
struct Screen {
    /// The portrait screen that everything is designed for, in canvas units.
    static constexpr Vec2 kReferenceSize{640, 1136};
    /// Half the height of the reference screen in world units.
    static constexpr float kReferenceHalfHeight = 1.12F;
    /// About 507.
    static constexpr float kCanvasUnitsPerWorldUnit = kReferenceSize.y / (2 * kReferenceHalfHeight);

    /// In real pixels. The host keeps it up to date.
    Vec2 size = kReferenceSize;

    Rect Area() const { return {{}, size}; }
};

} // namespace Engine
