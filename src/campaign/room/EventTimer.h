#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "foundation/util/DateTime.h"

namespace SingleCampaign {

/// The battle clock: it keeps the server's time and, while it runs, ticks once a second. The
/// server's time is taken when synchronising and runs on from there with real time, whatever the
/// device's wall clock does meanwhile.
class EventTimer : public Component {
public:
    /// Empty before the scene's first frame.
    static Ref<EventTimer> Instance();
    /// The instance's server time, or the device's time when there is no instance.
    static DateTime ServerTime();
    /// Whether something with this interval, cut to whole seconds, acts on the tick; 0 never does.
    static bool IsDue(double tick, double interval);

    /// Takes the time of the last own initialize fact, and stops the ticks.
    void SynchronizeServerTime();
    DateTime GetServerCurrentTime() const;

    /// The first tick comes at once. Does nothing when the clock runs.
    void StartTickTimer();
    void StopTickTimer();
    bool IsWorkingTickTimer() const { return isWorking; }
    void InclementTickCount() { ++TickCount; }
    /// Does nothing for a time that has passed.
    void RegisterEventAtServerTime(const DateTime& targetServerTime, std::function<void()> action);

    /// Sets the rhythm of enemies and CPU allies.
    double TickCount = 0;
    Event<> OnTick;

private:
    void OnCreate() override;
    void RestartCountUnlessRejoined();
    Routine Tick();

    RoutineHandle runningTimer;
    bool isWorking = false;
    DateTime lastBackedUpServerTime;
    /// The steady clock's reading when the server's time was taken: the device's wall clock may
    /// be set, or leave daylight saving, during a battle.
    Seconds synchronizedAt{};
};

} // namespace SingleCampaign
