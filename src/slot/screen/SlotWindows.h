#pragma once

#include "engine/scene/Object.h"
#include "engine/ui/Controls.h"

#include <vector>

/// The windows of the slot: every pop-up below its object. The one opened last stands in front of
/// the others, and while any is open every control outside the front one is switched off, so that
/// nothing behind a window looks as if it took a tap. Closing it gives them back as they were.
class SlotWindows : public Component {
public:
    /// The frontmost last.
    const std::vector<Ref<Object>>& Open() const { return open_; }

private:
    friend class SlotWindow;

    void OnCreate() override;
    void Opened(Object& window);
    void Closed(const Object& window);
    void SwitchOffBehind();
    void SwitchOffOutside(const Object& at, const Object& front);

    std::vector<Ref<Object>> open_;
    std::vector<Ref<Control>> switchedOff_;
};

/// Tells the windows when its pop-up opens and closes.
class SlotWindow : public Component {
public:
    explicit SlotWindow(Ref<SlotWindows> windows) : windows_(std::move(windows)) {}

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<SlotWindows> windows_;
};
