#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

inline namespace Engine {

/// The keys that the game tells apart. `Back` is Escape.
enum class Key : std::uint8_t {
    Other,
    Back,
    Enter,
    Backspace,
    Delete,
    Left,
    Right,
    Home,
    End,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
};

/// One thing that the player did.
struct InputEvent {
    enum class Kind : std::uint8_t { Move, Press, Release, Wheel, Key, Text, Composition };

    Kind kind = Kind::Move;
    Vec2 position{};
    float notches = 0;
    Key key = Key::Other;
    std::string text{};
};

/// The pointer and the keyboard, as `Service<Input>()`. The host feeds it at any time; the game
/// reads it a frame at a time. Positions are screen pixels from the lower left corner.
class Input {
public:
    Input();

    /// The left mouse button is the one touch. A press and its release never share a frame.
    void Press(Vec2 position);
    void Move(Vec2 position);
    void Release(Vec2 position);
    /// Positive `notches` turn the wheel away from the player.
    void TurnWheel(Vec2 position, float notches);
    void PressKey(Key key);
    /// Typed or pasted text, or what the input method committed.
    void Type(std::string text);
    /// The input method's unfinished text; empty when it is dropped.
    void Compose(std::string text);

    /// The caret's place on the screen while a text input is being edited. The host switches the
    /// input method on for that time and puts its candidate window there.
    const std::optional<Rect>& Caret() const { return caret_; }
    void SetCaret(std::optional<Rect> caret) { caret_ = caret; }

    Vec2 PointerPosition() const { return position_; }
    /// 1 from the frame of the press through the frame of the release, else 0.
    int TouchCount() const { return touching_ || touchEnded_ ? 1 : 0; }
    bool IsTouching() const { return touching_; }
    bool TouchBegan() const { return touchBegan_; }
    bool TouchEnded() const { return touchEnded_; }
    /// Whether `key` went down in this frame. Keys that go to a text input do not count.
    bool KeyDown(Key key) const;
    /// Whether any key or the pointer went down in this frame.
    bool AnyKeyDown() const { return touchBegan_ || !keysDown_.empty(); }
    /// The input method's unfinished text.
    const std::string& Composition() const { return composition_; }

private:
    void BeginFrame();
    void Apply(const InputEvent& event);

    std::deque<InputEvent> pending_;
    std::vector<Key> keysDown_;
    std::optional<Rect> caret_;
    std::string composition_;
    Vec2 position_;
    bool touching_ = false;
    bool touchBegan_ = false;
    bool touchEnded_ = false;
};

} // namespace Engine
