#pragma once

#include "engine/render/Drawable.h"

inline namespace Engine {

/// How the control that a widget belongs to wants it to look.
enum class Feedback : std::uint8_t { None, Pressed, Disabled };

/// Something drawn in its object's anchored rectangle.
class Widget : public Drawable {
public:
    void Draw(const Painter& painter) final;

    /// Whether a point of its object's space lies on it.
    virtual bool Covers(Vec2 point) const;

    /// Whether a tap on it ends here, going to the controls of its own object if it has any. A
    /// clear widget blocks too, but not one that an alpha group has faded out.
    bool blocksTaps = false;
    Feedback feedback = Feedback::None;
    /// Set where an owner colours it itself while its control is unavailable: the control's grey
    /// then leaves it as it is, though it still dips with the control when pressed.
    bool hasOwnDisabledColour = false;

protected:
    virtual void Paint(const Painter& painter) = 0;
};

/// Dims and blocks the whole screen behind its object: what makes a pop-up modal.
class Veil : public Widget {
public:
    static constexpr bool kCopyable = true;

    explicit Veil(Color shade);

    bool Covers(Vec2) const override { return true; }

private:
    void Paint(const Painter& painter) override;
};

} // namespace Engine
