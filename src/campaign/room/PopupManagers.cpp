#include "campaign/room/PopupManagers.h"

#include "campaign/field/ViewManager.h"
#include "foundation/util/DelayUtil.h"

namespace SingleCampaign {

void ErrorPopupManager::ShowErrorMessage(const std::string& message) const
{
    if (message == LowSPError) {
        // A knocked-out player can use no skill, and must see the knock-out panel's choices.
        if (View->IsShowingContinueDialog()) {
            return;
        }
        View->ReleaseBlockUsedSkillBtn();
    }
    MessageText->SetText(message);
    PopupObject->SetActive(true);
}

void ErrorPopupManager::HideLowSPError() const
{
    if (MessageText->Text() == LowSPError) {
        PopupObject->SetActive(false);
    }
}

void PopupCleanupManager::OnStart()
{
    Lumbra::DelayUtil::InvokeWaitDelay(*this, CLOSE_DELAY_TIME, [this] { SetActive(false); });
}

} // namespace SingleCampaign
