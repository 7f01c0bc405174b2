#pragma once

#include "campaign/model/Records.h"
#include "engine/core/Event.h"

#include <optional>

namespace SingleCampaign::Structure {

/// An automatic message, and the member in whose name it is posted.
struct PostMessageCommandInfo {
    int memberId = 0;
    std::string message;
    /// An `EAutoMessageCategories` value; 0 for what the player posts himself.
    int category = 0;
};

/// The members of the room. They are replaced whenever a user enters, so keep none for long.
class ActiveMembersInfo {
public:
    using Member = std::shared_ptr<MemberInfo>;

    enum class EAutoMessageCategories {
        StartGreeting = 1,
        JoinGreeting,
        WaveClear,
        ReadyVarothAttack,
        NearDeath,
        Dead,
        Heal,
        Buff,
        QuestClear
    };

    static constexpr std::size_t MAX_MEMBER_FULLCOUNT = 5;

    void ClearActiveMembers() { full_players.clear(); }
    /// Refills the known members, whose statuses become exactly the records', and adds the others.
    void UpdateMembersInfo(std::span<const MemberInfo> members);
    void UpdateMembersInfo(const MemberInfo& member) { UpdateMembersInfo({&member, 1}); }

    /// Null when there is none.
    Member GetMemberInfoById(int memberId) const;
    /// Null, with an error line, when there is none.
    Member FindByUUID(std::string_view uuid) const;
    bool HasMember(int memberId) const { return GetMemberInfoById(memberId) != nullptr; }
    bool HasMember(std::string_view uuid) const;
    std::vector<Member> GetFullPlayersArray() const { return full_players; }
    /// Whether a user in the room plays this member.
    bool IsActive(int memberId) const;
    bool IsDeadAll() const;

    void DisconnectApply(const std::string& uuid);
    /// The ids of the members without a user who act on this tick of the battle clock.
    std::vector<int> WorkAutoPlayers(double tick) const;
    /// On the master client, has the members speak; with `targets`, only those of these ids.
    void PostAutoChatMessage(EAutoMessageCategories category,
                             const std::optional<std::vector<int>>& targets = {}) const;

    /// Users and CPU allies, in the order in which they came.
    std::vector<Member> full_players;
    Member me;
    /// The users who are in the room.
    std::vector<std::string> active_member_uuids;

    /// Gives null for a user who had no member.
    Event<const Member&> OnDisconnectMember;
    Event<const std::vector<PostMessageCommandInfo>&> OnPostChatMessageTiming;

private:
    bool IsPresent(const MemberInfo& member) const;
};

using EAutoMessageCategories = ActiveMembersInfo::EAutoMessageCategories;

} // namespace SingleCampaign::Structure
