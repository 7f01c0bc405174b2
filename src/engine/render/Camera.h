#pragma once

#include "engine/render/Groups.h"
#include "engine/render/Screen.h"

inline namespace Engine {

/// The part of the world that fills the screen. The screen's shape decides its width.
struct View {
    Vec2 center;
    float halfHeight = Screen::kReferenceHalfHeight;

    /// In world units.
    Rect Area() const;
    Affine ToScreen() const;
    Vec2 WorldToScreen(Vec2 point) const { return ToScreen() * point; }
    Vec2 ScreenToWorld(Vec2 point) const { return ToScreen().Inverse() * point; }
};

/// An upright, orthographic view centred on its object. What lies below a camera in the tree is
/// seen through it, and everything else through the main one. All cameras share one sort order.
class Camera : public DrawModifier {
public:
    static constexpr bool kCopyable = true;

    explicit Camera(double halfHeight = Screen::kReferenceHalfHeight)
        : halfHeight(static_cast<float>(halfHeight))
    {
    }

    /// The live camera on the oldest object; empty when the scene has none.
    static Ref<Camera> Main();
    /// The main camera's view or, without one, the reference screen around the origin.
    static View MainView();
    /// The view through which an object is seen.
    static View ViewOf(const Object& object);

    View GetView() const;
    Vec2 WorldToScreen(Vec2 point) const { return GetView().WorldToScreen(point); }
    Vec2 ScreenToWorld(Vec2 point) const { return GetView().ScreenToWorld(point); }

    void Apply(DrawContext& context) const override;

    /// Half of what it sees from top to bottom, in world units.
    float halfHeight;
    /// What the main camera shows where nothing is drawn.
    Color background = Color::Black();

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
