#pragma once

#include "engine/scene/Component.h"

#include <functional>

namespace Lumbra::DelayUtil {

/// Calls `action` after some game time, on a later frame at the earliest. Unlike Component::After,
/// it is dropped when the component's object is hidden first.
RoutineHandle InvokeWaitDelay(Component& component, Seconds delay, std::function<void()> action);

} // namespace Lumbra::DelayUtil
