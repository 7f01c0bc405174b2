#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Object.h"

using BoolEvent = Event<bool>;
using IntValueEvent = Event<int>;
using ObjectTextEvent = Event<Object&, const std::string&>;
