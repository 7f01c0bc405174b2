#pragma once

#include "engine/core/Math.h"
#include "engine/render/Sorting.h"
#include "engine/scene/Component.h"

inline namespace Engine {

/// What an object hands down to everything that is drawn on it and below it.
struct DrawContext {
    Affine toWorld;
    Affine worldToScreen;
    float alpha = 1;
    /// In screen points.
    Rect clip;
    /// The nearest sorting group.
    std::optional<SortKey> group;
    /// Where the object comes in the tree.
    int treeIndex = 0;

    Affine ToScreen() const { return worldToScreen * toWorld; }
};

/// A component that, while enabled, changes how its object and everything below it is drawn.
class DrawModifier : public Component {
public:
    virtual void Apply(DrawContext& context) const = 0;
};

/// Sorts everything below it as one piece, such as a canvas or a fighter. A group within another
/// leaves the outer one and takes its own place in the order.
class SortingGroup : public DrawModifier {
public:
    static constexpr bool kCopyable = true;

    explicit SortingGroup(int order = 0) : order(order) {}
    explicit SortingGroup(SortingLayer layer, int order = 0) : layer(layer), order(order) {}

    void Apply(DrawContext& context) const override;

    /// Without one it is in the layer of the group above it.
    std::optional<SortingLayer> layer;
    int order = 0;
};

/// Fades everything below it, sprites and widgets alike.
class AlphaGroup : public DrawModifier {
public:
    static constexpr bool kCopyable = true;

    explicit AlphaGroup(double alpha = 1) : alpha(static_cast<float>(alpha)) {}

    void Apply(DrawContext& context) const override;

    float alpha;
};

/// Cuts everything below it to its object's rectangle; when turned, to the upright box around that.
class RectMask : public DrawModifier {
public:
    static constexpr bool kCopyable = true;

    void Apply(DrawContext& context) const override;
};

} // namespace Engine
