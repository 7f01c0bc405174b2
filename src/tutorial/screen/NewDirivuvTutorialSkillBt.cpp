/*
 * Writes the skill's cost and runs its cool-down.
 */
#include "tutorial/screen/NewDirivuvTutorialSkillBt.h"

#include "engine/animation/Animator.h"

#include <fmt/format.h>

void NewDirivuvTutorialSkillBt::StartTimer()
{
    // A wait of 8 s gives a speed of 0.125, stretching a one-second clip to 8 s.
    view.timer->speed = Ratio(1, WaitTime.count());
    view.timer->Play("Timer", 0);
    IsMovingTimer = true;
    After(WaitTime, [this] { IsMovingTimer = false; });
}

void NewDirivuvTutorialSkillBt::usePtDraw() const
{
    view.SPValue->SetText(fmt::format("<color=#FFFFFF>{}</color>", SP));
}
