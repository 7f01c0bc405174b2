/*
 * Queues what the host reports and plays it back one frame at a time. The feeding methods only
 * append to `pending_`; in the input phase `BeginFrame` clears what belongs to a single frame and
 * passes events to `Apply` in order. `Apply` updates the touch and composition state before it
 * routes the event, so listeners called on the way already read the new state.
 */
#include "engine/ui/Input.h"

#include "engine/scene/World.h"
#include "engine/ui/InputRouter.h"

#include <algorithm>

inline namespace Engine {

Input::Input()
{
    World::Current().OnPhase(Phase::Input, [this] { BeginFrame(); });
}

void Input::Press(Vec2 position)
{
    pending_.push_back({InputEvent::Kind::Press, position});
}

void Input::Move(Vec2 position)
{
    pending_.push_back({InputEvent::Kind::Move, position});
}

void Input::Release(Vec2 position)
{
    pending_.push_back({InputEvent::Kind::Release, position});
}

void Input::TurnWheel(Vec2 position, float notches)
{
    pending_.push_back({InputEvent::Kind::Wheel, position, notches});
}

void Input::PressKey(Key key)
{
    pending_.push_back({.kind = InputEvent::Kind::Key, .key = key});
}

void Input::Type(std::string text)
{
    pending_.push_back({.kind = InputEvent::Kind::Text, .text = std::move(text)});
}

void Input::Compose(std::string text)
{
    pending_.push_back({.kind = InputEvent::Kind::Composition, .text = std::move(text)});
}

bool Input::KeyDown(Key key) const
{
    return std::ranges::count(keysDown_, key) > 0;
}

void Input::BeginFrame()
{
    touchBegan_ = touchEnded_ = false;
    // `touching_`, the position and the composition carry over. A press, a move and a release
    // queued together take two frames: the press alone, then the move with the release.
    keysDown_.clear();
    // What follows a press or a release waits for the next frame, so that each is seen on its own.
    while (!pending_.empty() && !touchBegan_ && !touchEnded_) {
        const InputEvent event = std::move(pending_.front());
        pending_.pop_front();
        Apply(event);
    }
}

void Input::Apply(const InputEvent& event)
{
    using enum InputEvent::Kind;
    if (event.kind == Press) {
        touching_ = touchBegan_ = true;
    } else if (event.kind == Release) {
        // A release without a press leaves `touchEnded_` false, so it does not stop the frame's
        // loop.
        touchEnded_ = std::exchange(touching_, false);
    } else if (event.kind == InputEvent::Kind::Composition) {
        composition_ = event.text;
    } else if (event.kind == Text) {
        composition_.clear();
    }
    if (event.kind == Press || event.kind == Move || event.kind == Release) {
        position_ = event.position;
    }
    // `Route` must stay the first operand, since it has to run for events of every kind.
    if (!Service<InputRouter>().Route(event) && event.kind == Key) {
        keysDown_.push_back(event.key);
    }
}

} // namespace Engine
