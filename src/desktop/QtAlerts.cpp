#include "desktop/QtAlerts.h"

#include "desktop/AlertSheet.h"
#include "desktop/SheetStack.h"
#include "engine/scene/World.h"

void QtAlerts::Show(Alert alert, Closed onClosed)
{
    auto* sheet = new AlertSheet(std::move(alert), [onClosed](std::size_t button) {
        World::Current().Post([onClosed, button] { onClosed(button); });
    });
    stack_.Place(*sheet, SheetStack::Level::Alert);
    sheet->show();
}
