#pragma once

#include "engine/render/Texture.h"

inline namespace Engine {

struct Sprite;
using SpritePtr = std::shared_ptr<const Sprite>;

/// The margins that keep their size when a picture is stretched in nine slices.
struct Border {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    bool operator==(const Border&) const = default;
};

/// A rectangle of a texture, with the point that it hangs by and its size in the world.
struct Sprite {
    static constexpr Vec2 kCenter{0.5, 0.5};
    static constexpr float kDefaultPixelsPerUnit = 100;

    /// A sprite of all of a texture; none when there is no texture.
    static SpritePtr Whole(TexturePtr texture, Vec2 pivot = kCenter,
                           float pixelsPerUnit = kDefaultPixelsPerUnit);
    /// A sprite of one rectangle of a sheet; none when there is no texture.
    static SpritePtr Cut(TexturePtr texture, Rect rect, Vec2 pivot = kCenter,
                         float pixelsPerUnit = kDefaultPixelsPerUnit);

    /// The size of the picture as it was drawn, which is its natural size on a canvas.
    Vec2 Size() const { return rect.Size() / density; }
    /// What it covers in world units when its pivot is at the origin.
    Rect Bounds() const;
    /// `rect` as fractions of the texture.
    Rect Uv() const;

    TexturePtr texture;
    /// In the texture's pixels, from its lower left corner.
    Rect rect;
    /// As fractions of the rectangle, from its lower left corner.
    Vec2 pivot = kCenter;
    float pixelsPerUnit = kDefaultPixelsPerUnit;
    /// In the units of Size.
    Border border;
    /// How many of the texture's pixels make one of the picture's: 2 for extra sharp ones.
    float density = 1;
    /// The last part of its resource path; empty for a sprite made by code.
    std::string name;
};

} // namespace Engine
