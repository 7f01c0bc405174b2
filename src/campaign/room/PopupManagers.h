#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Object.h"
#include "engine/ui/Label.h"

namespace SingleCampaign {

class ViewManager;

/// The pop-up that tells of a lost connection and offers to reconnect.
class DisconnectPopupManager : public Component {
public:
    void Show() const { DisconnectPopupObject->SetActive(true); }
    void Hide() const { DisconnectPopupObject->SetActive(false); }
    bool IsActive() const { return DisconnectPopupObject->IsActive(); }
    void ReconnectButton_OnClick() const { OnReconnect.Raise(); }

    Event<> OnReconnect;
    Ref<Object> DisconnectPopupObject;
};

/// The pop-up that shows why the server refused something.
class ErrorPopupManager : public Component {
public:
    /// The server's words for a skill that costs too much; that skill's button is released.
    static constexpr char LowSPError[] = "SPが足りません。";

    /// Too little SP is not told over the knock-out panel.
    void ShowErrorMessage(const std::string& message) const;
    /// Takes a shown notice of too little SP away.
    void HideLowSPError() const;
    void Hide() const { PopupObject->SetActive(false); }
    void OkButton_OnClicked() const { Hide(); }

    Ref<Label> MessageText;
    Ref<Object> PopupObject;
    Ref<ViewManager> View;
};

/// Hides its object a while after it is first shown.
class PopupCleanupManager : public Component {
public:
    static constexpr Seconds CLOSE_DELAY_TIME = 3s;

private:
    void OnStart() override;
};

} // namespace SingleCampaign
