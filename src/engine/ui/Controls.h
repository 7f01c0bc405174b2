#pragma once

#include "engine/ui/PointerTarget.h"

inline namespace Engine {

class Image;

/// Something that the player operates. The widgets on and below its object show when it is
/// pressed, and when it is not interactable or its component is disabled: either way a tap on it
/// does nothing.
class Control : public PointerTarget {
public:
    bool IsInteractable() const { return interactable_; }
    void SetInteractable(bool interactable);
    bool IsTappable() const override { return interactable_; }

    /// Off for a control whose owner gives it a look of its own for being unavailable.
    bool greysOut = true;

protected:
    /// One switched off before it was ever shown hears of neither, and comes up looking so.
    void OnCreate() override { ShowFeedback(); }
    void OnEnable() override { ShowFeedback(); }
    void OnDisable() override;
    void OnPress(const PointerEvent& event) override;
    void OnRelease(const PointerEvent& event) override;
    void OnClick() final;

    /// It was pressed and released, being interactable at both moments.
    virtual void Activate() {}

private:
    void ShowFeedback();

    bool interactable_ = true;
    bool held_ = false;
    bool armed_ = false;
};

/// Raises `clicked` when a press on it is released on it.
class Button : public Control {
public:
    static constexpr bool kCopyable = true;

    Event<> clicked;

private:
    void Activate() override { clicked.Raise(); }
};

/// A switch that shows its mark while it is on.
class Toggle : public Control {
public:
    static constexpr bool kCopyable = true;

    explicit Toggle(Ref<Object> mark = {}) : mark_(std::move(mark)) {}

    bool IsOn() const { return on_; }
    /// Raises `changed` if that is a change.
    void SetOn(bool on);
    void SetOnSilently(bool on);

    Event<bool> changed;

private:
    void Activate() override { SetOn(!on_); }

    Ref<Object> mark_;
    bool on_ = false;
};

/// A value in a range, set by pressing or dragging along the object's width.
class Slider : public Control {
public:
    static constexpr bool kCopyable = true;

    /// The bar is filled to the value, and the knob is anchored there.
    explicit Slider(Ref<Image> bar = {}, Ref<Object> knob = {});

    float Value() const { return value_; }
    /// Keeps it in the range, and raises `changed` if that is a change.
    void SetValue(double value);
    /// From 0 to 1 at first. With a step, values are the minimum plus its multiples.
    void SetRange(double min, double max, double step = 0);

    bool TakesDrags() const override { return IsInteractable(); }

    Event<float> changed;

private:
    void OnPress(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    Ref<Image> bar_;
    Ref<Object> knob_;
    double min_ = 0;
    double max_ = 1;
    double step_ = 0;
    float value_ = 0;
};

/// Switches off every control on an object and below it, hidden ones too.
void SwitchOffControls(const Object& root);

} // namespace Engine
