#pragma once

#include "desktop/SheetStack.h"
#include "engine/ports/WindowPort.h"

/// The one window: the sheets in the middle, with bars where the desktop forces another shape.
class GameWindow : public QWidget, public WindowPort {
public:
    GameWindow();

    SheetStack& Sheets() { return stack_; }

    PixelSize Size() const override { return {width(), height()}; }
    void Resize(PixelSize size) override;
    PixelSize MonitorSize() const override;
    Rect SafeArea() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    SheetStack stack_{this};
};
