#pragma once

#include "engine/ports/AlertPort.h"

class SheetStack;

/// Shows alerts as sheets at the top of the stack.
class QtAlerts : public AlertPort {
public:
    explicit QtAlerts(SheetStack& stack) : stack_(stack) {}

    void Show(Alert alert, Closed onClosed) override;

private:
    SheetStack& stack_;
};
