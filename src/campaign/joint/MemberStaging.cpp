/*
 * Places, lights and animates the soldiers in the view's member list while a joint attack plays.
 * For the unison, entries are grouped by attribute, the groups are joined into one column, and a
 * routine flashes each group before the column slides to the edge. The slides are kept so that
 * RestoreMembers can stop both the routine and the movement before it puts everybody back.
 */
#include "campaign/joint/MemberStaging.h"

#include "campaign/field/SoldierAction.h"
#include "campaign/field/SoundManager.h"
#include "campaign/field/ViewManager.h"
#include "campaign/model/UsoloDataStore.h"
#include "engine/animation/Animator.h"

#include <algorithm>

namespace SingleCampaign {

namespace {

constexpr Vec2 kOutOfSight{300, 1};
constexpr double kHalfPitch = 0.15;

} // namespace

void MemberStaging::PlayAuraSound(int attribute)
{
    Sound::PlaySE(fmt::format("SE_CS_VarothAttackStartAvatarAirAnim_{:03}", attribute));
}

void MemberStaging::ShowOnly(const std::vector<std::string>& uuids) const
{
    for (const Ref<SoldierAction>& member : view->Members()) {
        // A soldier is recognised by the name of his object, which has to equal the uuid. An empty
        // list sends everybody out of sight.
        if (std::ranges::find(uuids, member->GetObject().Name()) != uuids.end()) {
            member->MoveToDefaultPosition();
        } else {
            member->GetObject().SetWorldPosition(kOutOfSight);
        }
    }
}

void MemberStaging::HighlightAllMembers() const
{
    for (const Ref<SoldierAction>& member : view->Members()) {
        member->EnterHighlighting();
    }
}

void MemberStaging::ApplyZenryokuKaihouMemberAura(const Entry& entry) const
{
    // All highlights go first, so that the attacker alone is lit afterwards. If he is not on the
    // field, everybody stays dimmed and the sound still plays.
    for (const Ref<SoldierAction>& member : view->Members()) {
        member->LeaveHighlighting();
    }
    if (const Ref<SoldierAction> attacker = ViewManager::FindMember(entry.user.uuid)) {
        attacker->SetAura(entry.card.attribute);
        attacker->EnterHighlighting();
    }
    PlayAuraSound(entry.card.attribute);
}

void MemberStaging::ApplyBushinKyougekiMemberAilign(const std::vector<Entry>& entries)
{
    Groups groups;
    for (const Entry& entry : entries) {
        const int attribute = entry.card.attribute;
        const Ref<SoldierAction> member = ViewManager::FindMember(entry.user.uuid);
        // The attribute less one is the group's index. Entries without a soldier on the field, or
        // with an attribute outside 1 to 3, join no group and are not moved.
        if (member && attribute >= 1 && attribute <= std::ssize(groups)) {
            groups.at(attribute - 1).push_back(member);
        }
    }
    // Both functions get their own copy of the groups, so the flashes run in the order of the
    // attributes even when the column begins with another group.
    Start(flashMembers(groups, generateMoveList(groups)));
}

MemberStaging::Group MemberStaging::generateMoveList(Groups groups)
{
    // A group of three or more moves to the top of the column and the rest keep their order: sizes
    // 2, 0, 3 become 3, 2, 0.
    const auto leader =
        std::ranges::find_if(groups, [](const Group& group) { return group.size() > 2; });
    if (leader != groups.end()) {
        std::rotate(groups.begin(), leader, std::next(leader));
    }
    Group column;
    for (const Group& group : groups) {
        if (group.size() == 1) {
            group.front()->GetObject().SetWorldPosition(kOutOfSight);
        } else {
            column.insert(column.end(), group.begin(), group.end());
        }
    }
    // Keeps the column within the five places, on which the subtraction and the lookup in
    // slideToEdge rely.
    column.resize(std::min(column.size(), varothAttackPosition.size()));
    return column;
}

Routine MemberStaging::flashMembers(Groups groups, Group column)
{
    for (const Group& group : groups) {
        // A group of one or none takes a single frame instead of a second, so sizes 3, 2, 0 flash
        // for about two seconds in all.
        if (group.size() < 2) {
            co_await NextFrame();
            continue;
        }
        Sound::PlayPriorSE("SE_CS_VarothAttackAssignMemberEffect");
        for (const Ref<SoldierAction>& member : group) {
            if (member) {
                member->ActionAnimator->Play("VarothAttackAssignMemberEffect");
            }
        }
        co_await Wait(1s);
    }
    slideToEdge(column);
}

void MemberStaging::slideToEdge(const Group& column)
{
    // Centres a short column by moving it down half a pitch for each vacant place. Three members
    // leave two vacant, so the shift is 0.3, and heights 0.9, 0.6, 0.3 become 0.6, 0.3, 0 before
    // the offset: the middle stays at 0.3, as in a full column.
    const auto vacant = static_cast<double>(varothAttackPosition.size() - column.size());
    const Vec2 shift = varothAttackPositionOffset - Vec2(0, vacant * kHalfPitch);
    for (std::size_t place = 0; place < column.size(); ++place) {
        if (column[place]) {
            column[place]->figure->SortIntoColumn();
            slides.push_back(Tween::MoveToWorld(column[place]->GetObject(),
                                                varothAttackPosition.at(place) + shift, 0.5s));
        }
    }
}

void MemberStaging::poseToUnisonAttack() const
{
    for (const Ref<SoldierAction>& member : view->Members()) {
        member->ActionAnimator->Play("SC_job_VarothAttackFired");
    }
}

void MemberStaging::RestoreMembers()
{
    // The routine has to stop first, or a flash still waiting could start new slides after the
    // members are back. The slides end before the positions are set, since a running one would
    // pull its member away again.
    StopAllRoutines();
    for (const Tween& slide : std::exchange(slides, {})) {
        slide.Kill();
    }
    for (const Ref<SoldierAction>& member : view->Members()) {
        member->ActionAnimator->Play(member->hp > 0 ? "idle" : "SC_job_Knockout");
        member->MoveToDefaultPosition();
        member->figure->LeaveColumn();
        member->DeleteAura();
    }
    HighlightAllMembers();
}

} // namespace SingleCampaign
