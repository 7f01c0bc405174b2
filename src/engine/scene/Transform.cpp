/*
 * Works out position, size and scale from a transform's own values and the chain of parents above
 * it, afresh on each call, so a change higher up needs no notification.
 */
#include "engine/scene/Transform.h"

#include <cmath>

inline namespace Engine {

Vec2 Transform::WorldScale() const
{
    return above_ ? above_->WorldScale() * scale_ : scale_;
}

void Transform::SetAnchoring(const Anchoring& anchoring)
{
    anchoring_ = anchoring;
    anchored_ = true;
}

void Transform::SetAnchors(Vec2 min, Vec2 max)
{
    anchoring_.anchorMin = min;
    anchoring_.anchorMax = max;
    anchored_ = true;
}

void Transform::SetPivot(Vec2 pivot)
{
    anchoring_.pivot = pivot;
    anchored_ = true;
}

void Transform::SetSize(Vec2 size)
{
    anchored_ = true;
    // Stores only what the anchors do not already span: a width of 100 where they span 80 is kept
    // as 20.
    anchoring_.size = size - Span();
}

Rect Transform::LocalRect() const
{
    const Vec2 size = Size();
    // Puts the pivot at the origin: a width of 100 with pivot 0.25 reaches from -25 to 75.
    return {-size * anchoring_.pivot, size};
}

void Transform::Attach(const Transform* parent, Pose pose)
{
    if (pose == Pose::KeepLocal) {
        above_ = parent;
        return;
    }
    // All three depend on the old parent, so they are read before it is replaced.
    const Affine world = LocalToWorld();
    const Vec2 worldScale = WorldScale();
    const Vec2 size = Size();
    above_ = parent;
    // Under a parent of no size every pose looks alike, so the local one is as good as any.
    if (ParentToWorld().Determinant() == 0) {
        return;
    }
    const Affine local = ParentToWorld().Inverse() * world;
    const Vec2 parentScale = parent->WorldScale();
    scale_ = {Ratio(worldScale.x, parentScale.x), Ratio(worldScale.y, parentScale.y)};
    // Without an x scale the axis has no direction, so the rotation stays. Dividing by the signed
    // scale undoes a mirroring before the angle is read.
    if (scale_.x != 0) {
        const Vec2 heading = local.xAxis / scale_.x;
        SetRotation(std::atan2(heading.y, heading.x) / Radians(1));
    }
    // SetSize would turn a plain point into an anchored rectangle.
    if (anchored_) {
        SetSize(size);
    }
    SetPosition(local.origin);
}

Vec2 Transform::AnchorPoint() const
{
    if (!anchored_ || !above_) {
        return {};
    }
    const Vec2 span = anchoring_.anchorMax - anchoring_.anchorMin;
    return above_->LocalRect().At(anchoring_.anchorMin + span * anchoring_.pivot);
}

Vec2 Transform::Span() const
{
    const Vec2 span = anchoring_.anchorMax - anchoring_.anchorMin;
    return above_ && span != Vec2{} ? above_->Size() * span : Vec2{};
}

} // namespace Engine
