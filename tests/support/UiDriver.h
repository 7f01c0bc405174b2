#pragma once

#include "engine/scene/Object.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Plays the player: real pointer and key events at objects that are named as for `Find`. Of
/// several shown objects of one name, the first that the pointer can reach is taken.
namespace Ui {

/// Runs one frame. The gestures call it between their events, and once more after the last.
using StepFrame = std::function<void()>;

/// A screen point at which a tap lands on the object or on something below it; none when it is
/// hidden, off the screen or covered. An object without blocking widgets is reached at its middle
/// if a tap there lands on nothing, or on a control above it.
std::optional<Vec2> Reach(const Object& object);
std::optional<Vec2> Reach(std::string_view name);

/// Whether it can be reached and a tap on it would be taken.
bool IsTappable(const Object& object);
bool IsTappable(std::string_view name);
/// Every shown object that `IsTappable` would take, at the cost of one look at the screen.
std::vector<Ref<Object>> TappableObjects();

/// What a label or a text input holds, or the caption of a button, title or badge.
std::optional<std::string> TextOf(const Object& object);
/// Empty when there is no such object or it has no text.
std::string TextOf(std::string_view name);

/// Where it is drawn, in world space: its sprite's picture, or else its rectangle.
Rect AreaOf(const Object& object);
/// Whether at least `gap` world units lie between the areas of the two.
bool AreApart(const Object& first, const Object& second, double gap = 0);
/// Where the frontmost drawable below the object that can be seen, and is not masked off, comes
/// among all that are drawn, from the back; -1 when none can be seen.
int DrawnAt(const Object& root);

/// Each is false, having done nothing, when the object cannot be reached.
[[nodiscard]] bool Tap(std::string_view name, const StepFrame& step);
[[nodiscard]] bool Hold(std::string_view name, Seconds duration, const StepFrame& step);
/// The offset is in canvas units, y up.
[[nodiscard]] bool Drag(std::string_view name, Vec2 offset, const StepFrame& step);

/// Taps a screen point, whatever is there.
void TapAt(Vec2 point, const StepFrame& step);
void Type(std::string text, const StepFrame& step);
void PressBack(const StepFrame& step);

} // namespace Ui
