#pragma once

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

    Ref<Label> SkillName;
    Ref<Label> Description;
    Ref<Label> SkillActionInterval;
    Ref<Image> SkillImage;
    /// It is never shown together with this one.
    Ref<Object> cardPopUp;

private:
    void OnEnable() override;

    Ref<SkillParam> button;
};

} // namespace SingleCampaign
