#pragma once

#include "engine/ui/Input.h"
#include "engine/ui/PointerTarget.h"

inline namespace Engine {

class TextInput;

/// Hands the player's input to the widgets that it is meant for: `Service<InputRouter>()`.
class InputRouter {
public:
    /// True when a text input took the event.
    bool Route(const InputEvent& event);

    /// The text input that is being edited, if any.
    Ref<TextInput> focus;

private:
    void Press(Vec2 position);
    void Move(Vec2 position);
    void Release(Vec2 position);
    void EndPress(Vec2 position, bool clicked);

    Ref<Object> pressedObject_;
    std::vector<Ref<PointerTarget>> pressed_;
    Ref<PointerTarget> dragTarget_;
    bool dragging_ = false;
    /// Where the press began or, once dragging, the last step ended.
    Vec2 last_;
};

} // namespace Engine
