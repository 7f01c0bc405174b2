#include "engine/physics/HitArea.h"

#include "engine/scene/Object.h"

inline namespace Engine {

Ref<Object> HitArea::Pick(Vec2 worldPoint)
{
    Ref<Object> picked;
    for (const Ref<HitArea>& area : FindAllOfType<HitArea>()) {
        if (area->IsLive() && area->Contains(worldPoint)) {
            picked = area->GetObject();
        }
    }
    return picked;
}

bool HitArea::Contains(Vec2 worldPoint) const
{
    const Affine toWorld = GetObject().LocalToWorld();
    if (toWorld.Determinant() == 0) {
        return false;
    }
    const Vec2 point = toWorld.Inverse() * worldPoint;
    return circle_ ? (point - circle_->center).Length() <= circle_->radius : box_.Contains(point);
}

} // namespace Engine
