#pragma once

#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace SingleCampaign {

namespace Structure {
struct UattackCardInfo;
}

class VarothAttackManager;

/// The pop-up that describes a joint-attack card, and from which the player can join with it.
class UAttackPopUpManager : public Component {
public:
    /// Fills the pop-up and shows it.
    void SetupData(const Structure::UattackCardInfo& card, SpritePtr picture,
                   std::function<void()> activate);
    void uAttackActivate() const;
    void ClosePopup() const;

    Ref<VarothAttackManager> Manager;
    Ref<Label> SkillName;
    Ref<Label> Description;
    Ref<Image> SkillImage;
    Ref<Image> SkillIcon;
    Ref<Button> ActivateButton;
    /// It is never shown together with this one.
    Ref<Object> skillPopUp;

private:
    void OnEnable() override;
    void OnUpdate() override;

    std::function<void()> OnActivateHandler;
};

} // namespace SingleCampaign
