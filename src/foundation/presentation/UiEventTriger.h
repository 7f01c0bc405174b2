#pragma once

#include "engine/core/Services.h"
#include "engine/scene/Object.h"
#include "engine/ui/Input.h"
#include "engine/ui/PointerTarget.h"

/// Passes on what the pointer does on its object. As with a finger, the pointer is over the object
/// only while it is down.
class UiEventTriger : public PointerTarget {
public:
    static constexpr bool kCopyable = true;

    bool IsTappable() const override { return onClick.HasListeners() || onDown.HasListeners(); }

    Event<> onClick;
    Event<> onDown;
    Event<> onEnter;
    Event<> onUp;
    Event<> onExit;

private:
    void OnClick() override { onClick.Raise(); }
    void OnPress(const PointerEvent&) override
    {
        SetOver(true);
        onDown.Raise();
    }
    void OnRelease(const PointerEvent&) override { onUp.Raise(); }
    void OnUpdate() override
    {
        const Input& input = Service<Input>();
        const Ref<Object> hit = input.IsTouching() ? HitTest(input.PointerPosition()) : nullptr;
        SetOver(hit && hit->GetAbove<UiEventTriger>().Get() == this);
    }

    void SetOver(bool over)
    {
        if (std::exchange(isOver, over) != over) {
            (over ? onEnter : onExit).Raise();
        }
    }

    bool isOver = false;
};
