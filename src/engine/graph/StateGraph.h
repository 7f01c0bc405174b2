#pragma once

#include "engine/graph/StateAction.h"
#include "engine/scene/Component.h"

#include <any>
#include <functional>
#include <list>
#include <map>
#include <string>
#include <vector>

inline namespace Engine {

/// One state of a graph: its actions, which are entered in order, and its ways out.
class GraphState {
public:
    GraphState(StateGraph& graph, std::string name) : graph_(graph), name_(std::move(name)) {}

    /// Adds an action, made from the arguments.
    template <std::derived_from<StateAction> Action, class... Args>
    GraphState& Do(Args&&... arguments)
    {
        return Add(std::make_unique<Action>(std::forward<Args>(arguments)...));
    }
    /// Adds an action that calls `step` and finishes.
    GraphState& Do(std::function<void()> step);
    /// Adds an action that finishes after some game time.
    GraphState& Wait(Seconds duration);

    /// Goes to `state` on `event`.
    GraphState& On(std::string event, std::string state);
    /// Goes to `state` once all actions have finished. Of several, the first that applies is taken.
    GraphState& Then(std::string state);
    GraphState& ThenIf(std::function<bool()> condition, std::string state);

private:
    friend class StateGraph;

    struct FinishTransition {
        std::function<bool()> condition;
        std::string state;
    };

    GraphState& Add(std::unique_ptr<StateAction> action);

    StateGraph& graph_;
    std::string name_;
    std::vector<std::unique_ptr<StateAction>> actions_;
    std::map<std::string, std::string, std::less<>> onEvent_;
    std::vector<FinishTransition> onFinish_;
};

/// A flow of states, declared where the scene is built:
///
///     auto& graph = object.Add<StateGraph>();
///     const auto betRate = graph.Variable<int>("bet_rate");
///     graph.State("Idle").Do<Idle>(betRate).On("play", "Play");
///     graph.State("Play").Do<Play>(betRate).On("error", "Idle").Then("Playing");
///     graph.State("Playing").Wait(2s).Then("Idle");
///     playButton.OnClick(graph, graph.Sender("play"));
///
/// It enters its first state once the start hooks have run, leaves its state when it is hidden or
/// disabled, and begins again when it comes back. States that end at once run through in one frame.
class StateGraph final : public Component {
public:
    /// The state of that name, added if it is new.
    GraphState& State(std::string_view name);

    /// The variable of that name, added with the value `initial` if it is new. Throws if it has
    /// another type.
    template <class T>
    GraphVariable<T> Variable(const std::string& name, T initial = {})
    {
        const auto entry = variables_.try_emplace(name, GraphVariable<T>(std::move(initial))).first;
        return std::any_cast<GraphVariable<T>>(entry->second);
    }

    /// Follows the current state's transition for `event` at once; without one nothing happens.
    /// Sent while the state is being entered, it takes effect when that action returns, and the
    /// later actions are skipped.
    void Send(std::string_view event);
    /// A callback that sends `event`, for wiring buttons to the graph.
    std::function<void()> Sender(std::string event);

    /// Empty while the graph is not running.
    std::string StateName() const;

protected:
    void OnEnable() override;
    void OnStart() override { started_ = true; }
    void OnDisable() override;

private:
    friend class GraphRunner;

    GraphState* FindState(std::string_view name);
    void GoTo(const std::string& name);
    void Run();
    bool Move();
    void Enter(GraphState& state);
    void Leave();
    void FollowFinish();

    std::list<GraphState> states_;
    std::map<std::string, std::any> variables_;
    GraphState* current_ = nullptr;
    GraphState* next_ = nullptr;
    bool started_ = false;
    bool moving_ = false;
};

} // namespace Engine
