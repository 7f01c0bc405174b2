/*
 * Looks up a sprite by path and fills its bounds, mirrored where asked.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/resources/Resources.h"

inline namespace Engine {

SpriteRenderer::SpriteRenderer(std::string_view path) : sprite_(Resources::GetSprite(path)) {}

void SpriteRenderer::Draw(const Painter& painter)
{
    if (sprite_) {
        const Rect bounds = sprite_->Bounds();
        const Vec2 mirror(flipX ? -1 : 1, flipY ? -1 : 1);
        // Under flipX, left edge -1 and width 3 become 1 and -3.
        painter.Fill({bounds.Min() * mirror, bounds.Size() * mirror}, *sprite_);
    }
}

} // namespace Engine
