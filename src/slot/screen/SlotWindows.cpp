/*
 * Keeps the open pop-ups in a stack and decides which controls are enabled. OnCreate gives each
 * pop-up a SlotWindow, whose OnEnable and OnDisable call Opened and Closed. Both update the stack
 * and then work out the switched-off controls afresh.
 */
#include "slot/screen/SlotWindows.h"

#include "engine/ui/Widget.h"

#include <algorithm>

namespace {

void FindWindows(Object& at, std::vector<Ref<Object>>& windows)
{
    // A Veil marks a pop-up. The search goes on below it, so pop-ups inside others are found as
    // well.
    if (at.Get<Veil>()) {
        windows.emplace_back(at);
    }
    for (const auto& child : at.ChildSpan()) {
        FindWindows(*child, windows);
    }
}

} // namespace

void SlotWindows::OnCreate()
{
    std::vector<Ref<Object>> windows;
    FindWindows(GetObject(), windows);
    for (const Ref<Object>& window : windows) {
        window->Add<SlotWindow>(*this);
    }
}

void SlotWindows::Opened(Object& window)
{
    // A window stands in the list once; opened again, it moves to the end.
    std::erase(open_, Ref(window));
    open_.emplace_back(window);
    window.MoveToFront();
    SwitchOffBehind();
}

void SlotWindows::Closed(const Object& window)
{
    // References whose object is gone are dropped along with the closing window.
    std::erase_if(open_, [&](const Ref<Object>& open) { return !open || &*open == &window; });
    SwitchOffBehind();
}

void SlotWindows::SwitchOffBehind()
{
    // Gives everything back before switching off anew. Otherwise the controls of a new front
    // window would stay off, as would those that the next pass finds disabled and does not list.
    for (const Ref<Control>& control : switchedOff_) {
        if (control) {
            control->SetEnabled(true);
        }
    }
    switchedOff_.clear();
    if (!open_.empty() && IsLive()) {
        SwitchOffOutside(GetObject(), *open_.back());
    }
}

void SlotWindows::SwitchOffOutside(const Object& at, const Object& front)
{
    // Skips the front window with all that is below it.
    if (&at == &front) {
        return;
    }
    for (const auto& component : at.ComponentSpan()) {
        auto* control = dynamic_cast<Control*>(component.get());
        // Only controls that were enabled are listed, so one that was disabled for another reason
        // is not enabled when the window closes.
        if (control && control->IsEnabled()) {
            control->SetEnabled(false);
            switchedOff_.emplace_back(*control);
        }
    }
    for (const auto& child : at.ChildSpan()) {
        SwitchOffOutside(*child, front);
    }
}

void SlotWindow::OnEnable()
{
    if (windows_) {
        windows_->Opened(GetObject());
    }
}

void SlotWindow::OnDisable()
{
    if (windows_) {
        windows_->Closed(GetObject());
    }
}
