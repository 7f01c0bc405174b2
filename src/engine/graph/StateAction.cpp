/*
 * Passes an action's calls on to its graph, through a pointer that is null until `GraphState::Add`
 * sets it.
 */
#include "engine/graph/StateAction.h"

#include "engine/graph/StateGraph.h"

inline namespace Engine {

Object& StateAction::GetObject() const
{
    return graph_->GetObject();
}

void StateAction::Send(std::string_view event) const
{
    graph_->Send(event);
}

RoutineHandle StateAction::Start(Routine routine) const
{
    return graph_->Start(std::move(routine));
}

} // namespace Engine
