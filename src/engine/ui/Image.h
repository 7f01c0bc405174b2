#pragma once

#include "engine/ui/TextStyle.h"
#include "engine/ui/Widget.h"

inline namespace Engine {

/// Where the shown part of a partly filled image begins. The round ones begin at the top.
enum class FillFrom : std::uint8_t { Left, Right, Bottom, Top, Clockwise, Counterclockwise };

/// Stretches a sprite over its rectangle, in nine slices if the sprite has a border.
class Image : public Widget {
public:
    static constexpr bool kCopyable = true;

    explicit Image(SpritePtr sprite = nullptr) : sprite_(std::move(sprite)) {}

    SpritePtr GetSprite() const override { return sprite_; }
    /// None shows nothing.
    void SetSprite(SpritePtr sprite) override { sprite_ = std::move(sprite); }
    /// Shows all of a texture.
    void SetTexture(TexturePtr texture) { sprite_ = Sprite::Whole(std::move(texture)); }

    float FillAmount() const { return fillAmount_; }
    /// Shows only this part, from 0 to 1. Not-a-number counts as 0.
    void SetFillAmount(double amount) { fillAmount_ = Clamp01(amount); }

    FillFrom fillFrom = FillFrom::Left;
    Gradient gradient;
    /// Centres the sprite in the rectangle in place of distorting it.
    bool keepsAspect = false;
    /// Shows this part of the sprite's texture, which repeats beyond 0 to 1. The picture must have
    /// a texture to itself.
    std::optional<Rect> uv;

protected:
    void Paint(const Painter& painter) override;
    void PaintIn(const Painter& painter, const Rect& area) const;

private:
    SpritePtr sprite_;
    float fillAmount_ = 1;
};

/// An image that fills a track: a bar for hit points or progress. Its colour is the bar's.
class Gauge : public Image {
public:
    static constexpr bool kCopyable = true;

    Gauge(SpritePtr bar, SpritePtr track) : Image(std::move(bar)), track_(std::move(track)) {}

private:
    void Paint(const Painter& painter) override;

    SpritePtr track_;
};

/// Turns its object steadily in real time: a loading wheel, the rays behind a prize.
class Spin : public Component {
public:
    static constexpr bool kCopyable = true;

    /// Positive is counter-clockwise.
    explicit Spin(double degreesPerSecond) : degreesPerSecond_(degreesPerSecond) {}

private:
    void OnUpdate() override;

    double degreesPerSecond_;
};

} // namespace Engine
