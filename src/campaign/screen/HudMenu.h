#pragma once

#include "campaign/screen/AutoButton.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Controls.h"

namespace SingleCampaign {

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
    /// The unfolding part's buttons, `reloadButton` among them.
    std::vector<Ref<Button>> items;
    Ref<Animator> animator;

private:
    bool IsOpen() const { return animator->StateName() == "Open"; }
    void EnableItems(bool enabled) const;

    bool reloadEnabled = true;
};

} // namespace SingleCampaign
