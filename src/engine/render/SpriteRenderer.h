#pragma once

#include "engine/render/Drawable.h"

inline namespace Engine {

/// Shows a sprite at its size in world units, with its pivot on the object.
class SpriteRenderer : public Drawable {
public:
    static constexpr bool kCopyable = true;

    explicit SpriteRenderer(SpritePtr sprite = nullptr) : sprite_(std::move(sprite)) {}
    /// Shows the picture of a resource path.
    explicit SpriteRenderer(std::string_view path);

    SpritePtr GetSprite() const override { return sprite_; }
    /// None shows nothing.
    void SetSprite(SpritePtr sprite) override { sprite_ = std::move(sprite); }

    /// What the sprite covers in its object's space.
    Rect Bounds() const { return sprite_ ? sprite_->Bounds() : Rect(); }

    void Draw(const Painter& painter) override;

    /// Mirrors the picture about its pivot, but not the object's children.
    bool flipX = false;
    bool flipY = false;

private:
    SpritePtr sprite_;
};

} // namespace Engine
