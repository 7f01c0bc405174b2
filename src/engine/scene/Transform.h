#pragma once

#include "engine/core/Math.h"

inline namespace Engine {

/// Where a rectangle lies within its parent's. Anchors and pivot are fractions of a rectangle,
/// {0, 0} being its lower left.
struct Anchoring {
    /// The part of the parent that the rectangle follows: a point, or a span that stretches it.
    Vec2 anchorMin{0.5, 0.5};
    Vec2 anchorMax{0.5, 0.5};
    /// The rectangle's own origin, about which it turns and scales.
    Vec2 pivot{0.5, 0.5};
    /// From the anchors to the pivot.
    Vec2 offset;
    /// The size beyond the anchors' span; with point anchors, simply the size.
    Vec2 size;

    bool operator==(const Anchoring&) const = default;
};

/// An object's place: position, rotation and scale within its parent, and for widgets an anchored
/// rectangle. Giving a size, a pivot or anchors makes it anchored; until then it is a plain point.
class Transform {
public:
    /// From the parent's origin.
    Vec2 Position() const { return AnchorPoint() + anchoring_.offset; }
    void SetPosition(Vec2 position) { anchoring_.offset = position - AnchorPoint(); }
    void SetX(double x) { SetPosition({x, Position().y}); }
    void SetY(double y) { SetPosition({Position().x, y}); }
    void MoveBy(Vec2 offset) { anchoring_.offset += offset; }

    /// Degrees, counter-clockwise.
    float Rotation() const { return rotation_; }
    void SetRotation(double degrees) { rotation_ = static_cast<float>(degrees); }

    /// A negative x mirrors.
    Vec2 Scale() const { return scale_; }
    void SetScale(Vec2 scale) { scale_ = scale; }
    void SetScale(double scale) { scale_ = {scale, scale}; }

    Vec2 WorldPosition() const { return ParentToWorld() * Position(); }
    void SetWorldPosition(Vec2 position) { SetPosition(ParentToWorld().Inverse() * position); }
    /// The product of this scale and those above it.
    Vec2 WorldScale() const;

    Affine LocalToParent() const { return Affine::FromPose(Position(), rotation_, scale_); }
    Affine LocalToWorld() const { return ParentToWorld() * LocalToParent(); }

    bool IsAnchored() const { return anchored_; }
    const Anchoring& GetAnchoring() const { return anchoring_; }
    void SetAnchoring(const Anchoring& anchoring);

    /// From the anchors. For a plain point this is Position.
    Vec2 AnchoredPosition() const { return anchoring_.offset; }
    void SetAnchoredPosition(Vec2 offset) { anchoring_.offset = offset; }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 pivot);

    /// The rectangle's real size, stretching included.
    Vec2 Size() const { return Span() + anchoring_.size; }
    void SetSize(Vec2 size);
    void SetWidth(double width) { SetSize({width, Size().y}); }
    void SetHeight(double height) { SetSize({Size().x, height}); }
    /// The rectangle around the object's own origin.
    Rect LocalRect() const;

protected:
    enum class Pose { KeepLocal, KeepWorld };

    void Attach(const Transform* parent, Pose pose);

private:
    Affine ParentToWorld() const { return above_ ? above_->LocalToWorld() : Affine{}; }
    Vec2 AnchorPoint() const;
    Vec2 Span() const;

    const Transform* above_ = nullptr;
    Anchoring anchoring_;
    Vec2 scale_{1, 1};
    float rotation_ = 0;
    bool anchored_ = false;
};

} // namespace Engine
