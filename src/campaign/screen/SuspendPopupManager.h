#pragma once

#include "engine/core/Services.h"
#include "engine/scene/Object.h"

namespace SingleCampaign {

/// Switches the pop-up that is shown while the battle is suspended or reloading.
class SuspendPopupManager : public Component {
public:
    static Ref<SuspendPopupManager> Instance() { return Service<Ref<SuspendPopupManager>>(); }

    void Show() const { SuspendPopup->SetActive(true); }
    void Hide() const { SuspendPopup->SetActive(false); }
    bool IsActive() const { return SuspendPopup->IsActive(); }

    Ref<Object> SuspendPopup;

private:
    void OnCreate() override { Service<Ref<SuspendPopupManager>>() = this; }
};

} // namespace SingleCampaign
