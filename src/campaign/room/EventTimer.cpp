#include "campaign/room/EventTimer.h"

#include "campaign/model/UsoloDataStore.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "foundation/util/DelayUtil.h"
#include "foundation/util/Timecop.h"

#include <cmath>

namespace SingleCampaign {

Ref<EventTimer> EventTimer::Instance()
{
    return Service<Ref<EventTimer>>();
}

DateTime EventTimer::ServerTime()
{
    const Ref<EventTimer> timer = Instance();
    return timer ? timer->GetServerCurrentTime() : Timecop::Now();
}

bool EventTimer::IsDue(double tick, double interval)
{
    return std::fmod(tick, std::trunc(interval)) == 0;
}

void EventTimer::OnCreate()
{
    Service<Ref<EventTimer>>() = this;
    lastBackedUpServerTime = Timecop::Now();
    synchronizedAt = Time::RealNow();
}

void EventTimer::SynchronizeServerTime()
{
    if (const auto time = UsoloDataStore::GetModel<Structure::InitializeTimeInfo>()) {
        lastBackedUpServerTime = time->current_time;
    }
    synchronizedAt = Time::RealNow();
    RestartCountUnlessRejoined();
    StopTickTimer();
}

DateTime EventTimer::GetServerCurrentTime() const
{
    return lastBackedUpServerTime + (Time::RealNow() - synchronizedAt);
}

void EventTimer::RestartCountUnlessRejoined()
{
    if (UsoloDataStore::Instance().InitializeBattleCount <= 1) {
        TickCount = 0;
    }
}

void EventTimer::StartTickTimer()
{
    if (std::exchange(isWorking, true)) {
        return;
    }
    RestartCountUnlessRejoined();
    runningTimer = Start(Tick());
    // The first tick may have stopped the clock before there was a handle to stop.
    if (!isWorking) {
        runningTimer.Stop();
    }
}

void EventTimer::StopTickTimer()
{
    isWorking = false;
    runningTimer.Stop();
}

Routine EventTimer::Tick()
{
    while (isWorking) {
        // A tick stands for the synchronised clock's whole second nearest to it, and the next one
        // waits for the following whole second: waiting a second from each tick's frame would lose
        // that frame every time, and a late frame would be made up with two ticks at once.
        const Seconds elapsed = Time::RealNow() - synchronizedAt;
        const Seconds next = synchronizedAt + Seconds(std::round(elapsed.count()) + 1);
        OnTick.Raise();
        co_await Until([next] { return Time::HasReached(Time::RealNow(), next); });
    }
}

void EventTimer::RegisterEventAtServerTime(const DateTime& targetServerTime,
                                           std::function<void()> action)
{
    if (const Seconds left = targetServerTime - GetServerCurrentTime(); left > 0s) {
        Lumbra::DelayUtil::InvokeWaitDelay(*this, Seconds(std::trunc(left.count())),
                                           std::move(action));
    }
}

} // namespace SingleCampaign
