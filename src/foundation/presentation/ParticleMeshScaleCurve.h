#pragma once

#include "engine/render/ParticleEmitter.h"
#include "engine/tween/Curve.h"

/// Stretches the particles of the emitter on its object along two curves, whose time runs from 0
/// to 1 over the first particle's life.
class ParticleMeshScaleCurve : public Component {
public:
    Curve scaleX{{{0, 1}, {1, 1}}};
    Curve scaleY{{{0, 1}, {1, 1}}};

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;

    Ref<ParticleEmitter> particleSystem;
    decltype(ParticleEmitter::mesh) originalVertices;
    Vec2 preScale{1, 1};
    Seconds startTime{};
};
