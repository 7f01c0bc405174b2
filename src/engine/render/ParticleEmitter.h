#pragma once

#include "engine/render/Drawable.h"

inline namespace Engine {

/// How an emitter's particles are born and how they change. Lengths are in its object's space.
struct ParticleStyle {
    /// None gives plain squares.
    SpritePtr sprite;

    Seconds startDelay{};
    /// How long one round of emission lasts.
    Seconds duration = 1s;
    bool loop = false;
    /// Whether it plays anew whenever it is shown.
    bool autoPlay = true;
    /// How many are born at the start of a round.
    int burst = 0;
    float perSecond = 0;

    /// The box around the object in which they are born.
    Vec2 area;
    /// Degrees counter-clockwise from the right, and the width of the fan around that.
    float direction = 90;
    float spread = 360;
    float speed = 0;
    Vec2 gravity;
    Seconds lifetime = 1s;
    /// A particle's width at its birth; its height follows the sprite's shape.
    float size = 1;
    /// Degrees a second.
    float spin = 0;
    /// Each particle's lifetime, speed, size and spin fall short by up to this share.
    float variation = 0.4F;
    /// Turns each particle so that its right side points where it flies: streaks, arrows.
    bool faceMotion = false;

    float endScale = 1;
    Color startColor;
    Color endColor = Color::White().WithAlpha(0);
};

/// Sparks, petals, smoke: many short-lived copies of one sprite that move with the object.
class ParticleEmitter : public Drawable {
public:
    static constexpr bool kCopyable = true;
    static constexpr int kMaxParticles = 1000;

    explicit ParticleEmitter(ParticleStyle style = {}) : style(std::move(style)) {}

    /// Begins to emit from the start of the delay. Living particles go on.
    void Play();
    /// Emits no more, and lets the living particles finish.
    void Stop() { emitting_ = false; }
    void Clear() { particles_.clear(); }
    bool IsEmitting() const { return emitting_; }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }

    void SetSprite(SpritePtr sprite) override { style.sprite = std::move(sprite); }
    void Draw(const Painter& painter) override;

    ParticleStyle style;
    /// One particle's outline at size 1, with texture coordinates as fractions of the sprite.
    std::array<Corner, 4> mesh{{{{-0.5, -0.5}, {0, 0}},
                                {{0.5, -0.5}, {1, 0}},
                                {{0.5, 0.5}, {1, 1}},
                                {{-0.5, 0.5}, {0, 1}}}};

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float size = 0;
        float rotation = 0;
        float spin = 0;
        double lifetime = 0;
        double age = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    void MoveParticles(double seconds);
    /// How many are to be born in the next `seconds`.
    int AdvanceEmission(double seconds);
    Particle NewParticle() const;

    std::vector<Particle> particles_;
    bool emitting_ = false;
    /// Seconds since the delay ended.
    double time_ = 0;
    double emitted_ = 0;
};

} // namespace Engine
