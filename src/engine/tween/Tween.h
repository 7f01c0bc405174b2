#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Seconds.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "engine/tween/Ease.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

inline namespace Engine {

class TweenNode;

/// A tween's pace as a speed, in place of a duration: `PerSecond{50}`.
struct PerSecond {
    double units = 0;
};

/// How long a tween takes: a duration, or a speed from which the duration follows as it begins.
struct Pace {
    template <class Count, class Period>
    Pace(std::chrono::duration<Count, Period> duration) : duration(duration)
    {
    }
    Pace(PerSecond speed) : speed(speed.units) {}

    Seconds duration{};
    double speed = 0;
};

/// A handle to a change over game time. Making one starts it; the handle need not be kept.
///
///     Tween::MoveTo(card, {0, 120}, 0.5s).With(Ease::OutBack).OnComplete(this, &Hand::Settle);
///     Tween::Value(this, shown, medals, PerSecond{50}, [this](float count) { Draw(count); });
///     co_await Tween::FadeTo(cover, 0, 0.3s).Finished();
///
/// A tween first moves in the next tween phase, eases out exponentially unless told otherwise, runs
/// on while its object is hidden, and ends silently with its owner or target. As it begins, after
/// its delay, it reads its start value and kills any running tween of the same property.
/// Every operation is harmless on an empty handle or an ended tween, and safe in any callback.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;

    /// Hands each step's value to `apply`.
    static Tween Value(Owner owner, double from, double to, Pace pace,
                       std::function<void(float)> apply);
    static Tween Value(Owner owner, Vec2 from, Vec2 to, Pace pace, std::function<void(Vec2)> apply);
    static Tween Value(Owner owner, Color from, Color to, Pace pace,
                       std::function<void(Color)> apply);
    /// Only lets time pass, for the sake of its callbacks or its place in a sequence.
    static Tween Timer(Owner owner, Seconds duration);
    /// An empty sequence, to be filled with Append and Join.
    static Tween Sequence(Owner owner);

    /// Moves to a position, or by an offset, in the parent's space.
    static Tween MoveTo(const Ref<Object>& target, Vec2 position, Pace pace);
    static Tween MoveBy(const Ref<Object>& target, Vec2 offset, Pace pace);
    static Tween MoveToWorld(const Ref<Object>& target, Vec2 position, Pace pace);
    static Tween ScaleTo(const Ref<Object>& target, Vec2 scale, Pace pace);
    static Tween ResizeTo(const Ref<Object>& target, Vec2 size, Pace pace);
    /// Turns counter-clockwise, full turns included.
    static Tween RotateBy(const Ref<Object>& target, double degrees, Pace pace);
    /// Changes the colour, with its alpha, of the target's sprite, image or label.
    static Tween TintTo(const Ref<Object>& target, Color color, Pace pace);
    /// Changes the alpha of the target's own sprite, image or label. If the target has an alpha
    /// group, or draws nothing itself, it fades with all beneath it.
    static Tween FadeTo(const Ref<Object>& target, double alpha, Pace pace);
    /// Knocks the scale out by `amount` and lets it swing back to rest, with `vibrato` swings a
    /// second. `elasticity`, from 0 to 1, is how far it swings to the other side.
    static Tween Punch(const Ref<Object>& target, Vec2 amount, Seconds duration, int vibrato = 10,
                       double elasticity = 1);

    Tween With(Ease ease) const;
    /// Waits before it begins. In a sequence the wait starts when its turn comes.
    Tween After(Seconds delay) const;
    /// Plays `times` times in all, each from the start.
    Tween Repeat(int times = kForever) const;
    /// Plays `times` times in all, every second one backwards. Not for sequences.
    Tween PingPong(int times = 2) const;
    /// Names what a value tween changes, so that it replaces its object's running tween of that
    /// name.
    Tween Driving(std::string property) const;

    /// Listeners, as for Event::Add: an owner, then a callback or a member function.
    template <class Listener, class Callback>
    Tween OnStart(Listener&& owner, Callback callback) const
    {
        return Listen(Moment::Start, owner, std::move(callback));
    }
    template <class Listener, class Callback>
    Tween OnUpdate(Listener&& owner, Callback callback) const
    {
        return Listen(Moment::Update, owner, std::move(callback));
    }
    /// Not called for a tween that is killed or replaced.
    template <class Listener, class Callback>
    Tween OnComplete(Listener&& owner, Callback callback) const
    {
        return Listen(Moment::Complete, owner, std::move(callback));
    }

    /// Makes `step` part of this sequence, to run when all that was added before has ended.
    Tween Append(const Tween& step) const;
    /// Makes `step` part of this sequence, to run alongside the step appended last.
    Tween Join(const Tween& step) const;

    Tween Pause() const;
    Tween Resume() const;
    /// Ends it where it is.
    void Kill() const;
    /// Ends it now at its end value, with the start and completion callbacks still due.
    void Complete() const;
    /// Changes the length of one play, also while it runs; the elapsed time stays.
    void SetDuration(Seconds duration) const;

    /// True until it has completed or been killed, also while it waits or is paused.
    bool IsActive() const;
    bool IsComplete() const;
    /// The length of one play. It is 0 for a sequence, and before a tween by speed has begun.
    Seconds Duration() const;
    /// The time since the current play began.
    Seconds Elapsed() const;
    /// Waits until the tween has ended, in whatever way.
    Routine Finished() const;

    /// The active tweens whose owner or target is `object` or one of its components.
    static std::vector<Tween> Of(const Ref<Object>& object);
    static void KillAll(const Ref<Object>& object);
    static void CompleteAll(const Ref<Object>& object);

private:
    enum class Moment { Start, Update, Complete };

    /// Starts `node`.
    explicit Tween(std::shared_ptr<TweenNode> node);

    template <class Edit>
    Tween Edited(Edit edit) const;
    Event<>* EventAt(Moment moment) const;
    Tween AddStep(const Tween& step, bool joins) const;

    template <class Listener, class Callback>
    Tween Listen(Moment moment, Listener& owner, Callback callback) const
    {
        if (Event<>* event = EventAt(moment)) {
            event->Add(owner, std::move(callback));
        }
        return *this;
    }

    std::shared_ptr<TweenNode> node_;
};

} // namespace Engine
