/*
 * Shows a joint-attack card and runs the callback handed over with it when the player confirms.
 * While it is open, its button follows whether the joint-attack manager can be controlled.
 */
#include "campaign/screen/UAttackPopUpManager.h"

#include "campaign/field/SoundManager.h"
#include "campaign/joint/JointViews.h"
#include "campaign/joint/VarothAttackManager.h"
#include "campaign/model/UsoloDataStore.h"

namespace SingleCampaign {

void UAttackPopUpManager::SetupData(const Structure::UattackCardInfo& card, SpritePtr picture,
                                    std::function<void()> activate)
{
    SkillName->SetText(card.name);
    Description->SetText(card.description);
    SkillImage->SetSprite(std::move(picture));
    SkillIcon->SetSprite(GetGenderAttributeIcon(card.sex, card.attribute));
    OnActivateHandler = std::move(activate);
    Sound::PlaySE("SE_CS_PopupOpenAnim");
    // Shown last, with the content and the callback already in place; becoming active also hides
    // the skill pop-up through OnEnable.
    SetActive(true);
}

void UAttackPopUpManager::uAttackActivate() const
{
    // SetupData must have stored a callback before this, as calling an empty std::function throws.
    OnActivateHandler();
    SetActive(false);
}

void UAttackPopUpManager::ClosePopup() const
{
    Sound::PlaySE("SE_CS_PopupCloseAnim");
    SetActive(false);
}

void UAttackPopUpManager::OnEnable()
{
    skillPopUp->SetActive(false);
}

void UAttackPopUpManager::OnUpdate()
{
    // Writes to the button only when the state differs, not every frame.
    if (ActivateButton->IsInteractable() != Manager->IsControllable()) {
        ActivateButton->SetInteractable(Manager->IsControllable());
    }
}

} // namespace SingleCampaign
