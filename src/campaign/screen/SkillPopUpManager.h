#pragma once

#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace SingleCampaign {

namespace Structure {
struct SkillDataInfo;
}

class SkillParam;

/// The pop-up that describes a skill, and from which it can be used.
class SkillPopUpManager : public Component {
public:
    /// Fills the pop-up for a button's skill, and shows it.
    void SetupData(const Structure::SkillDataInfo& details, SkillParam& skillButton);
    /// Stays open while the skill cools down.
    void SkillActivate() const;
    void closePopup() const;
    /// The use button rests while the skill shown cannot be used, and the pop-up closes when its
    /// details may no longer be shown; its skill button calls this each frame.
    void Reflect(const SkillParam& skillButton) const;

    Ref<Label> SkillName;
    Ref<Label> Description;
    Ref<Label> SkillActionInterval;
    Ref<Image> SkillImage;
    Ref<Button> ActivateButton;
    /// It is never shown together with this one.
    Ref<Object> cardPopUp;

private:
    void OnEnable() override;

    Ref<SkillParam> button;
};

} // namespace SingleCampaign
