#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

inline namespace Engine {

/// Moves its object through the world at every physics step. It has unit mass and hits nothing.
class Body : public Component {
public:
    static constexpr bool kCopyable = true;

    /// World units a second.
    Vec2 velocity;
    /// Acts at every step until it is changed.
    Vec2 force;

private:
    void OnFixedUpdate() override;
};

} // namespace Engine
