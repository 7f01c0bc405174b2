#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <vector>

inline namespace Engine {

struct DrawItem;

/// Where the pointer is, in screen pixels.
struct PointerEvent {
    Vec2 position;
    /// Where it was at the previous step of a drag.
    Vec2 previous;
};

/// A component that hears of the pointer when a tap lands on a blocking widget of its object.
class PointerTarget : public Component {
public:
    /// Whether a tap would do anything now.
    virtual bool IsTappable() const { return false; }
    /// Whether it wants the drags and wheel turns that begin on its object or below it. A drag
    /// that goes to an object further up ends the press without a click.
    virtual bool TakesDrags() const { return false; }

    virtual void OnPress(const PointerEvent&) {}
    /// After every press, wherever the pointer is by then.
    virtual void OnRelease(const PointerEvent&) {}
    /// After a release on the object that was pressed.
    virtual void OnClick() {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnDragEnd(const PointerEvent&) {}
    virtual void OnWheel(float /*notches*/) {}
};

/// Passes on presses, releases and drags as events; it may share its object with a button.
class PointerArea : public PointerTarget {
public:
    static constexpr bool kCopyable = true;

    bool IsTappable() const override { return pressed.HasListeners() || released.HasListeners(); }
    bool TakesDrags() const override { return dragged.HasListeners(); }

    Event<> pressed;
    Event<> released;
    Event<const PointerEvent&> dragged;

private:
    void OnPress(const PointerEvent&) override { pressed.Raise(); }
    void OnRelease(const PointerEvent&) override { released.Raise(); }
    void OnDrag(const PointerEvent& event) override { dragged.Raise(event); }
};

/// The object of the frontmost blocking widget at a screen point; empty when there is none.
Ref<Object> HitTest(Vec2 screenPoint);
/// The same among what was drawn, as `Renderer::Collect` gives it: many points, one collection.
Ref<Object> HitTest(Vec2 screenPoint, const std::vector<DrawItem>& drawn);

/// The map from an object's own space to screen pixels.
Affine LocalToScreen(const Object& object);

} // namespace Engine
