/*
 * Redraws the time bar and the cannon button on each update, and the hit-point bar only when the
 * value has changed.
 */
#include "battle/guild/siege/CastleUIManager.h"

#include "battle/common/screen/Countdown.h"
#include "battle/guild/link/JsonHolder.h"
#include "battle/guild/link/SetSiegeData.h"

#include <cmath>

void CastleUIManager::OnUpdate()
{
    const SiegeData& siege = siegeData->SiegeParam;
    const auto limit = static_cast<double>(siege.limitTime);
    // Milliseconds become whole seconds: a span of 180500 gives 180.
    const double length = std::trunc((limit - static_cast<double>(siege.startTime)) / 1000);
    castleTimeBar->SetFillAmount(Ratio(static_cast<double>(Countdown::Left(limit)), length));
    // shownHp starts empty, so the first update draws the bar whatever the value.
    if (std::exchange(shownHp, siege.hp) != siege.hp) {
        castleHPBar->SetFillAmount(Ratio(siege.hp, siege.maxHP));
    }
    if (CannonBtn) {
        CannonBtn->SetInteractable(siege.canCannon &&
                                   !link->IsHeldBack(JsonHolder::kCannonCommand));
    }
}
