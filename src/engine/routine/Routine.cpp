/*
 * Starts routines as fibers and makes the wait objects that they await. The Scheduler's list owns
 * a started fiber, while sets and handles refer to it weakly, so a handle may outlive its routine
 * and then reports it as not running.
 */
#include "engine/routine/Routine.h"

#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/routine/Scheduler.h"

inline namespace Engine {

using Detail::Wake;

bool RoutineHandle::IsRunning() const
{
    const auto fiber = fiber_.lock();
    return fiber && fiber->IsRunning();
}

void RoutineHandle::Stop() const
{
    if (const auto fiber = fiber_.lock()) {
        fiber->Stop();
    }
}

RoutineHandle RoutineSet::Start(Detail::Call& root, const std::type_info& starter)
{
    const auto fiber = std::make_shared<Detail::Fiber>(root, starter);
    const RoutineHandle handle(fiber);
    std::erase_if(started_, [](const RoutineHandle& earlier) { return !earlier.IsRunning(); });
    started_.push_back(handle);
    // Comes before Resume so that routines started during the first run are listed after this one.
    Service<Scheduler>().Add(fiber);
    fiber->Resume();
    return handle;
}

void RoutineSet::StopAll()
{
    // The list is emptied first, so a routine's end that reaches this set again cannot disturb the
    // loop.
    for (const RoutineHandle& routine : std::exchange(started_, {})) {
        routine.Stop();
    }
}

Waiting NextFrame()
{
    return Wait(0s);
}

Waiting EndOfFrame()
{
    return Waiting({.on = Wake::On::FrameEnd});
}

Waiting Wait(Seconds duration)
{
    return Waiting({.on = Wake::On::GameTime, .time = Time::Now() + duration});
}

Waiting WaitReal(Seconds duration)
{
    return Waiting({.on = Wake::On::RealTime, .time = Time::RealNow() + duration});
}

Waiting Until(std::function<bool()> condition)
{
    return Waiting({.on = Wake::On::Condition, .condition = std::move(condition)});
}

} // namespace Engine
