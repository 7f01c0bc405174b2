/*
 * Turns corners in a drawable's own space into screen vertices for the draw list. Every shape ends
 * up in Quad, which applies transform, tint, blend and look; Triangle and the Fill overloads only
 * work out corners for it.
 */
#include "engine/render/Painter.h"

#include "engine/render/Sprite.h"

inline namespace Engine {
namespace {

std::uint8_t ToByte(float level)
{
    return static_cast<std::uint8_t>(RoundToInt(Clamp01(level) * 255));
}

std::array<std::uint8_t, 4> Premultiplied(Color color, Blend blend)
{
    // Pure red at alpha 0.2 becomes {51, 0, 0, 51}, or {51, 0, 0, 0} when additive, which leaves
    // what is behind it at full strength.
    const float alpha = Clamp01(color.a);
    return {ToByte(Clamp01(color.r) * alpha), ToByte(Clamp01(color.g) * alpha),
            ToByte(Clamp01(color.b) * alpha), ToByte(blend == Blend::Additive ? 0 : alpha)};
}

} // namespace

void Painter::Quad(const TexturePtr& texture, const std::array<Corner, 4>& corners) const
{
    std::array<Vertex, 4> vertices;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const auto& [position, uv, color] = corners[i];
        // Most quads have one colour, and its bytes are worth working out only once.
        const bool isAsBefore = i > 0 && color == corners[i - 1].color;
        // Corners measure v from the texture's lower edge and vertices from its top row, hence the
        // 1 - v.
        vertices[i] = {toScreen * position,
                       {uv.x, 1 - uv.y},
                       isAsBefore ? vertices[i - 1].color : Premultiplied(color * tint, blend),
                       look};
    }
    list.AddQuad({texture ? texture : Texture::White(), clip, repeat}, vertices);
}

void Painter::Triangle(const TexturePtr& texture, const std::array<Corner, 3>& corners) const
{
    // The list takes only quads; repeating the last corner leaves the second triangle without
    // area.
    Quad(texture, {corners[0], corners[1], corners[2], corners[2]});
}

void Painter::Fill(const Rect& area, const TexturePtr& texture, const Rect& uv, Color color) const
{
    const auto corner = [&](Vec2 at) { return Corner{area.At(at), uv.At(at), color}; };
    Quad(texture, {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})});
}

void Painter::Fill(const Rect& area, const Sprite& sprite, Color color) const
{
    Fill(area, sprite.texture, sprite.Uv(), color);
}

} // namespace Engine
