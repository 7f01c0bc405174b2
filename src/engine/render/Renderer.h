#pragma once

#include "engine/render/Drawable.h"

inline namespace Engine {

/// A drawable with everything that it inherits worked out.
struct DrawItem {
    Drawable* drawable = nullptr;
    /// From its object's space to screen points.
    Affine toScreen;
    /// The product of the alpha groups above it.
    float alpha = 1;
    /// What the masks above it leave of the screen.
    Rect clip;
    SortKey key;
};

/// Turns the scene into a draw list: `Service<Renderer>()`. It works on demand, so frames that
/// nobody looks at cost nothing.
class Renderer {
public:
    /// Every live drawable from back to front. Valid until game code runs again.
    static std::vector<DrawItem> Collect();

    /// Draws the scene as it stands; call it between frames.
    const DrawList& Draw();
    /// What the last Draw gave.
    const DrawList& LastFrame() const { return list_; }

private:
    DrawList list_;
};

} // namespace Engine
