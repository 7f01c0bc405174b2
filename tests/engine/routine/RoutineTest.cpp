/*
 * Checks when routines go on, end and fail. Actor offers small routines that wait and then write a
 * word into a shared trace, so the order of the words shows the order of events. A routine is
 * started through a component, which owns it: hiding, removing or destroying that component ends
 * it. Routines can await one another, either directly or through the handle of one that runs by
 * itself. Steps are whole frames, and the expected words follow from counting them.
 */
#include "support/WorldTest.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

class Actor : public Component {
public:
    // The trace is kept by reference and must outlive the actor.
    explicit Actor(Trace& trace) : trace_(trace) {}

    Routine Say(std::string word, Seconds delay)
    {
        co_await Wait(delay);
        trace_.push_back(word);
    }

    Task<int> Answer(Seconds delay)
    {
        co_await Wait(delay);
        co_return 42;
    }

    // Runs the first routine as part of this one; the overload with a handle waits for one that
    // was started on its own.
    Routine SayAfter(Routine first, std::string word)
    {
        co_await std::move(first);
        trace_.push_back(word);
    }

    Routine SayAfter(RoutineHandle first, std::string word)
    {
        co_await first;
        trace_.push_back(word);
    }

    Routine SayAnswerOf(Ref<Actor> other)
    {
        trace_.push_back(std::to_string(co_await other->Answer(1s)));
    }

    Routine DoBetweenFrames(std::function<void()> action)
    {
        // This wait lets Start return before the action runs, so an action may use the handle that
        // Start gives.
        co_await NextFrame();
        action();
        trace_.push_back("ran on in " + GetObject().Name());
        co_await NextFrame();
        trace_.push_back("resumed");
    }

    Routine EveryWait(const bool* flag)
    {
        trace_.push_back("begun");
        co_await EndOfFrame();
        trace_.push_back("frame end");
        co_await WaitReal(1s);
        trace_.push_back("real");
        co_await Until([flag] { return *flag; });
        trace_.push_back("flag");
    }

private:
    Trace& trace_;
};

class RoutineTest : public WorldTest {
protected:
    Ref<Actor> NewActor() { return Instantiate("Actor").Add<Actor>(trace); }

    Trace trace;
    Ref<Actor> actor = NewActor();
};

TEST_F(RoutineTest, GameWaitsCountWholeFramesAndZeroIsTheNextFrame)
{
    actor->Start(actor->Say("second", 1s));
    actor->Start(actor->Say("zero", 0s));
    // Start runs a routine up to its first wait, and even a wait of zero lasts until the next
    // frame.
    EXPECT_THAT(trace, ElementsAre());
    Step();
    EXPECT_THAT(trace, ElementsAre("zero"));
    // One second is 30 frames: after 1 + 28 steps the wait still holds, and the next step ends it.
    Step(28);
    EXPECT_THAT(trace, ElementsAre("zero"));
    Step();
    EXPECT_THAT(trace, ElementsAre("zero", "second"));
}

TEST_F(RoutineTest, OnlyGameWaitsFollowTheTimeScale)
{
    Time::SetScale(0);
    bool flag = false;
    actor->Start(actor->Say("game", 0.1s));
    actor->Start(actor->EveryWait(&flag));
    EXPECT_THAT(trace, ElementsAre("begun"));
    RunFor(2s);
    // At scale 0 the game wait of 0.1 s does not end, while the end of the frame and real time
    // still arrive.
    EXPECT_THAT(trace, ElementsAre("begun", "frame end", "real"));
    flag = true;
    Step();
    EXPECT_EQ(trace.back(), "flag");
}

TEST_F(RoutineTest, AWaiterGoesOnInTheFrameInWhichTheOtherEndsOrIsStopped)
{
    const Ref<Actor> other = NewActor();
    actor->Start(actor->SayAfter(other->Start(other->Say("first", 0s)), "after the end"));
    // Here a handle is awaited, so the waiter belongs to another object and lives on when the
    // awaited routine is stopped.
    actor->Start(actor->SayAfter(other->Start(other->Say("never", 9s)), "after the stop"));
    Step();
    EXPECT_THAT(trace, ElementsAre("first", "after the end"));
    other->GetObject().Destroy();
    Step();
    EXPECT_EQ(trace.back(), "after the stop");
}

TEST_F(RoutineTest, ACallIntoSomethingDestroyedEndsThere)
{
    const Ref<Actor> lasting = NewActor();
    const Ref<Actor> doomed = NewActor();
    actor->Start(actor->SayAnswerOf(lasting));
    actor->Start(actor->SayAnswerOf(doomed));
    actor->Start(actor->SayAfter(doomed->Say("never", 1s), "went on"));
    doomed->GetObject().DestroyNow();
    RunFor(2s);
    // A plain routine that ends early lets its caller go on at once, before the answer that takes
    // a second. A Task that ends early has no value to give, so its caller ends with an error.
    EXPECT_THAT(trace, ElementsAre("went on", "42"));
    EXPECT_TRUE(TakeError("ended before it had a value"));
}

TEST_F(RoutineTest, EndingItselfRunsOnToTheNextWaitAndNoFurther)
{
    RoutineHandle handle;
    const std::function<void()> endings[] = {
        [&] { handle.Stop(); },
        [&] { actor->SetActive(false); },
        [&] { actor->Remove(); },
        [&] { actor->GetObject().DestroyNow(); },
    };
    for (const auto& ending : endings) {
        trace.clear();
        actor = NewActor();
        // The actor is made anew for each ending, since most of them use it up.
        handle = actor->Start(actor->SayAfter(actor->DoBetweenFrames(ending), "caller"));
        Step(3);
        // The words after the action are still written, even when the object was destroyed in it;
        // the next wait does not return, and the awaiting caller does not go on either.
        EXPECT_THAT(trace, ElementsAre("ran on in Actor"));
        EXPECT_FALSE(handle.IsRunning());
    }
}

TEST_F(RoutineTest, HidingEndsRoutinesButNotTimers)
{
    actor->Start(actor->Say("routine", 0.5s));
    actor->After(0.5s, [&] { trace.push_back("once"); });
    const TimerHandle repeating = actor->Every(0.1s, 0.5s, [&] { trace.push_back("again"); });
    actor->SetActive(false);
    // A hidden component starts no routine and gives back a handle that is not running.
    EXPECT_FALSE(actor->Start(actor->Say("hidden start", 0s)).IsRunning());
    RunFor(0.7s);
    repeating.Cancel();
    actor->SetActive(true);
    RunFor(2s);
    // The timers fire at 0.1, 0.5 and 0.6 s and the cancel comes at 0.7 s. Showing the actor again
    // does not revive its routine.
    EXPECT_THAT(trace, ElementsAre("again", "once", "again"));
}

TEST_F(RoutineTest, AnExceptionEndsOnlyItsOwnRoutine)
{
    const auto fail = [] { throw std::runtime_error("boom"); };
    actor->Start(actor->SayAfter(actor->DoBetweenFrames(fail), "caller"));
    actor->Start(actor->Say("bystander", 0s));
    Step(3);
    // The exception also ends the caller that awaited the failing routine, so "caller" is missing
    // too.
    EXPECT_THAT(trace, ElementsAre("bystander"));
    EXPECT_TRUE(TakeError("Actor: boom"));
}

} // namespace
