#include "campaign/room/PopupManagers.h"

#include "campaign/field/ViewManager.h"
#include "foundation/util/DelayUtil.h"

namespace SingleCampaign {

void ErrorPopupManager::ShowErrorMessage(const std::string& message) const
{
    MessageText->SetText(message);
    if (message == LowSPError) {
        View->ReleaseBlockUsedSkillBtn();
    }
    PopupObject->SetActive(true);
}

void PopupCleanupManager::OnStart()
{
    Lumbra::DelayUtil::InvokeWaitDelay(*this, CLOSE_DELAY_TIME, [this] { SetActive(false); });
}

} // namespace SingleCampaign
