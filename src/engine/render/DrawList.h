#pragma once

#include "engine/render/Texture.h"

#include <array>

inline namespace Engine {

/// A change of colour after tinting. With `luma` the brightness of the tinted texel:
enum class Look : std::uint8_t {
    Normal,
    /// `alpha * 0.25 + luma * 0.38`: unavailable. Light and dark alike turn a flat middle grey, so
    /// that a dark control reads unavailable as plainly as a bright one.
    Grey,
    Silver, ///< `mix(luma, alpha, 0.6)`: bright metal.
};

/// One corner of a triangle, as the host uploads it.
struct Vertex {
    /// A screen point.
    Vec2 position;
    /// Fractions of the texture, with v = 0 at the first (top) row of its pixels.
    Vec2 uv;
    /// RGBA to multiply the texel by, colour already multiplied by alpha. Everything is blended as
    /// `source + (1 - source.alpha) * destination`, so additive light is a colour with alpha 0.
    std::array<std::uint8_t, 4> color{};
    Look look = Look::Normal;

    bool operator==(const Vertex&) const = default;
};

/// What the triangles of one draw call have in common.
struct DrawState {
    TexturePtr texture;
    /// The part of the screen that may be drawn on.
    Rect clip;
    /// Whether the texture repeats beyond its edges; otherwise its edge pixels continue.
    bool repeat = false;

    bool operator==(const DrawState&) const = default;
};

/// A range of the draw list's indices, three to a triangle.
struct DrawCall {
    DrawState state;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;

    bool operator==(const DrawCall&) const = default;
};

/// One frame as textured triangles, gathered into as few draw calls as keep the picture the same:
/// a shape joins an earlier call of its state when it overlaps nothing that was added in between.
class DrawList {
public:
    /// What the screen is cleared to.
    Color background = Color::Black();

    void Clear();
    /// Begins a group of quads that lie close together, such as the letters of one label.
    void BeginShape() { shapeOpen_ = false; }
    /// Adds a quad, corners in order around it, over those before. One outside the clip is dropped.
    void AddQuad(const DrawState& state, const std::array<Vertex, 4>& corners);
    /// Makes the indices and calls from what was added.
    void Finish();

    const std::vector<Vertex>& Vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& Indices() const { return indices_; }
    const std::vector<DrawCall>& Calls() const { return calls_; }

private:
    struct Shape {
        DrawState state;
        Rect bounds;
        std::uint32_t firstVertex = 0;
        std::uint32_t endVertex = 0;
    };
    using Batch = std::vector<const Shape*>;

    static Batch* FindBatchFor(const Shape& shape, std::vector<Batch>& batches);

    std::vector<Shape> shapes_;
    bool shapeOpen_ = false;
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<DrawCall> calls_;
};

} // namespace Engine
