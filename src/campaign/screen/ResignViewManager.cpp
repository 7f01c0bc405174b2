/*
 * Sends the player's resignation to the battle's controller or drops the question, hiding the
 * dialog in both cases and also, without a sound, once the controller reports the end.
 */
#include "campaign/screen/ResignViewManager.h"

#include "campaign/field/SoundManager.h"
#include "campaign/room/BehaviourController.h"

namespace SingleCampaign {

void ResignViewManager::ResignButton_OnClick() const
{
    controller->EmitResignFact();
    CancelButton_OnClick();
}

void ResignViewManager::CancelButton_OnClick() const
{
    Sound::PlaySE("SE_CS_tap_001");
    SetActive(false);
}

void ResignViewManager::OnUpdate()
{
    if (controller->IsOver()) {
        SetActive(false);
    }
}

} // namespace SingleCampaign
