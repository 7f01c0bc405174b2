/*
 * Makes tweens and steers them through handles. A factory such as MoveTo wraps a plan in a node,
 * and the private constructor hands the node to the TweenRunner service, which advances it from
 * then on. The plan runs only as the tween begins; it yields a distance, from which a speed gets
 * its duration, and a function that applies eased progress. Handles share the node by pointer, so
 * a chained call such as With edits the tween itself.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Services.h"
#include "engine/render/Drawable.h"
#include "engine/tween/Fading.h"
#include "engine/tween/TweenNode.h"

#include <algorithm>
#include <cmath>

inline namespace Engine {
namespace {

using Change = ChangeNode::Change;

// Tweens that write the same value share a name, since a beginning tween kills the running one of
// its name on the object: MoveTo, MoveBy and MoveToWorld replace each other, as do ScaleTo and
// Punch.
constexpr const char* kPosition = "position";
constexpr const char* kScale = "scale";

double Distance(float from, float to)
{
    return std::abs(to - from);
}

double Distance(Vec2 from, Vec2 to)
{
    return (to - from).Length();
}

// The channel that changes most sets the distance: from (0, 0, 0, 1) to (1, 0.5, 0, 1) it is 1, so
// PerSecond{2} takes half a second.
double Distance(Color from, Color to)
{
    return std::max({Distance(from.r, to.r), Distance(from.g, to.g), Distance(from.b, to.b),
                     Distance(from.a, to.a)});
}

template <class Value, class Apply>
Change Between(Value from, Value to, Apply apply)
{
    // At progress 1 the end value is used as it is, because interpolation could miss it by a
    // rounding error.
    return {Distance(from, to),
            [=](float progress) { apply(progress == 1 ? to : Lerp(from, to, progress)); }};
}

template <class Value>
std::shared_ptr<TweenNode> ValueNode(Owner owner, Value from, Value to, Pace pace,
                                     std::function<void(Value)> apply)
{
    // The name stays empty, so value tweens do not replace one another until Driving names them.
    return std::make_shared<ChangeNode>(std::move(owner), pace, "",
                                        [=] { return Between(from, to, apply); });
}

/// `plan` is given the target as the tween begins. What it returns may keep a reference to the
/// target, because a tween whose target is destroyed never runs again.
template <class Plan>
std::shared_ptr<TweenNode> PropertyNode(Object& target, const char* property, Pace pace, Plan plan)
{
    return std::make_shared<ChangeNode>(target, pace, property,
                                        [&target, plan] { return plan(target); });
}

/// A fading swing: out to 1 and back through 0, `swings` times in all.
float Swing(double progress, int swings, double elasticity)
{
    // Each swing is half a sine wave. With 3 swings the peaks come at progress 1/6, 1/2 and 5/6
    // and reach 1, -0.6 and 0.2 at full elasticity; the divisor makes the first peak exactly full.
    const double wave = std::sin(progress * swings * kPi);
    const double fading = std::min(1.0, (1 - progress) / (1 - 0.5 / swings));
    return static_cast<float>(wave * fading * (wave < 0 ? Clamp01(elasticity) : 1));
}

// Takes the handle by value, so the coroutine keeps its own copy. A coroutine in the member
// function would hold only `this`, which may be a temporary that is gone before the wait ends.
Routine UntilEnded(Tween tween)
{
    co_await Until([&] { return !tween.IsActive(); });
}

} // namespace

Tween::Tween(std::shared_ptr<TweenNode> node) : node_(std::move(node))
{
    Service<TweenRunner>().Add(node_);
}

Tween Tween::Value(Owner owner, double from, double to, Pace pace, std::function<void(float)> apply)
{
    return Tween(ValueNode(std::move(owner), static_cast<float>(from), static_cast<float>(to), pace,
                           std::move(apply)));
}

Tween Tween::Value(Owner owner, Vec2 from, Vec2 to, Pace pace, std::function<void(Vec2)> apply)
{
    return Tween(ValueNode(std::move(owner), from, to, pace, std::move(apply)));
}

Tween Tween::Value(Owner owner, Color from, Color to, Pace pace, std::function<void(Color)> apply)
{
    return Tween(ValueNode(std::move(owner), from, to, pace, std::move(apply)));
}

Tween Tween::Timer(Owner owner, Seconds duration)
{
    return Value(std::move(owner), 0, 1, duration, [](float) {});
}

Tween Tween::Sequence(Owner owner)
{
    return Tween(std::make_shared<SequenceNode>(std::move(owner)));
}

Tween Tween::MoveTo(const Ref<Object>& target, Vec2 position, Pace pace)
{
    return Tween(PropertyNode(*target, kPosition, pace, [position](Object& object) {
        return Between(object.Position(), position, [&](Vec2 now) { object.SetPosition(now); });
    }));
}

Tween Tween::MoveBy(const Ref<Object>& target, Vec2 offset, Pace pace)
{
    // The end follows from the position as the tween begins, not as it is made, so two appended
    // moves by (10, 0) add up to (20, 0).
    return Tween(PropertyNode(*target, kPosition, pace, [offset](Object& object) {
        const Vec2 from = object.Position();
        return Between(from, from + offset, [&](Vec2 now) { object.SetPosition(now); });
    }));
}

Tween Tween::MoveToWorld(const Ref<Object>& target, Vec2 position, Pace pace)
{
    // Both ends are in world space and each step sets the world position, so a parent that moves
    // meanwhile does not carry the target off its path.
    return Tween(PropertyNode(*target, kPosition, pace, [position](Object& object) {
        return Between(object.WorldPosition(), position,
                       [&](Vec2 now) { object.SetWorldPosition(now); });
    }));
}

Tween Tween::ScaleTo(const Ref<Object>& target, Vec2 scale, Pace pace)
{
    return Tween(PropertyNode(*target, kScale, pace, [scale](Object& object) {
        return Between(object.Scale(), scale, [&](Vec2 now) { object.SetScale(now); });
    }));
}

Tween Tween::ResizeTo(const Ref<Object>& target, Vec2 size, Pace pace)
{
    return Tween(PropertyNode(*target, "size", pace, [size](Object& object) {
        return Between(object.Size(), size, [&](Vec2 now) { object.SetSize(now); });
    }));
}

Tween Tween::RotateBy(const Ref<Object>& target, double degrees, Pace pace)
{
    return Tween(PropertyNode(*target, "rotation", pace, [degrees](Object& object) {
        const float from = object.Rotation();
        return Between(from, static_cast<float>(from + degrees),
                       [&](float now) { object.SetRotation(now); });
    }));
}

Tween Tween::TintTo(const Ref<Object>& target, Color color, Pace pace)
{
    return Tween(PropertyNode(*target, "color", pace, [color](Object& object) {
        const auto drawable = object.Get<Drawable>();
        return Between(drawable->color, color, [drawable](Color now) { drawable->color = now; });
    }));
}

Tween Tween::FadeTo(const Ref<Object>& target, double alpha, Pace pace)
{
    return Tween(PropertyNode(*target, "alpha", pace, [alpha](Object& object) {
        // AlphaOf is asked anew at each step, so a group added during the fade takes over from the
        // drawable. The clamp holds back easings that overshoot.
        return Between(AlphaOf(object), static_cast<float>(alpha),
                       [&](float now) { AlphaOf(object) = Clamp01(now); });
    }));
}

Tween Tween::Punch(const Ref<Object>& target, Vec2 amount, Seconds duration, int vibrato,
                   double elasticity)
{
    // A vibrato of 10 over 0.3 s gives 3 swings. At least one is kept, because Swing divides by
    // the count.
    const int swings = std::max(1, RoundToInt(vibrato * duration.count()));
    const auto plan = [=](Object& object) {
        // The distance is 0 because a punch is timed by its duration. The rest scale is read as it
        // begins, and Swing's 0 at the end restores it.
        return Change{0, [=, &object, rest = object.Scale()](float progress) {
                          object.SetScale(rest + amount * Swing(progress, swings, elasticity));
                      }};
    };
    // Linear, because Swing does its own fading and the default easing would crowd the swings into
    // the start.
    return Tween(PropertyNode(*target, kScale, duration, plan)).With(Ease::Linear);
}

// Changes go through here: an empty handle or an ended tween is left alone, and the returned copy
// shares the node, which lets calls be chained.
template <class Edit>
Tween Tween::Edited(Edit edit) const
{
    if (IsActive()) {
        edit(*node_);
    }
    return *this;
}

Tween Tween::With(Ease ease) const
{
    return Edited([&](TweenNode& node) { node.ease = ease; });
}

Tween Tween::After(Seconds delay) const
{
    return Edited([&](TweenNode& node) { node.delay = delay; });
}

Tween Tween::Repeat(int times) const
{
    return Edited([&](TweenNode& node) { node.plays = times; });
}

Tween Tween::PingPong(int times) const
{
    if (dynamic_cast<SequenceNode*>(node_.get())) {
        throw std::logic_error("a sequence cannot play backwards");
    }
    return Repeat(times).Edited([](TweenNode& node) { node.pingPong = true; });
}

Tween Tween::Driving(std::string property) const
{
    return Edited([&](TweenNode& node) { node.property = std::move(property); });
}

Event<>* Tween::EventAt(Moment moment) const
{
    if (!IsActive()) {
        return nullptr;
    }
    if (moment == Moment::Start) {
        return &node_->started;
    }
    return moment == Moment::Update ? &node_->updated : &node_->completed;
}

Tween Tween::Append(const Tween& step) const
{
    return AddStep(step, false);
}

Tween Tween::Join(const Tween& step) const
{
    return AddStep(step, true);
}

Tween Tween::AddStep(const Tween& step, bool joins) const
{
    if (!IsActive() || !step.IsActive()) {
        return *this;
    }
    if (!dynamic_cast<SequenceNode*>(node_.get()) || step.node_->nested || step.node_ == node_) {
        throw std::logic_error("a tween can be a step of one other sequence only");
    }
    // From here on the runner no longer advances the step and drops it from its list; the
    // sequence's own list keeps it alive.
    step.node_->nested = true;
    step.node_->joinsPrevious = joins;
    node_->steps.push_back(step.node_);
    return *this;
}

Tween Tween::Pause() const
{
    return Edited([](TweenNode& node) { node.paused = true; });
}

Tween Tween::Resume() const
{
    return Edited([](TweenNode& node) { node.paused = false; });
}

void Tween::Kill() const
{
    Edited([](TweenNode& node) { node.Kill(); });
}

void Tween::Complete() const
{
    // A copy, because a callback may drop or destroy this handle.
    Tween(*this).Edited([](TweenNode& node) { node.Complete(); });
}

void Tween::SetDuration(Seconds duration) const
{
    // Replaces the whole pace, so its speed becomes 0 and a tween that has yet to begin will not
    // work out a duration over this one.
    Edited([&](TweenNode& node) { node.pace = duration; });
}

bool Tween::IsActive() const
{
    return node_ && node_->IsActive();
}

bool Tween::IsComplete() const
{
    return node_ && node_->IsComplete();
}

Seconds Tween::Duration() const
{
    return node_ ? node_->pace.duration : 0s;
}

Seconds Tween::Elapsed() const
{
    return node_ ? node_->elapsed : 0s;
}

Routine Tween::Finished() const
{
    return UntilEnded(*this);
}

std::vector<Tween> Tween::Of(const Ref<Object>& object)
{
    std::vector<Tween> tweens;
    for (auto& node : Service<TweenRunner>().Of(object)) {
        // Set directly, because the constructor that takes a node would add it to the runner a
        // second time.
        tweens.emplace_back().node_ = std::move(node);
    }
    return tweens;
}

void Tween::KillAll(const Ref<Object>& object)
{
    // Works on a list taken beforehand. Killing a sequence also kills its steps, whose handles in
    // the list then do nothing.
    std::ranges::for_each(Of(object), &Tween::Kill);
}

void Tween::CompleteAll(const Ref<Object>& object)
{
    std::ranges::for_each(Of(object), &Tween::Complete);
}

} // namespace Engine
