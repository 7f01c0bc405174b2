#include "engine/physics/Body.h"

#include "engine/core/Time.h"
#include "engine/scene/Object.h"

inline namespace Engine {

void Body::OnFixedUpdate()
{
    const double seconds = Time::kFixedStep.count();
    velocity += force * seconds;
    // A resting body leaves its object exactly where others put it.
    if (velocity != Vec2()) {
        GetObject().SetWorldPosition(GetObject().WorldPosition() + velocity * seconds);
    }
}

} // namespace Engine
