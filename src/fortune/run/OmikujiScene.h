#pragma once

inline namespace Engine {
class Object;
}

/// Registers the built-in scene "Omikuji", the fortune-collect run.
void RegisterFortuneRun();
/// Builds the run into a root that is not yet active, so that a scene may switch it offline first.
void BuildFortuneRun(Object& root);
