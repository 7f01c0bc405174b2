/*
 * Sets up the services of a launch and drives its frames as lists of work, one list for each
 * phase. Step runs the phases in order, repeats Physics as often as the passed time demands, and
 * frees destroyed objects at the very end, when no phase is running.
 */
#include "engine/scene/World.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/routine/Scheduler.h"
#include "engine/routine/Timers.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Stage.h"

inline namespace Engine {

World::World()
{
    // Comes first, as a service's constructor may need the World to register its work.
    services_.Lend(*this);
    Scheduler& scheduler = Service<Scheduler>();
    Timers& timers = Service<Timers>();
    Stage& stage = Service<Stage>();

    OnPhase(Phase::Start, [&] { stage.RunStartHooks(); });
    OnPhase(Phase::Arrivals, [this] { RunArrivals(); });
    OnPhase(Phase::Physics, [&] { stage.RunFixedUpdateHooks(); });
    OnPhase(Phase::Update, [&] { stage.RunUpdateHooks(); });
    // Within a phase, work runs in the order of registration: routines before timers here,
    // destroys before the scene load below.
    OnPhase(Phase::Routines, [&] { scheduler.ResumeDue(); });
    OnPhase(Phase::Routines, [&] { timers.RunDue(); });
    OnPhase(Phase::LateUpdate, [&] { stage.RunLateUpdateHooks(); });
    OnPhase(Phase::FrameEnd, [&] { scheduler.ResumeAtFrameEnd(); });
    OnPhase(Phase::Cleanup, [&] { stage.RunPendingDestroys(); });
    OnPhase(Phase::Cleanup, Scenes::RunPendingLoad);
}

World::~World()
{
    Stage& stage = Service<Stage>();
    stage.RunQuitHooks();
    stage.DestroyEverything();
    // Arrivals still waiting are dropped without being run, while the services still exist.
    std::exchange(arrivals_, {}).clear();
}

void World::Step(Seconds elapsed)
{
    Time::Advance(elapsed);
    for (const Phase phase : {Phase::Start, Phase::Arrivals, Phase::Input}) {
        Run(phase);
    }
    // The remainder carries over: were the fixed step 0.02, a delta of 0.05 would run Physics
    // twice and leave 0.01.
    for (unsimulated_ += Time::Delta(); Time::HasReached(unsimulated_, Time::kFixedStep);
         unsimulated_ -= Time::kFixedStep) {
        Run(Phase::Physics);
    }
    for (const Phase phase :
         {Phase::Update, Phase::Routines, Phase::Tweens, Phase::Graphs, Phase::Animators,
          Phase::LateUpdate, Phase::FrameEnd, Phase::Cleanup, Phase::Layout, Phase::Draw}) {
        Run(phase);
    }
    Service<Stage>().FreeDestroyed();
}

void World::OnPhase(Phase phase, std::function<void()> work)
{
    work_[static_cast<int>(phase)].push_back(std::move(work));
}

void World::Post(std::function<void()> arrival)
{
    arrivals_.push_back(std::move(arrival));
}

void World::Pause()
{
    // A repeated call finds the flag already set and runs no hooks.
    if (!std::exchange(paused_, true)) {
        Service<Stage>().RunPauseHooks();
    }
}

void World::Resume()
{
    if (std::exchange(paused_, false)) {
        Service<Stage>().RunResumeHooks();
    }
}

void World::Run(Phase phase)
{
    // A list keeps its elements in place, so work that registers more for this same phase does not
    // break the loop.
    for (const auto& work : work_[static_cast<int>(phase)]) {
        Guarded(work);
        Service<Scheduler>().ResumeReleased();
    }
}

void World::RunArrivals()
{
    // What an arrival posts goes into the fresh list and waits for the next frame.
    for (const auto& arrival : std::exchange(arrivals_, {})) {
        Guarded(arrival);
    }
}

} // namespace Engine
