/*
 * Builds one button per preset message from the data store, and posts the tapped one through the
 * controller before closing the list.
 */
#include "campaign/screen/AutoMessageManager.h"

#include "campaign/field/SoundManager.h"
#include "campaign/model/UsoloDataStore.h"
#include "campaign/room/BehaviourController.h"
#include "engine/ui/Builder.h"

namespace SingleCampaign {

void AutoMessageManager::SetMessage()
{
    const auto mainView = UsoloDataStore::GetModel<Structure::MainViewInfo>();
    // Without view data the list stays empty, so a later call can still build it.
    if (!mainView || Scroll->ChildCount() > 0) {
        return;
    }
    for (const Structure::MessageInfo& preset : mainView->user.preset_messages) {
        // The handler owns a copy of the text, as it outlives the loop's reference.
        Builder(*Scroll)
            .Button("MessageBox", Top(68), preset.message, Theme::PaperButton.Sized(26))
            .OnClick(this, [this, message = preset.message] { Send(message); });
    }
}

void AutoMessageManager::Send(const std::string& message) const
{
    Sound::PlaySE("SE_CS_tap_001");
    controller->EmitChatMessagePost(message);
    HidePresetList();
}

} // namespace SingleCampaign
