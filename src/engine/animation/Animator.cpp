/*
 * Moves one playhead per clip layer through its states and hands the resulting samples to a
 * ClipPose, which writes them to the objects. The runner steps enabled animators in one phase of
 * the frame and, in a later phase, shows again those marked stale since. Play only leaves a
 * request on a playhead; the next step carries it out, though the getters and Show already read it
 * through Shown(). Step repeats Advance until a layer rests, and Advance calls handlers and hooks
 * that may rewind the animator, so `run_` tells a running step that its playheads were replaced.
 */
#include "engine/animation/Animator.h"

#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/scene/LiveList.h"
#include "engine/scene/World.h"

#include <algorithm>

inline namespace Engine {
namespace {

/// Frame times that add up to a key's time on paper may fall short of it by a rounding error.
constexpr Seconds kRounding = 1e-6s;
/// Bounds a layer's work in one frame, since states of no length may form a circle.
constexpr int kMaxMovesPerFrame = 256;

} // namespace

/// Steps every enabled animator once a frame.
class AnimatorRunner {
public:
    AnimatorRunner()
    {
        World::Current().OnPhase(Phase::Animators, [this] { Step(); });
        World::Current().OnPhase(Phase::Layout, [this] { ShowLatecomers(); });
    }

    LiveList<Animator> animators;

private:
    void Step()
    {
        animators.ForEach([](Animator& animator) { animator.Step(Time::Delta()); });
    }

    /// What was shown or played after its step must not be drawn in the wrong pose for a frame.
    void ShowLatecomers()
    {
        animators.ForEach([](Animator& animator) {
            if (animator.stale_) {
                animator.Show();
            }
        });
    }
};

Animator::Animator(std::string_view clipsPath, std::string defaultState)
    : defaultState_(std::move(defaultState))
{
    SetClips(ClipSet::Load(clipsPath));
}

Animator::Animator(const Animator& original)
    : Component(original),
      speed(original.speed),
      clips_(original.clips_),
      defaultState_(original.defaultState_),
      handlers_(original.handlers_),
      entryHooks_(original.entryHooks_),
      pose_(original.pose_)
{
    // Playheads and parameters are not copied; they are built here from `clips_`, which the
    // initialisers have already set.
    Rewind();
}

void Animator::SetClips(std::shared_ptr<const ClipSet> clips)
{
    // Setting the same clips again must not restart them.
    if (clips == clips_) {
        return;
    }
    clips_ = std::move(clips);
    // Comes before the pose changes, because putting objects back to rest can run hooks, and a
    // Play from one of them must find playheads that fit the new clips.
    Rewind();
    pose_.SetClips(clips_);
    if (clips_ && !defaultState_.empty() && !HasState(defaultState_)) {
        Log::Error("The clips have no state \"{}\" to start in", defaultState_);
    }
}

void Animator::Rewind()
{
    ++run_;
    parameters_.clear();
    playheads_.assign(clips_ ? clips_->layers.size() : 0, {});
    for (std::size_t layer = 0; layer < playheads_.size(); ++layer) {
        playheads_[layer].place.state = clips_->layers[layer].defaultState;
    }
    // FindState searches as many layers as there are playheads, so they must be sized by now. The
    // named state replaces the default on its own layer only; without clips there are no layers
    // and nothing is found.
    if (const auto start = FindState(defaultState_)) {
        playheads_[start->layer].place.state = start->state;
    }
    stale_ = true;
}

void Animator::OnEnable()
{
    Service<AnimatorRunner>().animators.Add(*this);
}

void Animator::OnDisable()
{
    // Disabling the component alone, on an object that stays shown, keeps playheads and pose, so
    // that enabling it goes on from the same place.
    if (!GetObject().IsShown()) {
        Rewind();
        pose_.Rest();
    }
}

std::optional<Animator::StateAddress> Animator::FindState(std::string_view name) const
{
    for (std::size_t layer = 0; layer < playheads_.size(); ++layer) {
        const auto& [layerName, states, defaultState] = clips_->layers[layer];
        // The dot must follow the layer's name directly, so layer "Arm" does not claim
        // "Army.idle". The first test also guards `substr`, which throws if the name is shorter
        // than the layer's.
        const bool prefixed =
            name.starts_with(layerName) && name.substr(layerName.size()).starts_with('.');
        const auto found = std::ranges::find(
            states, prefixed ? name.substr(layerName.size() + 1) : name, &Clip::name);
        if (found != states.end()) {
            return StateAddress{layer, static_cast<std::size_t>(found - states.begin())};
        }
    }
    return std::nullopt;
}

void Animator::Play(std::string_view state)
{
    Request(state, std::nullopt);
}

void Animator::Play(std::string_view state, double progress)
{
    Request(state, progress);
}

void Animator::Request(std::string_view state, std::optional<double> progress)
{
    const auto address = FindState(state);
    if (!address || !GetObject().IsShown()) {
        return;
    }
    Playhead& head = playheads_[address->layer];
    // Compares with a pending request too, so asking for the same state twice in a frame changes
    // nothing.
    if (!progress && head.Shown().state == address->state) {
        return;
    }
    stale_ = true;
    // Another state was requested but not yet entered. In "idle", Play("walk") and then
    // Play("idle") drops the request, and "idle" runs on from its present time.
    if (!progress && head.place.state == address->state) {
        head.request.reset();
        return;
    }
    // With a length of 2 s, a progress of 0.25 starts at 0.5 s, and 1.5 is limited to the end at 2
    // s.
    const Seconds length = clips_->layers[address->layer].states[address->state].length;
    head.request = Place{address->state, length * Clamp01(progress.value_or(0))};
}

bool Animator::HasState(std::string_view state) const
{
    return FindState(state).has_value();
}

const Clip* Animator::ShownClip(std::size_t layer) const
{
    if (layer >= playheads_.size()) {
        return nullptr;
    }
    return &clips_->layers[layer].states[playheads_[layer].Shown().state];
}

std::string Animator::StateName(std::size_t layer) const
{
    const Clip* clip = ShownClip(layer);
    return clip ? clip->name : "";
}

Seconds Animator::StateLength(std::size_t layer) const
{
    const Clip* clip = ShownClip(layer);
    return clip ? clip->length : 0s;
}

float Animator::Progress(std::size_t layer) const
{
    const Clip* clip = ShownClip(layer);
    return clip ? Ratio(playheads_[layer].Shown().time.count(), clip->length.count()) : 0;
}

void Animator::SetParameter(std::string_view name, double value)
{
    // Removing the old entry keeps names unique and puts the new one last, where SetTrigger
    // expects it. A plain set thereby also turns a trigger back into an ordinary parameter.
    std::erase_if(parameters_, [&](const ParameterValue& old) { return old.name == name; });
    parameters_.push_back({std::string(name), value});
}

void Animator::SetTrigger(std::string_view name)
{
    SetParameter(name, 1);
    parameters_.back().isTrigger = true;
}

double Animator::Parameter(std::string_view name) const
{
    const auto found = std::ranges::find(parameters_, name, &ParameterValue::name);
    // A parameter that was never set reads as 0, so a condition such as "!ready" holds for it.
    return found != parameters_.end() ? found->value : 0;
}

void Animator::SetLayerWeight(std::size_t layer, double weight)
{
    if (layer < playheads_.size()) {
        playheads_[layer].weight = Clamp01(weight);
    }
}

Animator& Animator::On(std::string event, Owner owner,
                       std::function<void(const JsonValue&)> callback)
{
    handlers_.push_back({std::move(event), std::move(owner), std::move(callback)});
    return *this;
}

Animator& Animator::Bind(NamedValue value)
{
    pose_.Bind(std::move(value));
    return *this;
}

void Animator::Step(Seconds elapsed)
{
    // Handlers may change the clips, or hide and show the object, which starts it afresh.
    const auto clips = clips_;
    const int run = run_;
    const Seconds scaled = elapsed * speed;
    for (std::size_t layer = 0; layer < playheads_.size(); ++layer) {
        // Each layer gets the whole frame time. At a speed of 0 or less the time is 0, but
        // requests, entry hooks and transitions are still handled.
        Seconds time = scaled > 0s ? scaled : 0s;
        for (int move = 0; move < kMaxMovesPerFrame && Advance(layer, time); ++move) {
            // Moves that call handlers return true, so this test follows them before the playheads
            // are touched again. After a rewind `stale_` is set, which leaves the showing to
            // ShowLatecomers.
            if (run != run_ || !IsLive()) {
                return;
            }
        }
    }
    Show();
}

/// Makes the layer's next move within `time`, and takes off what that used. False once it rests.
bool Animator::Advance(std::size_t layer, Seconds& time)
{
    Playhead& head = playheads_[layer];
    const Clip& clip = clips_->layers[layer].states[head.place.state];
    const ClipEvent* event =
        head.nextEvent < clip.events.size() ? &clip.events[head.nextEvent] : nullptr;

    // Events wait until the state's entry hooks have run, but those already due go before a
    // request that leaves the state. The index moves on first, because the handler may replace the
    // playheads and leave `head` dangling.
    if (head.entered && event && event->time <= head.place.time) {
        ++head.nextEvent;
        Fire(*event);
        return true;
    }
    if (head.request) {
        Jump(layer, *head.request);
        return true;
    }
    // Marked before the hooks run, for the same reason. A state that a request replaces before
    // this point never runs its entry hooks.
    if (!std::exchange(head.entered, true)) {
        Call(entryHooks_, clip.name, {});
        return true;
    }
    if (Follow(layer, clip.when)) {
        return true;
    }

    const Seconds stop = event ? event->time : clip.length;
    // A head at 0.9999999 s counts as having reached a stop at 1 s.
    if (head.place.time + time + kRounding < stop) {
        head.place.time += time;
        return false;
    }
    // At 0.9 s of a 1 s loop, a frame of 0.3 s uses 0.1 s to reach the end and leaves 0.2 s for
    // the next round. The rounding allowance could make the rest negative, hence the limit.
    time = std::max(time - (stop - head.place.time), Seconds::zero());
    head.place.time = stop;
    // An event reached here is fired by the next call. A clip resting at its end comes back here
    // every frame, so `next` is followed as soon as its conditions hold.
    if (event || Follow(layer, clip.next)) {
        return true;
    }
    // A loop of no length would use up no time and never rest.
    const bool again = clip.loop && clip.length > 0s;
    if (again) {
        head.place.time = 0s;
        head.nextEvent = 0;
    }
    return again;
}

void Animator::Jump(std::size_t layer, Place place)
{
    const auto& events = clips_->layers[layer].states[place.state].events;
    // Events exactly at the starting time still fire, earlier ones are skipped: starting at 0.5 s
    // with events at 0.2, 0.5 and 0.9 s gives index 1.
    const auto next = std::ranges::lower_bound(events, place.time, {}, &ClipEvent::time);
    // `entered` falls back to false, so the entry hooks run even when a state is restarted; only
    // the weight outlives the jump.
    playheads_[layer] = {.place = place,
                         .request = std::nullopt,
                         .nextEvent = static_cast<std::size_t>(next - events.begin()),
                         .weight = playheads_[layer].weight};
}

bool Animator::Follow(std::size_t layer, const std::vector<ClipTransition>& transitions)
{
    const auto holds = [this](const ClipCondition& condition) {
        return condition.holds(Parameter(condition.parameter), condition.operand);
    };
    for (const auto& [conditions, to] : transitions) {
        // The first transition that holds wins, and one without conditions always holds.
        if (!std::ranges::all_of(conditions, holds)) {
            continue;
        }
        // Triggers are used up only by the transition taken; one that fails on another condition
        // leaves them set.
        for (const ClipCondition& condition : conditions) {
            std::erase_if(parameters_, [&](const ParameterValue& parameter) {
                return parameter.isTrigger && parameter.name == condition.parameter;
            });
        }
        Jump(layer, {to});
        return true;
    }
    return false;
}

/// Calls the handlers of that name; false if there are none.
bool Animator::Call(const std::vector<Handler>& handlers, const std::string& name,
                    const JsonValue& argument)
{
    bool found = false;
    for (std::size_t index = 0; index < handlers.size(); ++index) {
        if (handlers[index].name == name) {
            // Counts even if the owner is gone, so that Fire does not report the event as
            // unhandled.
            found = true;
            // A copy, because the handler may add others.
            if (const Handler handler = handlers[index]; handler.owner) {
                Guarded([&] { handler.call(argument); });
            }
        }
    }
    return found;
}

void Animator::Fire(const ClipEvent& event)
{
    if (!Call(handlers_, event.name, event.argument)) {
        Log::Error("The clip event \"{}\" on {} has no handler", event.name, GetObject().Path());
    }
}

void Animator::Show()
{
    // Cleared before the pose is written, because hooks run by the writing may call Play and set
    // it again.
    stale_ = false;
    std::vector<ClipPose::Sample> samples;
    for (std::size_t layer = 0; layer < playheads_.size(); ++layer) {
        const Playhead& head = playheads_[layer];
        samples.push_back({ShownClip(layer), head.Shown().time + kRounding, head.weight});
    }
    pose_.Show(GetObject(), samples);
}

} // namespace Engine
