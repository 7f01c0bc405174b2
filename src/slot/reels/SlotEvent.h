#pragma once

#include "engine/tween/Tween.h"

namespace Kavrel {

/// Something that the machine does to its end before it does anything else.
class SlotEvent {
public:
    explicit SlotEvent(std::function<void(SlotEvent&)> onActivate = {})
        : onActivate(std::move(onActivate))
    {
    }
    virtual ~SlotEvent() = default;

    virtual void Activate()
    {
        if (onActivate) {
            onActivate(*this);
        }
    }
    virtual void Deactivate()
    {
        isDeactivated = true;
        if (onDeactivate) {
            onDeactivate();
        }
    }
    virtual void Tick() {}

    bool isDeactivated = false;
    std::function<void(SlotEvent&)> onActivate;
    std::function<void()> onDeactivate;
};

/// An event that holds a tween back until its turn, and lasts as long as the tween.
class EventTweenSequence : public SlotEvent {
public:
    explicit EventTweenSequence(const Tween& sequence) : sequence(sequence.Pause()) {}

    void Activate() override
    {
        SlotEvent::Activate();
        sequence.Resume();
    }
    void Tick() override
    {
        if (!sequence.IsActive()) {
            Deactivate();
        }
    }

private:
    Tween sequence;
};

} // namespace Kavrel
