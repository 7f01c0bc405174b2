#pragma once

#include "engine/render/DrawList.h"

inline namespace Engine {

struct Sprite;

enum class Blend : std::uint8_t {
    Normal,
    Additive, ///< Adds light: flashes, flames, sparks.
};

/// A corner of something to draw.
struct Corner {
    /// In the space of the object that is drawn.
    Vec2 position;
    /// Fractions of the texture, from its lower left.
    Vec2 uv;
    Color color;
};

/// Adds shapes to the draw list for one drawable, which describes them in its own space. It comes
/// set up with the drawable's pose, colour and mask; copy and change it to draw part differently.
struct Painter {
    /// Corners in order around the quad. No texture gives plain colour, here and below.
    void Quad(const TexturePtr& texture, const std::array<Corner, 4>& corners) const;
    void Triangle(const TexturePtr& texture, const std::array<Corner, 3>& corners) const;
    /// Stretches the part `uv` of a texture over `area`.
    void Fill(const Rect& area, const TexturePtr& texture, const Rect& uv, Color color = {}) const;
    void Fill(const Rect& area, const Sprite& sprite, Color color = {}) const;

    DrawList& list;
    /// From the drawable's space to screen points.
    Affine toScreen;
    /// Multiplies every corner's colour.
    Color tint;
    /// In screen points.
    Rect clip;
    Blend blend = Blend::Normal;
    Look look = Look::Normal;
    /// Whether texture coordinates beyond 0 to 1 repeat the texture.
    bool repeat = false;
};

} // namespace Engine
