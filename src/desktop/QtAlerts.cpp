/*
 * Shows each alert as a sheet under a new id, and hands the pressed button to the caller through
 * World's Post.
 */
#include "desktop/QtAlerts.h"

#include "desktop/AlertSheet.h"
#include "desktop/SheetStack.h"
#include "engine/scene/World.h"

AlertPort::Id QtAlerts::Show(Alert alert, Closed onClosed)
{
    // A destroyed sheet leaves a null pointer behind in the map; such entries are cleared here.
    std::erase_if(sheets_, [](const auto& entry) { return !entry.second; });
    auto* sheet = new AlertSheet(std::move(alert), [onClosed](std::size_t button) {
        World::Current().Post([onClosed, button] { onClosed(button); });
    });
    stack_.Place(*sheet, SheetStack::Level::Alert);
    sheet->show();
    sheets_[++next_] = sheet;
    return next_;
}

void QtAlerts::Close(Id alert)
{
    const auto found = sheets_.find(alert);
    if (found == sheets_.end()) {
        return;
    }
    if (AlertSheet* sheet = found->second) {
        sheet->hide();
        // Deletion waits for the event loop, hence the hide before it.
        sheet->deleteLater();
    }
    sheets_.erase(found);
}
