/*
 * Turns a name into a gesture. The name gives candidate objects, a candidate gives a screen point
 * where the hit test lands on it, and the Input service then gets the press, moves and release,
 * with frames run in between by the caller's `step`. Tap, Hold, Drag and TapAt share Touch for
 * this. The tappability queries use the same search for a point, so they agree with what a gesture
 * can reach.
 */
#include "support/UiDriver.h"

#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"

#include <algorithm>

namespace Ui {
namespace {

constexpr int kDragFrames = 6;

/// The middle first, then the spots that a neighbour is least likely to cover all at once.
constexpr Vec2 kAims[] = {{0.5, 0.5}, {0.2, 0.5}, {0.8, 0.5}, {0.5, 0.8}, {0.5, 0.2}};

// Climbs the parents until it meets `ancestor` or runs out. An object counts as within itself, and
// a null one is within nothing.
bool IsWithin(Ref<const Object> object, const Object& ancestor)
{
    while (object && object.Get() != &ancestor) {
        object = object->Parent();
    }
    return static_cast<bool>(object);
}

bool Blocks(const Object& object)
{
    return std::ranges::any_of(object.GetAllBelow<Widget>(),
                               [](const Ref<Widget>& widget) { return widget->blocksTaps; });
}

// Looks at the object's own components, not at those of its children. One and the same target must
// be both live and tappable.
bool TakesTaps(const Object& object)
{
    return std::ranges::any_of(object.ComponentSpan(), [](const auto& component) {
        const auto* target = dynamic_cast<const PointerTarget*>(component.get());
        return target && target->IsLive() && target->IsTappable();
    });
}

/// The shown objects that the name or path may mean, the one that `Find` gives first.
std::vector<Ref<Object>> Candidates(std::string_view name)
{
    const Ref<Object> found = Find(name);
    if (!found) {
        return {};
    }
    std::vector<Ref<Object>> candidates{found};
    // The slash in front makes whole path steps match: "Bar/Ok" fits "Menu/Bar/Ok" but not
    // "Menu/SideBar/Ok". The path gets one too, so that a full path from the root also fits.
    const std::string ending = "/" + std::string(name);
    for (const Ref<Object>& object : ShownObjects()) {
        if (object->Name() == found->Name() && ("/" + object->Path()).ends_with(ending)) {
            candidates.push_back(object);
        }
    }
    return candidates;
}

/// Presses, runs `meanwhile`, and releases where that says.
void Touch(Vec2 point, const StepFrame& step, const std::function<Vec2()>& meanwhile)
{
    Service<Input>().Press(point);
    step();
    // The argument is evaluated before the call, so `meanwhile` runs its frames while the pointer
    // is still down.
    Service<Input>().Release(meanwhile());
    step();
}

/// What a tap at a screen point lands on.
using HitAt = std::function<Ref<Object>(Vec2)>;

// Tries the aims in order and returns the first that works, so a partly covered object can still
// be reached near an edge.
std::optional<Vec2> ReachBy(const Object& object, const HitAt& hitAt)
{
    if (!object.IsShown()) {
        return std::nullopt;
    }
    const Affine toScreen = LocalToScreen(object);
    for (const Vec2 aim : kAims) {
        const Vec2 point = toScreen * object.LocalRect().At(aim);
        const Ref<Object> hit = hitAt(point);
        // Lets a plain label inside a button count as reached: the hit is the button, which is an
        // ancestor of the label. An unrelated object in front is no ancestor, so it still counts
        // as cover.
        const bool passesThrough = !Blocks(object) && (!hit || IsWithin(object, *hit));
        if (Service<Screen>().Area().Contains(point) && (IsWithin(hit, object) || passesThrough)) {
            return point;
        }
    }
    return std::nullopt;
}

// Stricter than being reached: the tap must land on the object itself. If the point found lands on
// a child, the answer is false, and the remaining aims are not tried.
bool IsTappableBy(const Object& object, const HitAt& hitAt)
{
    const auto point = TakesTaps(object) ? ReachBy(object, hitAt) : std::nullopt;
    return point && hitAt(*point).Get() == &object;
}

} // namespace

std::optional<Vec2> Reach(const Object& object)
{
    return ReachBy(object, [](Vec2 point) { return HitTest(point); });
}

std::optional<Vec2> Reach(std::string_view name)
{
    for (const Ref<Object>& object : Candidates(name)) {
        if (const auto point = Reach(*object)) {
            return point;
        }
    }
    return std::nullopt;
}

bool IsTappable(const Object& object)
{
    return IsTappableBy(object, [](Vec2 point) { return HitTest(point); });
}

std::vector<Ref<Object>> TappableObjects()
{
    // Collected once and shared by all the hit tests below, which would otherwise each need a look
    // at the screen.
    const std::vector<DrawItem> drawn = Renderer::Collect();
    const HitAt hitAt = [&drawn](Vec2 point) { return HitTest(point, drawn); };
    std::vector<Ref<Object>> tappable;
    for (const Ref<Object>& object : ShownObjects()) {
        if (IsTappableBy(*object, hitAt)) {
            tappable.push_back(object);
        }
    }
    return tappable;
}

// Judges what the tap lands on, which may be a child or an enclosing control. A label in a button
// can thus be tappable by name, while the overload for objects refuses it for having no target of
// its own.
bool IsTappable(std::string_view name)
{
    const auto point = Reach(name);
    const Ref<Object> hit = point ? HitTest(*point) : nullptr;
    return hit && TakesTaps(*hit);
}

std::optional<std::string> TextOf(const Object& object)
{
    if (const auto input = object.Get<TextInput>()) {
        return input->Text();
    }
    Ref<Label> label = object.Get<Label>();
    // The object's own label wins; the child is asked just when there is none.
    if (const Ref<Object> caption = object.FindChild("Text"); !label && caption) {
        label = caption->Get<Label>();
    }
    return label ? std::optional(label->Text()) : std::nullopt;
}

std::string TextOf(std::string_view name)
{
    const Ref<Object> object = Find(name);
    return object ? TextOf(*object).value_or("") : "";
}

bool Tap(std::string_view name, const StepFrame& step)
{
    return Hold(name, 0s, step);
}

bool Hold(std::string_view name, Seconds duration, const StepFrame& step)
{
    const auto point = Reach(name);
    if (point) {
        Touch(*point, step, [&] {
            // `step` has to advance the clock, or this would not end. With a duration of zero the
            // body is skipped, so a tap takes two frames: one after the press and one after the
            // release.
            for (const Seconds end = Time::RealNow() + duration; Time::RealNow() < end;) {
                step();
            }
            return *point;
        });
    }
    return point.has_value();
}

bool Drag(std::string_view name, Vec2 offset, const StepFrame& step)
{
    const auto point = Reach(name);
    if (point) {
        // Canvas units become screen units by the ratio of heights, for both axes: on a screen
        // twice the reference height, an offset of 10 becomes 20.
        const Vec2 end = *point + offset * (Service<Screen>().size.y / Screen::kReferenceSize.y);
        Touch(*point, step, [&] {
            for (int frame = 1; frame <= kDragFrames; ++frame) {
                // Counting from 1 to 6 of 6 puts the last move on `end`, so the release there adds
                // no jump.
                Service<Input>().Move(Lerp(*point, end, Ratio(frame, kDragFrames)));
                step();
            }
            return end;
        });
    }
    return point.has_value();
}

void TapAt(Vec2 point, const StepFrame& step)
{
    Touch(point, step, [point] { return point; });
}

void Type(std::string text, const StepFrame& step)
{
    Service<Input>().Type(std::move(text));
    step();
}

void PressBack(const StepFrame& step)
{
    Service<Input>().PressKey(Key::Back);
    step();
}

Rect AreaOf(const Object& object)
{
    const Ref<SpriteRenderer> sprite = object.Get<SpriteRenderer>();
    return object.LocalToWorld().Bounds(sprite ? sprite->Bounds() : object.LocalRect());
}

bool AreApart(const Object& first, const Object& second, double gap)
{
    const Rect area = AreaOf(first);
    const auto margin = static_cast<float>(gap);
    // Grown by the gap on all four sides, hence twice the margin in size: x 0, width 10 and gap 2
    // span from -2 to 12.
    const Rect grown{area.x - margin, area.y - margin, area.width + 2 * margin,
                     area.height + 2 * margin};
    return grown.Intersection(AreaOf(second)).Empty();
}

int DrawnAt(const Object& root)
{
    int found = -1;
    int index = 0;
    for (const DrawItem& item : Renderer::Collect()) {
        const Object& object = item.drawable->GetObject();
        const Vec2 scale = object.WorldScale();
        const Ref<SpriteRenderer> sprite = object.Get<SpriteRenderer>();
        const Rect area = item.toScreen.Bounds(sprite ? sprite->Bounds() : object.LocalRect());
        // Nearly transparent, flattened and fully clipped items do not count, but they still take
        // an index. If the root owns items 1 and 3, the result is 3, or 1 once item 3 has faded
        // out.
        if (IsWithin(object, root) && item.alpha * item.drawable->color.a > 0.01F && scale.x != 0 &&
            scale.y != 0 && !item.clip.Intersection(area).Empty()) {
            found = index;
        }
        ++index;
    }
    return found;
}

} // namespace Ui
