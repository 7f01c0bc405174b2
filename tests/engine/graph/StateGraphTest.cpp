/*
 * Builds small state graphs and follows them through a trace of entries and exits. Entering a
 * state starts its actions in order; the state is left when they have all finished or when an
 * event it listens for arrives. Instant states pass within a single frame, while waits and
 * routines depend on the fixture's frame length of 0.1 s. The tests also cover what happens when
 * an action destroys or hides its own object, and graphs that cannot work.
 */
#include "engine/graph/StateGraph.h"

#include "engine/core/Event.h"
#include "engine/core/Time.h"
#include "support/WorldTest.h"

namespace {

/// Notes its entry in upper case and its exit in lower case, and leaves the rest to `script`.
class Scripted : public StateAction {
public:
    Scripted(std::string* trace, char mark, std::function<void(StateAction&)> script = {})
        : trace(trace), mark(mark), script(std::move(script))
    {
    }

private:
    void OnEnter() override
    {
        *trace += mark;
        // The mark comes first because the script may leave the state at once, and the exit mark
        // must then follow the entry mark.
        if (script) {
            script(*this);
        }
    }
    void OnExit() override { *trace += static_cast<char>(std::tolower(mark)); }

    std::string* trace;
    char mark;
    std::function<void(StateAction&)> script;
};

class StateGraphTest : public WorldTest {
protected:
    StateGraphTest() { Time::SetTargetFrameRate(10); }

    std::string trace;
    Ref<Object> owner = Instantiate("Owner");
    StateGraph& graph = owner->Add<StateGraph>();
};

TEST_F(StateGraphTest, InstantStatesRunThroughInOneFrameSharingVariables)
{
    const auto count = graph.Variable<int>("count");
    // `Add` runs three times within the frame: the count goes 1, 2, 3, and at 3 the condition
    // fails and `Ask` follows.
    graph.State("Add")
        .Do([count] { ++*count; })
        .ThenIf([count] { return *count < 3; }, "Add")
        .Then("Ask");
    // The first action leaves the state while it is being entered, so X never starts and the trace
    // shows `Aa` and then `B`.
    graph.State("Ask")
        .Do<Scripted>(&trace, 'A', [](StateAction& action) { action.Send("yes"); })
        .Do<Scripted>(&trace, 'X')
        .On("yes", "Idle");
    graph.State("Idle").Do<Scripted>(&trace, 'B');
    Step();
    EXPECT_EQ(graph.StateName(), "Idle");
    EXPECT_EQ(*graph.Variable<int>("count"), 3);
    EXPECT_EQ(trace, "AaB");
}

TEST_F(StateGraphTest, FinishesOnceAllActionsHaveAndIgnoresOtherEvents)
{
    Event<> answered;
    graph.State("Ask")
        .Do<Scripted>(&trace, 'A',
                      [&](StateAction& action) {
                          // Owned by this visit to the state, the listener goes away when the
                          // state is left; otherwise it would call an action that is no longer
                          // running.
                          answered.Add(action.ThisVisit(), [&action] { action.Finish(); });
                      })
        .Wait(0.5s)
        .Then("Done");
    graph.State("Done").On("again", "Ask");
    Step(2);
    // `Ask` does not listen for this event, so it is dropped. If it were kept, `Done` would
    // receive it and lead straight back.
    graph.Send("again");
    answered.Raise();
    // The state was entered in the first frame, so the 0.5 s wait ends in the sixth. After these
    // three, five have passed and the trace still has no exit.
    Step(3);
    EXPECT_EQ(trace, "A");
    Step();
    EXPECT_EQ(graph.StateName(), "Done");
    EXPECT_FALSE(answered.HasListeners());

    graph.Sender("again")();
    // The wait is long over, but nobody raised `answered` on this visit, so the state must not
    // finish.
    Step(10);
    EXPECT_EQ(graph.StateName(), "Ask");
}

Routine SendLater(StateAction* action)
{
    co_await Wait(0.2s);
    // `Kick` was left in its first frame, so the action belongs to a past state by now. Its event
    // still reaches the graph and is handled by the current state.
    action->Send("late");
}

TEST_F(StateGraphTest, ARoutineOutlivesItsState)
{
    graph.State("Kick")
        .Do<Scripted>(&trace, 'A',
                      [](StateAction& action) {
                          action.Start(SendLater(&action));
                          action.Finish();
                      })
        .Then("Idle");
    graph.State("Idle").On("late", "End");
    graph.State("End");
    Step(4);
    EXPECT_EQ(graph.StateName(), "End");
}

TEST_F(StateGraphTest, AnActionMayHideOrDestroyItsObject)
{
    graph.State("Open").Do<Scripted>(&trace, 'A').On("close", "Close").On("end", "End");
    // Hiding the object stops the graph in the middle of the state, so X is not entered and the
    // state name becomes empty.
    graph.State("Close").Do([this] { owner->SetActive(false); }).Do<Scripted>(&trace, 'X');
    graph.State("End")
        .Do<Scripted>(&trace, 'E', [](StateAction& action) { action.GetObject().DestroyNow(); })
        .Do<Scripted>(&trace, 'X');
    Step();
    graph.Send("close");
    Step();
    EXPECT_EQ(graph.StateName(), "");
    // Showing the object starts the graph again from its first state, which adds the second `A` to
    // the trace.
    owner->SetActive(true);
    Step();
    const auto end = graph.Sender("end");
    end();
    Step();
    // The graph was destroyed by the first call, and the sender must then do nothing.
    end();
    EXPECT_EQ(trace, "AaAaEe");
}

TEST_F(StateGraphTest, AFaultyGraphIsReportedAndStops)
{
    // An instant state that leads to itself would loop forever within one frame.
    graph.State("Round").Then("Round");
    Instantiate("Other").Add<StateGraph>().State("Start").Then("Nowhere");
    Step(3);
    // Two errors after three frames show that a faulty graph reports once and then stays stopped.
    EXPECT_EQ(errors.size(), 2U);
    EXPECT_TRUE(TakeError("circles"));
    EXPECT_TRUE(TakeError("Nowhere"));
}

} // namespace
