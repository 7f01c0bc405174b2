#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace SingleCampaign {

namespace Structure {
struct MemberDetail;
struct MemberInfo;
struct StatusInfo;
} // namespace Structure

/// What there is to know of one member: HP, SP, strength and joint-attack cards.
class InfoPanel : public Component {
public:
    /// Attack or defence, with the buff or debuff that is on it.
    struct Strength {
        Ref<Label> value;
        Ref<Label> percent;
        Ref<Image> icon;
    };

    void Show(const Structure::MemberInfo& member, const Structure::MemberDetail& detail) const;
    void MarkAsMine() const;
    void SetIsCpuUser(bool isCpu) const;

    Ref<Label> NameText;
    Ref<Image> JobImage;
    Ref<Label> HpText;
    Ref<Object> SpContainer;
    Ref<Label> SpText;
    Ref<Object> CpuLabelContainer;
    Strength attack;
    Strength defence;
    std::vector<Ref<Image>> ZenryokuKaihouIcon;

private:
    void ShowStatus(const Structure::StatusInfo& status) const;
};

} // namespace SingleCampaign
