#pragma once

#include "engine/scene/Object.h"

namespace SingleCampaign {

class BehaviourController;

/// The list of the player's preset messages, each of which is sent with one tap.
class AutoMessageManager : public Component {
public:
    /// Builds the list, unless it has been built.
    void SetMessage();
    /// Shows the list, or hides it if it is shown.
    void DispPresetList() const { Wrapper->SetActive(!Wrapper->IsActive()); }
    void HidePresetList() const { Wrapper->SetActive(false); }

    Ref<BehaviourController> controller;
    Ref<Object> Wrapper;
    Ref<Object> Scroll;

private:
    void Send(const std::string& message) const;
};

} // namespace SingleCampaign
