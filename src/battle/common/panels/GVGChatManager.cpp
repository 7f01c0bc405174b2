/*
 * Sends the typed line over the connector and empties the field at once, without waiting for the
 * answer.
 */
#include "battle/common/panels/GVGChatManager.h"

#include "engine/data/Text.h"
#include "foundation/sound/Cue.h"

void GVGChatManager::Send()
{
    Lumbra::Cue::PlaySE("SE_TAP_04");
    const std::string text = uiInput->Text();
    if (text.empty() || Utf16Length(text) > kLongestPost || connector->IsPostAwaited()) {
        return;
    }
    connector->SendText(text, Rebuilder());
    uiInput->SetText("");
}
