#pragma once

#include "campaign/screen/AutoButton.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Controls.h"

namespace SingleCampaign {

class BehaviourController;

/// A button at the edge of the screen that unfolds the battle's menu.
class HudMenu : public Component {
public:
    void Toggle();
    void Close();
    void MoveToLeft() const;
    void SetReloadEnabled(bool enabled);

    Ref<Button> menuButton;
    Ref<AutoButton> autoButton;
    /// The reload is not offered while a won wave waits for the next, nor the way to give up once
    /// the quest is over.
    Ref<Button> reloadButton;
    Ref<Button> outButton;
    /// The unfolding part's buttons, `reloadButton` and `outButton` among them.
    std::vector<Ref<Button>> items;
    Ref<Animator> animator;
    Ref<BehaviourController> controller;

private:
    void OnUpdate() override;
    bool IsOpen() const { return animator->StateName() == "Open"; }
    bool IsOffered(const Ref<Button>& item) const;
    void EnableItems(bool enabled) const;

    bool reloadEnabled = true;
};

} // namespace SingleCampaign
