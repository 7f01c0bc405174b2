#pragma once

#include "engine/ports/AlertPort.h"

#include <QPointer>

#include <map>

class AlertSheet;
class SheetStack;

/// Shows alerts as sheets at the top of the stack.
class QtAlerts : public AlertPort {
public:
    explicit QtAlerts(SheetStack& stack) : stack_(stack) {}

    Id Show(Alert alert, Closed onClosed) override;
    void Close(Id alert) override;

private:
    SheetStack& stack_;
    /// The sheets that may still be open; one that closed itself is gone from its pointer.
    std::map<Id, QPointer<AlertSheet>> sheets_;
    Id next_ = 0;
};
