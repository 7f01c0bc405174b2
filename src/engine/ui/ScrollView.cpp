/*
 * Moves the content by drags, wheel steps and its own momentum, with the content's anchored
 * position as the one record of the distance. OnDrag slides the content at once and sums the
 * travel; OnLateUpdate turns that sum into a velocity while the drag lasts, and Coast spends the
 * velocity afterwards. Forward and Along let both axes share the same arithmetic.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Time.h"
#include "engine/scene/Object.h"

#include <algorithm>
#include <cmath>

inline namespace Engine {

namespace {

/// Rates of decay, each second.
constexpr float kFriction = 2.5F;
constexpr float kSpring = 14;
constexpr float kVelocitySmoothing = 15;
/// How much of the pointer's travel the content follows beyond its ends.
constexpr float kStretch = 0.35F;
constexpr float kRestingSpeed = 4;
constexpr float kRestingOvershoot = 0.5F;
constexpr float kWheelStep = 90;

} // namespace

ScrollView::ScrollView(Ref<Object> content, Axis axis, Ref<Object> thumb)
    : content_(std::move(content)), thumb_(std::move(thumb)), axis_(axis)
{
}

float ScrollView::Distance() const
{
    return Along(content_->AnchoredPosition());
}

float ScrollView::Range() const
{
    const Vec2 hidden = content_->Size() - GetObject().Size();
    return std::max(0.0F, axis_ == Axis::Vertical ? hidden.y : hidden.x);
}

void ScrollView::ScrollTo(double distance)
{
    velocity = {};
    Slide(static_cast<float>(std::clamp<double>(distance, 0, Range())) - Distance());
}

void ScrollView::OnDisable()
{
    dragging_ = false;
    velocity = {};
}

void ScrollView::OnLateUpdate()
{
    const auto seconds = static_cast<float>(Time::RealDelta().count());
    if (dragging_) {
        const Vec2 pace = Forward() * Ratio(std::exchange(draggedThisFrame_, 0), seconds);
        // Smoothing by an exponential does not depend on the frame rate: after 1/60 s about 78% of
        // the old velocity is left. While the pointer is held still the velocity fades, so a
        // release after a pause does not fling the content.
        velocity = Lerp(pace, velocity, std::exp(-kVelocitySmoothing * seconds));
    } else {
        Coast(seconds);
    }
    PlaceThumb();
}

void ScrollView::OnDrag(const PointerEvent& event)
{
    const Affine toLocal = LocalToScreen(GetObject()).Inverse();
    const float travel = Along(toLocal.Direction(event.position - event.previous));
    dragging_ = true;
    draggedThisFrame_ += travel;
    const float before = Overshoot();
    Slide(travel);
    // Gives back 65% of the overshoot just gained. At distance 295 of 300, a travel of 20 leads to
    // 315, then back by 9.75 to 305.25.
    Slide((before - Overshoot()) * (1 - kStretch));
}

void ScrollView::OnDragEnd(const PointerEvent&)
{
    dragging_ = false;
    draggedThisFrame_ = 0;
    dragEnded.Raise();
}

void ScrollView::OnWheel(float notches)
{
    // A sideways view turns pages, which its owner keeps count of.
    if (axis_ == Axis::Vertical) {
        ScrollTo(Distance() - notches * kWheelStep);
    }
}

float ScrollView::Overshoot() const
{
    // Negative before the start, positive past the end, zero between them.
    return Distance() - std::clamp(Distance(), 0.0F, Range());
}

void ScrollView::Slide(float distance)
{
    content_->MoveBy(Forward() * distance);
}

void ScrollView::Coast(float seconds)
{
    const float overshoot = Overshoot();
    const float kept = std::exp(-(overshoot == 0 ? kFriction : 2 * kSpring) * seconds);
    velocity = velocity.Length() > kRestingSpeed ? velocity * kept : Vec2();
    const bool nearlyBack = std::abs(overshoot) < kRestingOvershoot;
    // The decay alone would never quite arrive, so the last half unit is taken in one step.
    const float pull = nearlyBack ? 1 : 1 - std::exp(-kSpring * seconds);
    Slide(Along(velocity) * seconds - overshoot * pull);
}

void ScrollView::PlaceThumb()
{
    if (!thumb_) {
        return;
    }
    thumb_->SetActive(Range() > 0);
    const float length = std::abs(Along(content_->Size()));
    const float from = Clamp01(Ratio(Distance(), length));
    // With 900 of content in a view of 600, at distance 150, the thumb runs from 1/6 to 5/6.
    const float to = Clamp01(1 - Ratio(Range() - Distance(), length));
    if (axis_ == Axis::Vertical) {
        thumb_->SetAnchors({1, 1 - to}, {1, 1 - from});
    } else {
        thumb_->SetAnchors({from, 0}, {to, 0});
    }
}

} // namespace Engine
