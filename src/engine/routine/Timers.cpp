/*
 * Runs actions after a delay, once or at intervals. A timer lives as long as its owner reference
 * is set: cancelling or a single run clears it, and RunDue skips such timers and finally erases
 * them.
 */
#include "engine/routine/Timers.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>

inline namespace Engine {

void TimerHandle::Cancel() const
{
    if (const auto timer = timer_.lock()) {
        timer->owner = nullptr;
    }
}

TimerHandle Timers::Add(Owner owner, Seconds delay, std::optional<Seconds> interval,
                        std::function<void()> action)
{
    timers_.push_back(std::make_shared<Detail::Timer>(
        Detail::Timer{std::move(owner), Time::Now() + delay, interval, std::move(action)}));
    return TimerHandle(timers_.back());
}

void Timers::RunDue()
{
    // Timers that an action adds wait for the next frame.
    for (std::size_t i = 0, count = timers_.size(); i < count; ++i) {
        Detail::Timer& timer = *timers_[i];
        if (!timer.owner || !Time::HasReached(Time::Now(), timer.due)) {
            continue;
        }
        if (timer.interval) {
            // With an interval of 1 and a due time of 10, a run at 10.2 sets 11, but a run at 13
            // sets 13, so missed runs do not pile up.
            timer.due = std::max(timer.due + *timer.interval, Time::Now());
        } else {
            timer.owner = nullptr;
        }
        Guarded(timer.action);
    }
    std::erase_if(timers_, [](const auto& timer) { return !timer->owner; });
}

} // namespace Engine
