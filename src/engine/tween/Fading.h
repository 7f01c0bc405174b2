#pragma once

#include "engine/scene/Object.h"

inline namespace Engine {

/// The alpha that fading an object changes: its group's if it has one or draws nothing itself
/// (then one is added), else that of its sprite, image or label.
float& AlphaOf(Object& object);

} // namespace Engine
