#pragma once

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

#include <memory>
#include <string_view>

inline namespace Engine {

class Object;
class StateGraph;

/// A value that a graph's actions share: a number, a flag, a text or a `Ref<Object>`. Copies of the
/// handle lead to the same value. One made from a plain value serves as a constant.
template <class T>
class GraphVariable {
public:
    GraphVariable(T value = {}) : value_(std::make_shared<T>(std::move(value))) {}

    T& operator*() const { return *value_; }
    T* operator->() const { return value_.get(); }

private:
    std::shared_ptr<T> value_;
};

/// What a state does. It begins in OnEnter and ends with Finish or Send, there or at a later time.
class StateAction : public Tracked {
public:
    /// The object that carries the graph. Not yet valid in a constructor.
    Object& GetObject() const;
    /// An owner that ends when the state is left, for listeners that must not outlast it:
    /// `link->OnToggle.Add(ThisVisit(), ...)`. Empty outside the state.
    Owner ThisVisit() const { return visit_.get(); }

    /// The state follows its finish transition once all its actions have finished. Does nothing
    /// when the state has been left.
    void Finish() { finished_ = true; }
    /// See StateGraph::Send.
    void Send(std::string_view event) const;
    /// Starts a routine that may outlive the state. It ends when the graph's object is hidden.
    RoutineHandle Start(Routine routine) const;

protected:
    /// An exception is logged and leaves the action unfinished.
    virtual void OnEnter() = 0;
    virtual void OnExit() {}

private:
    friend class GraphState;
    friend class StateGraph;

    StateGraph* graph_ = nullptr;
    std::unique_ptr<Tracked> visit_;
    bool finished_ = false;
};

} // namespace Engine
