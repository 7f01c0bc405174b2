#pragma once

#include "engine/render/Screen.h"
#include "engine/scene/Component.h"
#include "engine/ui/Place.h"

inline namespace Engine {

enum class Axis : std::uint8_t { Vertical, Horizontal };

/// A component that sizes or places objects: as soon as it is enabled, and then in every frame
/// just before drawing, inner ones first.
class Layout : public Component {
public:
    /// Does it now, for code that needs the result within the frame.
    virtual void Arrange() = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Makes its object cover the screen and count in canvas units, wherever its camera goes.
class Canvas : public Layout {
public:
    static constexpr bool kCopyable = true;

    void Arrange() override;

    Vec2 referenceSize = Screen::kReferenceSize;
    /// Which side keeps its reference length on a screen of another shape: 0 the width, 1 the
    /// height, or a blend.
    float match = 1;
};

/// Lines up its object's active children, downwards or rightwards. They keep their sizes and their
/// places across the line.
class ListLayout : public Layout {
public:
    static constexpr bool kCopyable = true;

    explicit ListLayout(Axis axis = Axis::Vertical, float spacing = 0)
        : axis(axis), spacing(spacing)
    {
    }

    void Arrange() override;

    Axis axis;
    float spacing;
    Margins padding;
    /// Where the line lies in spare room: 0 at the start, 0.5 in the middle, 1 at the end.
    float align = 0;
    /// Whether the object takes the length of the line, as the content of a scroll view does.
    bool fitsContent = false;
};

/// Gives its object's active children one size and sets them in rows from the upper left.
class GridLayout : public Layout {
public:
    static constexpr bool kCopyable = true;

    explicit GridLayout(Vec2 cell = {100, 100}, Vec2 spacing = {}) : cell(cell), spacing(spacing) {}

    void Arrange() override;

    Vec2 cell;
    Vec2 spacing;
    Margins padding;
    /// 0 for as many as the width holds.
    int columns = 0;
    /// Whether the object takes the height of the rows.
    bool fitsContent = false;
};

} // namespace Engine
