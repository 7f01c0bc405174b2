/*
 * Rebuilds the emitter's mesh from the corners saved at start whenever the curves give a new
 * scale, so that scales do not pile up from frame to frame.
 */
#include "foundation/presentation/ParticleMeshScaleCurve.h"

#include "engine/core/Time.h"
#include "engine/scene/Object.h"

void ParticleMeshScaleCurve::OnCreate()
{
    particleSystem = GetObject().Get<ParticleEmitter>();
}

void ParticleMeshScaleCurve::OnEnable()
{
    startTime = Time::Now() + particleSystem->style.startDelay;
}

void ParticleMeshScaleCurve::OnStart()
{
    originalVertices = particleSystem->mesh;
}

void ParticleMeshScaleCurve::OnUpdate()
{
    const float t =
        Ratio((Time::Now() - startTime).count(), particleSystem->style.lifetime.count());
    const Vec2 scale{scaleX.At(t), scaleY.At(t)};
    // The exchange stores the new scale while comparing the old one.
    if (std::exchange(preScale, scale) == scale) {
        return;
    }
    particleSystem->mesh = originalVertices;
    for (Corner& corner : particleSystem->mesh) {
        corner.position = corner.position * scale;
    }
}
