/*
 * Cuts the typed line to the limit, passes it to `post` and hands the returned chat to Receive.
 */
#include "battle/common/panels/ChatManager.h"

#include "battle/common/panels/GVGChatManager.h"
#include "engine/data/Text.h"

void ChatManager::SendText()
{
    const std::string text = Utf16Left(input->Text(), GVGChatManager::kLongestPost);
    if (text.empty() || text == kHint) {
        return;
    }
    // Shows the cut text, so what stays after a refusal is what was sent.
    input->SetText(text);
    sendButton->SetInteractable(false);
    post(text, Owned(this, [this](bool taken, const JsonObject& chat) {
             sendButton->SetInteractable(true);
             if (taken) {
                 input->SetText("");
             }
             Receive(chat);
         }));
}
