#pragma once

#include "engine/render/ParticleEmitter.h"
#include "engine/scene/Object.h"

/// Destroys its object once its particles are over.
class DeleteEffect : public Component {
public:
    static constexpr bool kCopyable = true;

    /// The object's own emitter, unless another is given.
    Ref<ParticleEmitter> ps;

private:
    void OnCreate() override
    {
        if (!ps) {
            ps = GetObject().Get<ParticleEmitter>();
        }
    }
    void OnUpdate() override
    {
        if (!ps || (!ps->IsEmitting() && ps->ParticleCount() == 0)) {
            GetObject().Destroy();
        }
    }
};
