/*
 * Runs the action from a routine started on the component. The coroutine takes `action` by value,
 * so it outlives the caller's copy during the wait.
 */
#include "foundation/util/DelayUtil.h"

namespace Lumbra::DelayUtil {
namespace {

Routine CallAfter(Seconds delay, std::function<void()> action)
{
    co_await Wait(delay);
    action();
}

} // namespace

RoutineHandle InvokeWaitDelay(Component& component, Seconds delay, std::function<void()> action)
{
    return component.Start(CallAfter(delay, std::move(action)));
}

} // namespace Lumbra::DelayUtil
