#pragma once

#include "engine/tween/Tween.h"

#include <array>

namespace SingleCampaign {

namespace Structure {
struct BushinKyogekiMemberAlignInfo;
}

class SoldierAction;
class ViewManager;

/// Moves, lights and poses the members for a joint attack, and puts them back afterwards.
class MemberStaging : public Component {
public:
    using Entry = Structure::BushinKyogekiMemberAlignInfo;

    /// The column at the edge of the screen, in the world.
    static constexpr std::array<Vec2, 5> varothAttackPosition{{{-0.5594907, 0.9},
                                                               {-0.5594907, 0.6},
                                                               {-0.5594907, 0.3},
                                                               {-0.5594907, 0},
                                                               {-0.5594907, -0.3}}};

    static void PlayAuraSound(int attribute);

    /// Moves the others out of sight, where their routines go on.
    void ShowOnly(const std::vector<std::string>& uuids) const;
    void HighlightAllMembers() const;
    /// Dims everybody else.
    void ApplyZenryokuKaihouMemberAura(const Entry& entry) const;
    /// Flashes those who share an attribute, and slides them into the column. A member who is
    /// alone with his attribute leaves the field.
    void ApplyBushinKyougekiMemberAilign(const std::vector<Entry>& entries);
    void poseToUnisonAttack() const;
    /// Undoes all of the above, also halfway.
    void RestoreMembers();

    Ref<ViewManager> view;
    Vec2 varothAttackPositionOffset;

private:
    using Group = std::vector<Ref<SoldierAction>>;
    using Groups = std::array<Group, 3>;

    static Group generateMoveList(Groups groups);
    Routine flashMembers(Groups groups, Group column);
    void slideToEdge(const Group& column);

    std::vector<Tween> slides;
};

} // namespace SingleCampaign
