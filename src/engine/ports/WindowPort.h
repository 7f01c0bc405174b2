#pragma once

#include "engine/core/Math.h"

inline namespace Engine {

/// A size in the desktop's pixels; a high-density screen draws several dots for each.
struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

/// The game's one window.
class WindowPort {
public:
    virtual ~WindowPort() = default;

    virtual PixelSize Size() const = 0;
    virtual void Resize(PixelSize size) = 0;
    virtual PixelSize MonitorSize() const = 0;
    /// The part of the `Screen` that no notch or system bar covers, in screen points.
    virtual Rect SafeArea() const = 0;
};

} // namespace Engine
