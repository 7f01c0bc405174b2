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
    Ref<Button> reloadButton;
    Ref<AutoButton> autoButton;
    /// The way to give up, which a quest that is over no longer offers.
    Ref<Button> outButton;
    /// The unfolding part's buttons, `reloadButton` and `outButton` among them.
    std::vector<Ref<Button>> items;
    Ref<Animator> animator;
    Ref<BehaviourController> controller;

private:
    void OnUpdate() override;
    bool IsOpen() const { return animator->StateName() == "Open"; }
    void EnableItems(bool enabled) const;

    bool reloadEnabled = true;
};

} // namespace SingleCampaign
