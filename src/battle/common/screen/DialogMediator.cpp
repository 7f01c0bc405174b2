#include "battle/common/screen/DialogMediator.h"

#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/ui/Input.h"

#include <algorithm>

bool DialogMediator::DialogSpec::HasTimedOut() const
{
    return timeout > 0s && Time::Now() - openedTime > timeout;
}

void DialogMediator::ShowDialog(std::string name, const Action& open, Action close,
                                bool anyKeyClose, Seconds timeout)
{
    CloseIf([&](const DialogSpec& dialog) { return dialog.name == name; });
    showingDialogs.push_back(
        {std::move(name), std::move(close), anyKeyClose, timeout, Time::Now()});
    open();
}

void DialogMediator::OnUpdate()
{
    // A key closes its dialogs before the time-outs of the same frame are looked at.
    if (Service<Input>().AnyKeyDown()) {
        CloseIf([](const DialogSpec& dialog) { return dialog.anyKeyClose; });
    }
    CloseIf([](const DialogSpec& dialog) { return dialog.HasTimedOut(); });
}

void DialogMediator::CloseIf(const std::function<bool(const DialogSpec&)>& isDue)
{
    // Those that are due leave before any close action runs, so one that opens a dialog again
    // keeps it.
    std::vector<DialogSpec> due;
    std::ranges::copy_if(showingDialogs, std::back_inserter(due), isDue);
    std::erase_if(showingDialogs, isDue);
    for (const DialogSpec& dialog : due) {
        dialog.close();
    }
}
