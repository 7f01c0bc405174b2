#pragma once

#include "engine/ui/Layouts.h"
#include "engine/ui/PointerTarget.h"

inline namespace Engine {

/// Slides a content object, pinned to its top or left edge, under its own rectangle. The content
/// coasts after a drag and springs back from beyond its ends. Its size is the caller's to set.
class ScrollView : public PointerTarget {
public:
    static constexpr bool kCopyable = true;

    /// The thumb, if any, is anchored along the view to show which part is in sight.
    ScrollView(Ref<Object> content, Axis axis, Ref<Object> thumb = {});

    Object& Content() const { return *content_; }
    /// How far the content has slid from its start, in its own units.
    float Distance() const;
    /// The distance at which the content's end is in sight.
    float Range() const;
    /// Jumps there, or as near as the range allows.
    void ScrollTo(double distance);

    bool TakesDrags() const override { return true; }

    /// Of the content, in units a second.
    Vec2 velocity;
    Event<> dragEnded;

private:
    void OnDisable() override;
    void OnLateUpdate() override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;
    void OnWheel(float notches) override;

    /// The way that the content moves as the distance grows.
    Vec2 Forward() const { return axis_ == Axis::Vertical ? Vec2(0, 1) : Vec2(-1, 0); }
    float Along(Vec2 offset) const { return offset.x * Forward().x + offset.y * Forward().y; }
    float Overshoot() const;
    void Slide(float distance);
    void Coast(float seconds);
    void PlaceThumb();

    Ref<Object> content_;
    Ref<Object> thumb_;
    Axis axis_;
    bool dragging_ = false;
    float draggedThisFrame_ = 0;
};

} // namespace Engine
