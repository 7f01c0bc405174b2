#pragma once

#include "engine/scene/Object.h"

inline namespace Engine {

/// The scenes by name. One is current; loading another destroys every object of it but those kept
/// across scenes.
namespace Scenes {

/// Adds a scene that is built in and can always be loaded.
void Register(std::string name, Template build);
/// Adds a scene whose content is in a bundle: it can be loaded only while it is unlocked.
void RegisterBundled(std::string name, Template build);
/// Unlocks a bundled scene for as long as the result is kept. A loaded bundle does this.
[[nodiscard]] std::shared_ptr<void> Unlock(const std::string& name);

bool IsBuiltIn(std::string_view name);
bool CanLoad(std::string_view name);

/// Replaces the scene when this frame ends; the last call of a frame wins. A scene that cannot be
/// loaded is logged and gives false, and the current one stays.
bool Load(std::string_view name);
/// Empty before the first load.
const std::string& Current();
/// The count of loads so far, which tells one visit of a scene from another: what a scene started
/// can tell whether that scene is still the one shown.
int Serial();

/// Only the World calls this.
void RunPendingLoad();

} // namespace Scenes

} // namespace Engine
