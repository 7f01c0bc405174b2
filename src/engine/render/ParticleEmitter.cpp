/*
 * Emits and moves particles in the object's own space and draws each as one quad. A late update
 * first ages and moves the living ones, then adds as many as the emission clock says are due. Draw
 * works out size and colour from age and changes no state. Disabling stops emission and drops all
 * particles.
 */
#include "engine/render/ParticleEmitter.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

inline namespace Engine {

void ParticleEmitter::Play()
{
    emitting_ = true;
    // Negative time is the delay still to run; AdvanceEmission yields nothing before zero.
    time_ = -style.startDelay.count();
    emitted_ = 0;
}

void ParticleEmitter::OnEnable()
{
    if (style.autoPlay) {
        Play();
    }
}

void ParticleEmitter::OnDisable()
{
    Stop();
    Clear();
}

void ParticleEmitter::OnLateUpdate()
{
    const double seconds = Time::Delta().count();
    MoveParticles(seconds);
    // Births above the cap are dropped, not postponed, because AdvanceEmission has already counted
    // them.
    const int births = std::min(AdvanceEmission(seconds), kMaxParticles - ParticleCount());
    for (int i = 0; i < births; ++i) {
        particles_.push_back(NewParticle());
    }
}

void ParticleEmitter::MoveParticles(double seconds)
{
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity += style.gravity * seconds;
        particle.position += particle.velocity * seconds;
        particle.rotation += static_cast<float>(particle.spin * seconds);
    }
    // Removal at the full lifetime comes before Draw, so aged particles are drawn only with
    // progress below 1.
    std::erase_if(particles_,
                  [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

// Works out the total due since Play and returns its growth since the last call, so fractions
// carry over. At 10 a second without a burst, steps of 0.0625 s give totals 0, 1, 1, 2 and births
// 0, 1, 0, 1.
int ParticleEmitter::AdvanceEmission(double seconds)
{
    time_ += seconds;
    if (!emitting_ || time_ < 0) {
        return 0;
    }
    const double duration = style.duration.count();
    // A looping burst recurs with each full duration: at time 5 with duration 2, 1 + floor(2.5) =
    // 3 bursts are due.
    const double rounds = 1 + (style.loop ? std::floor(Ratio(time_, duration)) : 0);
    const double flowing = style.loop ? time_ : std::min(time_, duration);
    const double total = rounds * style.burst + std::floor(flowing * style.perSecond);
    // Cleared only after the total is taken, so the frame that passes the end still emits the rest
    // of the round.
    emitting_ = style.loop || time_ < duration;
    return ToInt(total - std::exchange(emitted_, total));
}

ParticleEmitter::Particle ParticleEmitter::NewParticle() const
{
    const auto varied = [this](double full) {
        return static_cast<float>(full * (1 - Random::Float(0, style.variation)));
    };
    const auto centered = [] { return Random::Float(-0.5, 0.5); };
    // A direction of 90 with a spread of 60 gives headings from 60 to 120 degrees.
    const double heading = Radians(style.direction + style.spread * centered());
    return {.position = style.area * Vec2(centered(), centered()),
            .velocity = Vec2(std::cos(heading), std::sin(heading)) * varied(style.speed),
            .size = varied(style.size),
            .rotation = style.spin == 0 ? 0 : Random::Float(0, 360),
            .spin = varied(style.spin),
            .lifetime = varied(style.lifetime.count())};
}

void ParticleEmitter::Draw(const Painter& painter)
{
    const TexturePtr& texture = style.sprite ? style.sprite->texture : Texture::White();
    const Rect uv = style.sprite ? style.sprite->Uv() : Rect(0, 0, 1, 1);
    const Vec2 picture = style.sprite ? style.sprite->Size() : Vec2(1, 1);
    // A picture of 200 by 100 gives (1, 0.5), so size sets the width and the proportions hold.
    const Vec2 shape(1, Ratio(picture.y, picture.x));
    for (const Particle& particle : particles_) {
        const float progress = Ratio(particle.age, particle.lifetime);
        const Color tint = Lerp(style.startColor, style.endColor, progress);
        // Dividing by the radians in one degree turns the angle into degrees, the unit that
        // rotation uses.
        const double heading = std::atan2(particle.velocity.y, particle.velocity.x) / Radians(1);
        const Affine pose = Affine::FromPose(
            particle.position, style.faceMotion ? static_cast<float>(heading) : particle.rotation,
            shape * particle.size * Lerp(1, style.endScale, progress));
        std::array<Corner, 4> corners = mesh;
        for (Corner& corner : corners) {
            corner = {pose * corner.position, uv.At(corner.uv), corner.color * tint};
        }
        painter.Quad(texture, corners);
    }
}

} // namespace Engine
