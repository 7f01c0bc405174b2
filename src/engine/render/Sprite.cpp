/*
 * Makes sprites from textures and works out their extent in world units and texture fractions.
 */
#include "engine/render/Sprite.h"

inline namespace Engine {

SpritePtr Sprite::Whole(TexturePtr texture, Vec2 pivot, float pixelsPerUnit)
{
    // Measured before the call below moves the texture away.
    const Rect all({}, texture ? texture->Size() : Vec2());
    return Cut(std::move(texture), all, pivot, pixelsPerUnit);
}

SpritePtr Sprite::Cut(TexturePtr texture, Rect rect, Vec2 pivot, float pixelsPerUnit)
{
    if (!texture) {
        return nullptr;
    }
    return std::make_shared<Sprite>(Sprite{std::move(texture), rect, pivot, pixelsPerUnit});
}

Rect Sprite::Bounds() const
{
    const Vec2 size = Size() * Ratio(1, pixelsPerUnit);
    // With 200 x 100 pixels at 100 per unit, a centred pivot gives corner (-1, -0.5), size 2 x 1.
    return {-size * pivot, size};
}

Rect Sprite::Uv() const
{
    const Vec2 texel(1.0 / texture->Width(), 1.0 / texture->Height());
    return {rect.Min() * texel, rect.Size() * texel};
}

} // namespace Engine
