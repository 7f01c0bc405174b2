#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

inline namespace Engine {

/// A box or circle in its object's space, by which a point of the world can pick the object.
class HitArea : public Component {
public:
    static constexpr bool kCopyable = true;

    struct Circle {
        double radius = 0;
        Vec2 center;
    };

    explicit HitArea(Rect box) : box_(box) {}
    explicit HitArea(Circle circle) : circle_(circle) {}

    /// The object of the live area that holds a world point, the last in the tree if several do.
    static Ref<Object> Pick(Vec2 worldPoint);

    bool Contains(Vec2 worldPoint) const;

private:
    Rect box_;
    std::optional<Circle> circle_;
};

} // namespace Engine
