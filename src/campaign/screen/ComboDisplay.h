#pragma once

#include "engine/scene/Object.h"
#include "engine/ui/Label.h"

namespace SingleCampaign {

/// The combo count, with the attack bonus that the player would get by striking now.
class ComboDisplay : public Component {
public:
    /// A combo of 0 leaves the count as it is.
    void Show(int combo, double damageBonus, bool chance) const;
    bool ShowsChance() const { return ComboChanceBadge->IsActive(); }

    Ref<Label> ComboNum;
    Ref<Object> ComboChanceBadge;
    Ref<Object> AttackBuffWrapper;
    Ref<Label> AttackBuffText;
};

} // namespace SingleCampaign
