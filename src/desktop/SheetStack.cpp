/*
 * Keeps child widgets in one list sorted from the bottom level to the top, and stacks them on
 * screen in that order. Searches for the topmost sheet therefore run from the back. The list
 * doesn't own the sheets: a deleted one leaves a null pointer, which counts as not shown until the
 * next Place removes it.
 */
#include "desktop/SheetStack.h"

#include <QEvent>

#include <algorithm>

void SheetStack::Place(QWidget& sheet, Level level)
{
    // The raising loop below relies on there being no null widgets left.
    std::erase_if(sheets_, [](const Sheet& other) { return !other.widget; });
    // With Scene, Page and Alert present, a new Page goes in at index 2, above the old one.
    sheets_.insert(std::ranges::upper_bound(sheets_, level, {}, &Sheet::level), {&sheet, level});
    sheet.setParent(this);
    sheet.setGeometry(rect());
    sheet.installEventFilter(this);
    for (const Sheet& each : sheets_) {
        each.widget->raise();
    }
}

bool SheetStack::Shows(Level level) const
{
    return std::ranges::any_of(
        sheets_, [level](const Sheet& sheet) { return sheet.level == level && sheet.IsShown(); });
}

QPixmap SheetStack::Picture(Level level) const
{
    const auto top = std::find_if(sheets_.rbegin(), sheets_.rend(), [level](const Sheet& sheet) {
        return sheet.level == level && sheet.IsShown();
    });
    return top == sheets_.rend() ? QPixmap() : top->widget->grab();
}

QWidget* SheetStack::TopSheet() const
{
    const auto top = std::find_if(sheets_.rbegin(), sheets_.rend(), std::mem_fn(&Sheet::IsShown));
    return top == sheets_.rend() ? nullptr : top->widget.data();
}

void SheetStack::FocusTopSheet() const
{
    if (QWidget* top = TopSheet()) {
        top->setFocus();
    }
}

void SheetStack::resizeEvent(QResizeEvent*)
{
    for (const Sheet& sheet : sheets_) {
        if (sheet.widget) {
            sheet.widget->setGeometry(rect());
        }
    }
}

bool SheetStack::eventFilter(QObject*, QEvent* event)
{
    // These events report a sheet's own showing or hiding, even while the whole stack is hidden.
    if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent) {
        FocusTopSheet();
    }
    return false;
}
