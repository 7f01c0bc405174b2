#pragma once

#include "engine/render/Painter.h"
#include "engine/render/Sorting.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

inline namespace Engine {

/// The base of everything that is seen: sprites, widgets, particles. It is drawn while it is
/// enabled and its object is shown.
class Drawable : public Component {
public:
    /// Adds its shapes, described in its object's space. Changes nothing in the scene.
    virtual void Draw(const Painter& painter) = 0;
    /// The picture that it shows, if it is of a kind that has one.
    virtual SpritePtr GetSprite() const { return nullptr; }
    /// Shows another picture. Drawables without one ignore it.
    virtual void SetSprite(SpritePtr /*sprite*/) {}

    Color color;
    Blend blend = Blend::Normal;
    Look look = Look::Normal;
    /// Higher is in front: among the members of its sorting group, or without one within its layer.
    int order = 0;
    /// Giving a layer takes it out of the sorting group above it.
    std::optional<SortingLayer> layer;
};

} // namespace Engine
