/*
 * Times a press: OnUpdate ends it with OnPress at the hold time, an earlier Up with OnClick.
 */
#include "campaign/joint/VarothAttackUSkillIcon.h"

#include "engine/core/Time.h"

namespace SingleCampaign {

void VarothAttackUSkillIcon::Down()
{
    pressStarted = Time::RealNow();
}

void VarothAttackUSkillIcon::Up()
{
    if (pressStarted) {
        const Event<>& outcome = IsHeld() ? OnPress : OnClick;
        // Cleared first, so the Up after a long press raises nothing.
        pressStarted.reset();
        outcome.Raise();
    }
}

void VarothAttackUSkillIcon::OnUpdate()
{
    if (IsHeld()) {
        Up();
    }
}

bool VarothAttackUSkillIcon::IsHeld() const
{
    return pressStarted && Time::HasReached(Time::RealNow(), *pressStarted + kHoldTime);
}

} // namespace SingleCampaign
