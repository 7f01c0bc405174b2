/*
 * Holds the members of the room and answers who is present, who is down and who acts without a
 * user. Records fill full_players by member id, while active_member_uuids lists the users in the
 * room; the two meet in IsPresent through the uuid. A member whose user leaves stays in
 * full_players, and from then on WorkAutoPlayers can let him act. Listeners get their news through
 * the two events, for a departure and for messages to post.
 */
#include "campaign/model/ActiveMembersInfo.h"

#include "campaign/model/UsoloDataStore.h"
#include "campaign/room/EventTimer.h"
#include "campaign/room/MasterClientObserver.h"
#include "campaign/status/AbnormalStatusManager.h"

#include <algorithm>

namespace SingleCampaign::Structure {

void ActiveMembersInfo::UpdateMembersInfo(std::span<const MemberInfo> members)
{
    // The cap holds for a first fill only: of seven records five are read, while a later update
    // adds any id it does not know.
    if (full_players.empty()) {
        members = members.first(std::min(members.size(), MAX_MEMBER_FULLCOUNT));
    }
    for (const MemberInfo& record : members) {
        if (record.IsEmpty()) {
            // An empty place is nobody, though it counts among the first five.
            Log::Error("noting usolo_battle_user_data_id data");
        } else if (const Member known = GetMemberInfoById(record.usolo_battle_user_data_id)) {
            // Update merges a filled list of models and keeps what the record does not match, so
            // without this an ended status would stay.
            known->statuses.clear();
            known->Update(record.OriginalJsonObject);
        } else {
            full_players.push_back(std::make_shared<MemberInfo>(record));
        }
    }
    // Looked up again each time: after ClearActiveMembers the old pointer still holds a member
    // that has left the table.
    const auto mainView = UsoloDataStore::GetModel<MainViewInfo>();
    me = mainView ? GetMemberInfoById(mainView->user.usolo_battle_user_data_id) : nullptr;
    if (!me) {
        Log::Error("自身のmember情報が欠落しました");
    }
}

ActiveMembersInfo::Member ActiveMembersInfo::GetMemberInfoById(int memberId) const
{
    const auto found =
        std::ranges::find(full_players, memberId, &MemberInfo::usolo_battle_user_data_id);
    return found == full_players.end() ? nullptr : *found;
}

ActiveMembersInfo::Member ActiveMembersInfo::FindByUUID(std::string_view uuid) const
{
    const auto found = std::ranges::find(full_players, uuid, &MemberInfo::uuid);
    if (found == full_players.end()) {
        Log::Error("uuidが{}のユーザーはfull_membersにいないよ！", uuid);
        return nullptr;
    }
    return *found;
}

bool ActiveMembersInfo::HasMember(std::string_view uuid) const
{
    return std::ranges::count(full_players, uuid, &MemberInfo::uuid) > 0;
}

bool ActiveMembersInfo::IsActive(int memberId) const
{
    const Member member = GetMemberInfoById(memberId);
    if (member && member->uuid.empty()) {
        Log::Error("undefined usolo_user_data_id = {}", memberId);
        return false;
    }
    return member && IsPresent(*member);
}

bool ActiveMembersInfo::IsPresent(const MemberInfo& member) const
{
    return std::ranges::count(active_member_uuids, member.uuid) > 0;
}

// An empty table counts as all dead, since all_of holds for no elements.
bool ActiveMembersInfo::IsDeadAll() const
{
    return std::ranges::all_of(full_players, [](const Member& member) { return member->hp <= 0; });
}

void ActiveMembersInfo::DisconnectApply(const std::string& uuid)
{
    if (const auto user = std::ranges::find(active_member_uuids, uuid);
        user != active_member_uuids.end()) {
        active_member_uuids.erase(user);
    }
    // Raised after the removal, so a listener already finds the user absent. The lookup logs an
    // error when it fails, so it is left out when nobody listens.
    if (OnDisconnectMember.HasListeners()) {
        OnDisconnectMember.Raise(FindByUUID(uuid));
    }
}

std::vector<int> ActiveMembersInfo::WorkAutoPlayers(double tick) const
{
    const auto statuses = AbnormalStatusManager::Instance();
    std::vector<int> due;
    for (const Member& member : full_players) {
        if (IsPresent(*member) || member->hp <= 0) {
            continue;
        }
        const double interval = statuses ? statuses->GetProcessedMemberSkillActionInterval(*member)
                                         : member->auto_action_interval;
        if (EventTimer::IsDue(tick, interval)) {
            due.push_back(member->usolo_battle_user_data_id);
        }
    }
    return due;
}

void ActiveMembersInfo::PostAutoChatMessage(EAutoMessageCategories category,
                                            const std::optional<std::vector<int>>& targets) const
{
    // One client speaks for the room, or each would post its own copy.
    if (!MasterClientObserver::Instance().IsMasterClient()) {
        return;
    }
    std::vector<PostMessageCommandInfo> commands;
    for (const Member& member : full_players) {
        const int id = member->usolo_battle_user_data_id;
        // No targets means everybody, an empty list nobody.
        if (targets && std::ranges::count(*targets, id) == 0) {
            continue;
        }
        for (const MessageInfo& message : member->auto_messages) {
            if (message.category == static_cast<int>(category)) {
                commands.push_back({id, message.message, static_cast<int>(category)});
            }
        }
    }
    if (!commands.empty()) {
        OnPostChatMessageTiming.Raise(commands);
    }
}

} // namespace SingleCampaign::Structure
