#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

/// Reshapes the particles of the emitter on its object, once: picks one tile of their picture,
/// then turns, moves and scales their outline.
class ParticleMeshEditor : public Component {
public:
    int xTile = 1;
    int yTile = 1;
    /// Counted from 1, row by row from the top. Made for grids of four by four.
    int dispIndex = 1;
    Vec2 position;
    float rotation = 0;
    Vec2 scale{1, 1};

private:
    void OnCreate() override;

    Vec2 OnTile(Vec2 uv) const;
};
