#pragma once

#include "engine/ports/WindowPort.h"

#include <optional>

/// A window that takes any size, at first that of the reference screen.
class FakeWindow : public WindowPort {
public:
    PixelSize size{640, 1136};
    PixelSize monitorSize{1920, 1080};
    /// The whole window when not set.
    std::optional<Rect> safeArea;
    int resizes = 0;

    PixelSize Size() const override { return size; }
    void Resize(PixelSize newSize) override
    {
        size = newSize;
        ++resizes;
    }
    PixelSize MonitorSize() const override { return monitorSize; }
    Rect SafeArea() const override
    {
        return safeArea.value_or(Rect(0, 0, size.width, size.height));
    }
};
