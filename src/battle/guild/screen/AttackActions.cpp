/*
 * Sends the player's attack through the link, aimed at the enemy or the castle by the current
 * siege mode.
 */
#include "battle/guild/screen/AttackActions.h"

#include "battle/common/screen/ScreenSounds.h"
#include "battle/guild/link/JsonHolder.h"
#include "battle/guild/link/SetSiegeData.h"
#include "battle/guild/screen/Main.h"
#include "battle/guild/screen/UIBtnObjects.h"

void AttackActions::FrontAttackPush() const
{
    PlayTapSound();
    const int mode = uiObjects->MainInstance->siegeData->SiegeParam.siegeMode;
    // In another mode, such as `kDead`, the tap sounds but nothing is sent and the buttons stay
    // enabled.
    if (mode == SiegeData::kNormal || mode == SiegeData::kSiege) {
        uiObjects->connector->AttackActionReceiver(mode == SiegeData::kSiege ? "siege_attack"
                                                                             : "attack");
        uiObjects->BtnDisable();
    }
}
