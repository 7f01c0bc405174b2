/*
 * Turns pointer events into calls on the components of the object under the pointer, and gives
 * keys and text to the focused text input. A press records the object it hit, that object's live
 * targets and the nearest target that takes drags; moves and the release then work from this
 * record. Listeners run in between, so a recorded target is checked again before each call.
 */
#include "engine/ui/InputRouter.h"

#include "engine/core/Services.h"
#include "engine/render/Screen.h"
#include "engine/scene/Object.h"
#include "engine/ui/TextInput.h"

inline namespace Engine {

namespace {

/// How far the pointer may slip in a tap, as a part of the screen's height.
constexpr float kDragThreshold = 0.01F;

std::vector<Ref<PointerTarget>> TargetsOn(const Object& object)
{
    std::vector<Ref<PointerTarget>> targets;
    for (const auto& component : object.ComponentSpan()) {
        auto* target = dynamic_cast<PointerTarget*>(component.get());
        if (target && target->IsLive()) {
            targets.emplace_back(target);
        }
    }
    return targets;
}

// Searches from the object upwards and takes the first match, so a drag that begins on a button
// inside a scrolling area can reach that area.
Ref<PointerTarget> DragTargetFor(Ref<Object> object)
{
    for (; object; object = object->Parent()) {
        for (const Ref<PointerTarget>& target : TargetsOn(*object)) {
            if (target->TakesDrags()) {
                return target;
            }
        }
    }
    return {};
}

/// An earlier listener may have hidden or destroyed the target.
bool Listens(const Ref<PointerTarget>& target)
{
    return target && target->IsLive();
}

} // namespace

bool InputRouter::Route(const InputEvent& event)
{
    switch (event.kind) {
    case InputEvent::Kind::Press:
        Press(event.position);
        return false;
    case InputEvent::Kind::Move:
        Move(event.position);
        return false;
    case InputEvent::Kind::Release:
        Release(event.position);
        return false;
    case InputEvent::Kind::Wheel:
        if (const auto target = DragTargetFor(HitTest(event.position))) {
            target->OnWheel(event.notches);
        }
        return false;
    default:
        if (!focus) {
            return false;
        }
        focus->Edit(event);
        return true;
    }
}

void InputRouter::Press(Vec2 position)
{
    // Ends a press whose release never came, without a click. It also empties `pressed_`, which is
    // not assigned below when nothing is hit.
    EndPress(position, false);
    pressedObject_ = HitTest(position);
    if (focus && pressedObject_ != Ref(focus->GetObject())) {
        focus->EndEditing();
    }
    last_ = position;
    dragging_ = false;
    dragTarget_ = DragTargetFor(pressedObject_);
    if (pressedObject_) {
        pressed_ = TargetsOn(*pressedObject_);
    }
    for (const Ref<PointerTarget>& target : pressed_) {
        if (Listens(target)) {
            target->OnPress({position, position});
        }
    }
}

void InputRouter::Move(Vec2 position)
{
    if (!Listens(dragTarget_)) {
        return;
    }
    // On a screen 1000 pixels high the pointer must move more than 10. Until then `last_` stays at
    // the press, so the first drag step covers the whole slip.
    if (!dragging_ && (position - last_).Length() > kDragThreshold * Service<Screen>().size.y) {
        dragging_ = true;
        if (pressedObject_ != Ref(dragTarget_->GetObject())) {
            // Empties `pressed_`, so the later release finds nobody to click.
            EndPress(position, false);
        }
    }
    // The release listeners just called may have hidden the drag target.
    if (dragging_ && Listens(dragTarget_)) {
        dragTarget_->OnDrag({position, std::exchange(last_, position)});
    }
}

void InputRouter::Release(Vec2 position)
{
    Move(position);
    EndPress(position, pressedObject_ && HitTest(position) == pressedObject_);
    // The target is dropped even when no drag began; moves between presses do nothing because of
    // that.
    if (const auto target = std::exchange(dragTarget_, {}); dragging_ && Listens(target)) {
        target->OnDragEnd({position, last_});
    }
}

void InputRouter::EndPress(Vec2 position, bool clicked)
{
    // The list is emptied before the calls, so no target hears of the same release twice.
    for (const Ref<PointerTarget>& target : std::exchange(pressed_, {})) {
        if (Listens(target)) {
            target->OnRelease({position, position});
        }
        if (clicked && Listens(target)) {
            target->OnClick();
        }
    }
}

} // namespace Engine
