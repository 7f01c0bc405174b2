/*
 * Runs graphs of named states: `GraphRunner` calls `Run` once a frame, and `Send` calls it at
 * once. `Run` repeats `Move`, which leaves `current_` and enters `next_`, until no transition is
 * due. `GoTo` only sets `next_`, so a transition asked for inside an action waits for the loop
 * that is already running. `moving_` keeps that loop from nesting. Hiding or disabling the graph
 * clears both pointers, so it starts over at the first state.
 */
#include "engine/graph/StateGraph.h"

#include "engine/core/Log.h"
#include "engine/routine/Timers.h"
#include "engine/scene/LiveList.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

#include <algorithm>

inline namespace Engine {
namespace {

/// More moves than this in a row mean a circle of states that never waits.
constexpr int kMaxMoves = 1000;

class CallAction final : public StateAction {
public:
    explicit CallAction(std::function<void()> step) : step_(std::move(step)) {}

private:
    void OnEnter() override
    {
        // If the step throws, `Finish` is not reached, and the state's finish transition is not
        // taken.
        step_();
        Finish();
    }

    std::function<void()> step_;
};

class WaitAction final : public StateAction {
public:
    explicit WaitAction(Seconds duration) : duration_(duration) {}

private:
    void OnEnter() override
    {
        // The visit owns the timer, so one left over from an earlier visit cannot finish a later
        // one too soon.
        Service<Timers>().Add(ThisVisit(), duration_, std::nullopt, [this] { Finish(); });
    }

    Seconds duration_;
};

} // namespace

/// Lets every running graph move on once a frame.
class GraphRunner {
public:
    GraphRunner()
    {
        World::Current().OnPhase(
            Phase::Graphs, [this] { graphs.ForEach([](StateGraph& graph) { graph.Run(); }); });
    }

    LiveList<StateGraph> graphs;
};

GraphState& GraphState::Add(std::unique_ptr<StateAction> action)
{
    action->graph_ = &graph_;
    actions_.push_back(std::move(action));
    return *this;
}

GraphState& GraphState::Do(std::function<void()> step)
{
    return Do<CallAction>(std::move(step));
}

GraphState& GraphState::Wait(Seconds duration)
{
    return Do<WaitAction>(duration);
}

GraphState& GraphState::On(std::string event, std::string state)
{
    // A second `On` for the same event replaces the first.
    onEvent_[std::move(event)] = std::move(state);
    return *this;
}

GraphState& GraphState::Then(std::string state)
{
    return ThenIf([] { return true; }, std::move(state));
}

GraphState& GraphState::ThenIf(std::function<bool()> condition, std::string state)
{
    onFinish_.push_back({std::move(condition), std::move(state)});
    return *this;
}

GraphState& StateGraph::State(std::string_view name)
{
    GraphState* known = FindState(name);
    // `states_` is a list, so `current_`, `next_` and the references handed out stay valid when a
    // state is added.
    return known ? *known : states_.emplace_back(*this, std::string(name));
}

GraphState* StateGraph::FindState(std::string_view name)
{
    const auto found = std::ranges::find(states_, name, &GraphState::name_);
    return found != states_.end() ? &*found : nullptr;
}

void StateGraph::Send(std::string_view event)
{
    // A transition already chosen wins over later events. `Leave` sets `current_` to null before
    // it calls `OnExit`, so events sent from there are dropped.
    if (!current_ || next_) {
        return;
    }
    if (const auto transition = current_->onEvent_.find(event);
        transition != current_->onEvent_.end()) {
        GoTo(transition->second);
        Run();
    }
}

std::function<void()> StateGraph::Sender(std::string event)
{
    return Owned(this, [this, event = std::move(event)] { Send(event); });
}

std::string StateGraph::StateName() const
{
    return current_ ? current_->name_ : "";
}

void StateGraph::OnEnable()
{
    Service<GraphRunner>().graphs.Add(*this);
}

void StateGraph::OnDisable()
{
    next_ = nullptr;
    Leave();
}

void StateGraph::GoTo(const std::string& name)
{
    next_ = FindState(name);
    if (!next_) {
        Log::Error("The graph on {} has no state \"{}\"", GetObject().Path(), name);
        SetEnabled(false);
    }
}

void StateGraph::Run()
{
    // `moving_` is exchanged last: set before another condition returned early, it would stay true
    // and block each later run.
    if (!started_ || states_.empty() || std::exchange(moving_, true)) {
        return;
    }
    for (int moves = 0; IsLive() && Move(); ++moves) {
        if (moves == kMaxMoves) {
            Log::Error("The graph on {} circles through \"{}\" without waiting", GetObject().Path(),
                       StateName());
            SetEnabled(false);
        }
    }
    moving_ = false;
}

/// Enters the next state, if one is due.
bool StateGraph::Move()
{
    if (!current_) {
        next_ = &states_.front();
    } else if (!next_) {
        Guarded([this] { FollowFinish(); });
    }
    if (!next_) {
        return false;
    }
    Leave();
    // An action that hides the graph as it leaves takes the next state away.
    if (next_) {
        Enter(*std::exchange(next_, nullptr));
    }
    return true;
}

void StateGraph::Enter(GraphState& state)
{
    current_ = &state;
    for (const auto& action : state.actions_) {
        if (current_ != &state || next_) {
            break;
        }
        // Actions are reused from visit to visit, so the old result is cleared. `visit_` must
        // exist before `OnEnter`, which may give it to listeners as their owner.
        action->finished_ = false;
        action->visit_ = std::make_unique<Tracked>();
        Guarded([&] { action->OnEnter(); });
    }
}

void StateGraph::Leave()
{
    // `current_` is cleared first, so an `OnExit` that hides the graph finds nothing left to
    // leave.
    if (const GraphState* state = std::exchange(current_, nullptr)) {
        for (const auto& action : state->actions_) {
            // An action that was skipped on entering has no visit and gets no `OnExit`. For the
            // others, the visit ends before `OnExit` runs.
            if (std::exchange(action->visit_, nullptr)) {
                Guarded([&] { action->OnExit(); });
            }
        }
    }
}

void StateGraph::FollowFinish()
{
    // This holds for a state without actions too, which can move on at once. If no condition below
    // applies, the state stays and they are tried again in a later `Run`.
    if (!std::ranges::all_of(current_->actions_, &StateAction::finished_)) {
        return;
    }
    for (const auto& [condition, state] : current_->onFinish_) {
        if (condition()) {
            GoTo(state);
            return;
        }
    }
}

} // namespace Engine
