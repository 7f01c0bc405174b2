/*
 * Turns presses, releases and clicks into actions, and keeps the widgets' look in step with the
 * state behind them. A press, a release or a change of availability ends in ShowFeedback, which
 * hands one feedback to Spread for the object and what lies below it. Toggle and Slider store a
 * new value before they raise `changed`, so a listener that reads it back gets the new one.
 */
#include "engine/ui/Controls.h"

#include "engine/scene/Object.h"
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

inline namespace Engine {

namespace {

void Spread(const Object& object, Feedback feedback)
{
    for (const auto& component : object.ComponentSpan()) {
        auto* widget = dynamic_cast<Widget*>(component.get());
        if (widget && !dynamic_cast<Veil*>(widget)) {
            const bool keepsColour = feedback == Feedback::Disabled && widget->hasOwnDisabledColour;
            widget->feedback = keepsColour ? Feedback::None : feedback;
        }
    }
    // A child with a control of its own is left out with all below it, as that control spreads its
    // own feedback.
    for (const auto& child : object.ChildSpan()) {
        if (!child->Get<Control>()) {
            Spread(*child, feedback);
        }
    }
}

} // namespace

void Control::SetInteractable(bool interactable)
{
    if (std::exchange(interactable_, interactable) != interactable) {
        ShowFeedback();
    }
}

void Control::OnDisable()
{
    // Forgets a press under way, so that a click after the control is enabled again needs a new
    // press.
    held_ = armed_ = false;
    ShowFeedback();
}

void Control::OnPress(const PointerEvent&)
{
    held_ = armed_ = interactable_;
    ShowFeedback();
}

void Control::OnRelease(const PointerEvent&)
{
    // `armed_` stays set, because OnClick still has to know that the press counted.
    held_ = false;
    ShowFeedback();
}

void Control::OnClick()
{
    if (armed_ && interactable_) {
        Activate();
    }
}

void Control::ShowFeedback()
{
    // It takes the dead look also when its object is hidden: a component switched off meanwhile
    // hears nothing when the object is shown again, and must come back looking switched off.
    if (interactable_ && IsLive()) {
        Spread(GetObject(), held_ ? Feedback::Pressed : Feedback::None);
    } else {
        Spread(GetObject(), greysOut ? Feedback::Disabled : Feedback::None);
    }
}

void SwitchOffControls(const Object& root)
{
    for (const auto& component : root.ComponentSpan()) {
        if (auto* control = dynamic_cast<Control*>(component.get())) {
            control->SetEnabled(false);
        }
    }
    for (const auto& child : root.ChildSpan()) {
        SwitchOffControls(*child);
    }
}

void Toggle::SetOn(bool on)
{
    if (on != on_) {
        SetOnSilently(on);
        changed.Raise(on);
    }
}

void Toggle::SetOnSilently(bool on)
{
    on_ = on;
    if (mark_) {
        mark_->SetActive(on);
    }
}

Slider::Slider(Ref<Image> bar, Ref<Object> knob) : bar_(std::move(bar)), knob_(std::move(knob))
{
    SetValue(0);
}

void Slider::SetValue(double value)
{
    // With a minimum of 0 and a step of 0.25, 0.4 is 1.6 steps, which rounds to 2 and gives 0.5.
    if (step_ > 0) {
        value = min_ + std::round((value - min_) / step_) * step_;
    }
    // Not-a-number fails the comparison and so becomes the minimum.
    value = value > min_ ? std::min(value, max_) : min_;

    const float part = Ratio(value - min_, max_ - min_);
    if (bar_) {
        bar_->SetFillAmount(part);
    }
    if (knob_) {
        knob_->SetAnchors({part, 0.5}, {part, 0.5});
    }
    // The bar and knob are already moved by now, even for an equal value: after SetRange the same
    // value may stand elsewhere.
    const float before = std::exchange(value_, static_cast<float>(value));
    if (value_ != before) {
        changed.Raise(value_);
    }
}

void Slider::SetRange(double min, double max, double step)
{
    min_ = min;
    max_ = std::max(min, max);
    step_ = step;
    SetValue(value_);
}

void Slider::OnPress(const PointerEvent& event)
{
    Control::OnPress(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event)
{
    if (IsInteractable()) {
        const Rect track = GetObject().LocalRect();
        // Going back to local space lets a scaled or turned slider follow the finger along its own
        // width.
        const Vec2 point = LocalToScreen(GetObject()).Inverse() * event.position;
        SetValue(Lerp(min_, max_, Ratio(point.x - track.x, track.width)));
    }
}

} // namespace Engine
