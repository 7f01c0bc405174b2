/*
 * Plays tweens over game time. In each tween phase the TweenRunner passes the frame's time to
 * Advance, which waits out the delay, begins the tween, runs its plays and raises its events. A
 * ChangeNode turns the time into eased progress; a SequenceNode hands it on to its steps. Time
 * that an ended play or step did not need is returned and goes to the next one. Callbacks may kill
 * or complete a tween, which is why the stage is tested again after events.
 */
#include "engine/tween/TweenNode.h"

#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"

#include <algorithm>

inline namespace Engine {
namespace {

/// Frame times that add up to a duration on paper may fall short of it by a rounding error.
constexpr Seconds kRounding = 1e-6s;

// A tween owned by a component counts as one of the component's object. Other owners give null,
// which BelongsTo never matches.
Ref<const Object> ObjectOf(const Owner& owner)
{
    if (const auto component = owner.As<const Component>()) {
        return component->GetObject();
    }
    return owner.As<const Object>();
}

void Collect(const std::shared_ptr<TweenNode>& node, const Ref<const Object>& object,
             TweenNode::List& found)
{
    if (!node->IsActive()) {
        return;
    }
    if (node->BelongsTo(object)) {
        found.push_back(node);
    }
    for (const auto& step : node->steps) {
        Collect(step, object, found);
    }
}

} // namespace

TweenNode::TweenNode(Owner owner) : owner_(std::move(owner)), object_(ObjectOf(owner_)) {}

bool TweenNode::IsActive() const
{
    return owner_ && (stage_ == Stage::Waiting || stage_ == Stage::Running);
}

std::optional<Seconds> TweenNode::Advance(Seconds time)
{
    if (!IsActive()) {
        return time;
    }
    if (paused) {
        return std::nullopt;
    }
    if (stage_ == Stage::Waiting) {
        waited_ += time;
        if (waited_ + kRounding < delay) {
            return std::nullopt;
        }
        // With a delay of 0.5 s, 0.4 s waited and a frame of 0.2 s, 0.1 s is left to play. The
        // upper limit matters when the delay was shortened during the wait, the lower one when
        // rounding let it end early.
        time = std::clamp(waited_ - delay, Seconds::zero(), time);
        Begin();
    }

    const auto spare = IsRunning() ? Run(time) : std::nullopt;
    if (IsRunning()) {
        updated.Raise();
    }
    if (spare && IsRunning()) {
        stage_ = Stage::Complete;
        completed.Raise();
    }
    // An ended tween gives at least 0, even when it was killed, so a sequence can go on to its
    // next step.
    return IsActive() ? std::nullopt : std::optional(spare.value_or(0s));
}

void TweenNode::Begin()
{
    if (!property.empty()) {
        for (const auto& other : Service<TweenRunner>().Of(object_)) {
            if (other->IsRunning() && other->property == property) {
                other->Kill();
            }
        }
    }
    stage_ = Stage::Running;
    started.Raise();
    if (IsRunning()) {
        PrepareOnce();
    }
}

// Happens once in the node's life: repeats, and replays by a sequence, use the start value first
// read.
void TweenNode::PrepareOnce()
{
    if (!std::exchange(prepared_, true)) {
        Prepare();
    }
}

std::optional<Seconds> TweenNode::Run(Seconds time)
{
    // With 3 plays of 0.3 s, a frame of 0.7 s ends two of them and leaves the third at 0.1 s, all
    // in one call.
    while (true) {
        const bool wholePlay = elapsed == 0s;
        const auto spare = Play(time);
        if (!spare || !IsRunning() || (plays != Tween::kForever && play_ + 1 >= plays)) {
            return spare;
        }
        ++play_;
        Rewind();
        // An endless tween that takes no time plays once a frame.
        if (plays == Tween::kForever && wholePlay && time - *spare <= kRounding) {
            return std::nullopt;
        }
        time = *spare;
    }
}

void TweenNode::Rewind()
{
    elapsed = 0s;
    for (const auto& step : steps) {
        step->Rearm();
    }
}

void TweenNode::Rearm()
{
    // Killed steps stay killed, so a repeating sequence passes over them.
    if (stage_ == Stage::Complete) {
        stage_ = Stage::Waiting;
        waited_ = 0s;
        play_ = 0;
        Rewind();
    }
}

void TweenNode::Complete()
{
    if (IsActive() && stage_ == Stage::Waiting) {
        Begin();
    }
    if (IsRunning()) {
        // Begin has done this already, unless a start callback called Complete before Begin could
        // prepare.
        PrepareOnce();
        stage_ = Stage::Complete;
        // The last play decides where a ping-pong ends: with 2 plays it is play 1, a backward one,
        // so it ends at the start value. An endless tween keeps its current play.
        play_ = std::max(play_, plays - 1);
        elapsed = pace.duration;
        JumpToEnd();
        completed.Raise();
    }
}

void TweenNode::Kill()
{
    if (stage_ != Stage::Complete) {
        stage_ = Stage::Killed;
    }
    for (const auto& step : steps) {
        step->Kill();
    }
}

void TweenNode::Release()
{
    Kill();
    started.RemoveAll();
    updated.RemoveAll();
    completed.RemoveAll();
    for (const auto& step : std::exchange(steps, {})) {
        step->Release();
    }
}

ChangeNode::ChangeNode(Owner owner, Pace pace, std::string property, std::function<Change()> plan)
    : TweenNode(std::move(owner)), plan_(std::move(plan))
{
    this->pace = pace;
    this->property = std::move(property);
}

void ChangeNode::Release()
{
    TweenNode::Release();
    plan_ = nullptr;
    change_ = {};
}

template <class Action>
void ChangeNode::KillOnFailure(Action action)
{
    try {
        action();
    } catch (...) {
        Log::Exception(std::current_exception());
        Kill();
    }
}

void ChangeNode::Prepare()
{
    KillOnFailure([this] { change_ = plan_(); });
    if (pace.speed > 0) {
        pace.duration = Seconds(Ratio(change_.distance, pace.speed));
    }
}

std::optional<Seconds> ChangeNode::Play(Seconds time)
{
    const Seconds reached = elapsed + time;
    if (reached + kRounding < pace.duration) {
        elapsed = reached;
        Show(elapsed / pace.duration);
        return std::nullopt;
    }
    elapsed = pace.duration;
    const Seconds spare = reached - elapsed;
    Show(1);
    // Shortening the duration can leave the elapsed time past the end, so the result is held to
    // `time`: the next step gets no more than was given here.
    return spare > 0s ? std::min(spare, time) : 0s;
}

void ChangeNode::JumpToEnd()
{
    Show(1);
}

void ChangeNode::Show(double share)
{
    if (change_.apply) {
        KillOnFailure([&] { change_.apply(Eased(ease, IsBackwards() ? 1 - share : share)); });
    }
}

std::optional<Seconds> SequenceNode::Play(Seconds time)
{
    elapsed += time;
    // Steps that have ended take no time, so every frame may start from the first.
    std::optional<Seconds> spare = time;
    // A group is a step and those that join it: they get the same time, and the slowest decides
    // what is left. With 0.3 s and 0.5 s to go and 0.6 s given, 0.1 s is passed on.
    for (std::size_t index = 0; index < steps.size() && IsRunning(); ++index) {
        // Reached by index and held by a copy, since a callback may append to the list meanwhile.
        const auto step = steps[index];
        if (!step->joinsPrevious) {
            if (!spare) {
                break;
            }
            time = *spare;
        }
        const auto left = step->Advance(time);
        spare = spare && left ? std::min(spare, left) : std::nullopt;
    }
    return spare;
}

void SequenceNode::JumpToEnd()
{
    for (const auto& step : List(steps)) {
        step->Complete();
    }
}

TweenRunner::TweenRunner()
{
    World::Current().OnPhase(Phase::Tweens, [this] { Step(); });
}

TweenRunner::~TweenRunner()
{
    for (const auto& root : roots_) {
        root->Release();
    }
}

TweenNode::List TweenRunner::Of(const Ref<const Object>& object) const
{
    TweenNode::List found;
    for (const auto& root : roots_) {
        // Collect reaches nested tweens through their sequence, so taking them here too would list
        // them twice.
        if (!root->nested) {
            Collect(root, object, found);
        }
    }
    return found;
}

void TweenRunner::Step()
{
    // A copy, because callbacks may add tweens; those first move in the next phase.
    for (const auto& root : TweenNode::List(roots_)) {
        if (!root->nested) {
            root->Advance(Time::Delta());
        }
    }
    for (const auto& root : std::exchange(roots_, {})) {
        // Dropped without Release, because the sequence that holds it still needs its callbacks.
        if (root->nested) {
            continue;
        }
        if (root->IsActive()) {
            roots_.push_back(root);
        } else {
            root->Release();
        }
    }
}

} // namespace Engine
