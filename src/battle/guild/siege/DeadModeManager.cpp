/*
 * Leaves dead mode once the siege record says so: after a three-second knock-down at zero hit
 * points, or at once if the server is back in normal mode with some left. Hiding deadPac in
 * backToNormal makes later calls return early.
 */
#include "battle/guild/siege/DeadModeManager.h"

#include "battle/guild/link/SetSiegeData.h"
#include "battle/guild/screen/Main.h"
#include "battle/guild/screen/UIBtnObjects.h"
#include "engine/animation/Animator.h"

namespace {

constexpr Seconds kKnockDownTime = 3s;

} // namespace

void DeadModeManager::PerformDeadStatus()
{
    if (!deadPac->GetObject().IsActive()) {
        return;
    }
    const SiegeData& siege = mainClass->siegeData->SiegeParam;
    if (siege.hp == 0) {
        Start(KnockDown());
    } else if (siege.hp > 0 && siege.siegeMode == SiegeData::kNormal) {
        backToNormal();
    }
}

Routine DeadModeManager::KnockDown()
{
    deadPac->Play("knock_down");
    co_await Wait(kKnockDownTime);
    // Put back before the object is hidden in backToNormal.
    deadPac->Play("Normal");
    backToNormal();
}

void DeadModeManager::backToNormal() const
{
    Main& main = *mainClass;
    deadPac->SetActive(false);
    main.IsDeadMode = false;
    main.DeadModeToNormalMode();
    main.toNormalMode();
    main.uiObjects->DeadStatusSet(false);
    main.uiObjects->NormalModeStatusSet();
    main.ResumeNormalMode();
}
