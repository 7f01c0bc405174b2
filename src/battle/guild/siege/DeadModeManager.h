#pragma once

#include "engine/scene/Component.h"

inline namespace Engine {
class Animator;
}
class Main;

/// Ends dead mode, in which the own guild is down and its castle under attack.
class DeadModeManager : public Component {
public:
    /// Looks at the siege record after each context.
    void PerformDeadStatus();

    Ref<Main> mainClass;
    Ref<Animator> deadPac;

private:
    Routine KnockDown();
    void backToNormal() const;
};
