#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/Object.h"

/// Carries a point between the course's camera and the interface's.
namespace ExchangeCamera {

/// The world point that, through `viewer`'s camera, lies where `object` is seen through its own.
inline Vec2 Exchange(const Object& object, const Object& viewer)
{
    const Vec2 screenPoint = Camera::ViewOf(object).WorldToScreen(object.WorldPosition());
    return Camera::ViewOf(viewer).ScreenToWorld(screenPoint);
}

} // namespace ExchangeCamera
