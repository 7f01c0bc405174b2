/*
 * Shows one skill's details and passes a use on to the skill button they came from. That button
 * fills the pop-up when its details arrive, then calls back every frame to refresh or close it.
 */
#include "campaign/screen/SkillPopUpManager.h"

#include "campaign/field/SoundManager.h"
#include "campaign/model/UsoloDataStore.h"
#include "campaign/screen/SkillParam.h"
#include "engine/data/Text.h"
#include "engine/scene/Object.h"

namespace SingleCampaign {

void SkillPopUpManager::SetupData(const Structure::SkillDataInfo& details, SkillParam& skillButton)
{
    button = skillButton;
    SkillName->SetText(details.name);
    Description->SetText(details.note);
    SkillActionInterval->SetText(NumberText(details.action_interval) + "秒");
    SkillImage->SetSprite(skillButton.widgets.Icon->GetSprite());
    SetActive(true);
    // Must follow the activation, since Reflect returns early while the pop-up is hidden.
    Reflect(skillButton);
}

void SkillPopUpManager::SkillActivate() const
{
    if (button->IsSkillActive()) {
        Sound::PlaySE("SE_CS_tap_001");
        // Hiding comes first: the button's own SkillActivate refuses while this pop-up is active.
        SetActive(false);
        button->SkillActivate();
    }
}

void SkillPopUpManager::closePopup() const
{
    Sound::PlaySE("SE_CS_PopupCloseAnim");
    SetActive(false);
}

void SkillPopUpManager::Reflect(const SkillParam& skillButton) const
{
    // Each skill button calls this, but only the one whose skill is shown may change the pop-up.
    if (button.Get() != &skillButton || !GetObject().IsActive()) {
        return;
    }
    if (skillButton.MayDescribe()) {
        ActivateButton->SetInteractable(skillButton.IsUsable());
    } else {
        SetActive(false);
    }
}

void SkillPopUpManager::OnEnable()
{
    cardPopUp->SetActive(false);
}

} // namespace SingleCampaign
