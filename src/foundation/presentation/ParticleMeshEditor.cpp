/*
 * Edits the emitter's mesh in place on creation; the texture coordinates change only if a tile
 * setting differs from 1.
 */
#include "foundation/presentation/ParticleMeshEditor.h"

#include "engine/render/ParticleEmitter.h"
#include "engine/scene/Object.h"

#include <algorithm>

void ParticleMeshEditor::OnCreate()
{
    const bool isChangeUV = xTile != 1 || yTile != 1 || dispIndex != 1;
    const Affine turnAndMove = Affine::FromPose(position, rotation, {1, 1});
    for (Corner& corner : GetObject().Get<ParticleEmitter>()->mesh) {
        // Scaling comes last, so it also multiplies the shift by position.
        corner.position = turnAndMove * corner.position * scale;
        if (isChangeUV) {
            corner.uv = OnTile(corner.uv);
        }
    }
}

// In a four by four grid, index 6 gives column 2 and row 1, so the corner (0, 0) lands on (0.25,
// 0.5).
Vec2 ParticleMeshEditor::OnTile(Vec2 uv) const
{
    constexpr int kLastColumn = 4;
    const int columns = std::max(xTile, 1);
    const int rows = std::max(yTile, 1);
    const int column = dispIndex % columns == 0 ? kLastColumn : dispIndex % columns;
    const int row = (dispIndex - 1) / rows;
    return (uv + Vec2(column - 1, rows - 1 - row)) * Vec2(1.0 / columns, 1.0 / rows);
}
