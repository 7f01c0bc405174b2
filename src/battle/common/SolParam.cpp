/*
 * Turns the server's member objects into sorted SolParam records and fits them into rows of fixed
 * length. The keys name the fields that differ between kinds of battle, while the rest are read
 * under fixed names.
 */
#include "battle/common/SolParam.h"

#include <algorithm>
#include <utility>

SolParam SolParam::Read(const JsonObject& member, Keys keys)
{
    const JsonObject user = member.GetObject("user_data");
    const JsonObject state = member.GetObject(keys.state);
    return {.name = user.GetString("name"),
            .jobMstId = user.GetInt("job_mst_id"),
            .uid = user.GetInt("uid"),
            .hp = state.GetInt("hp"),
            .hpMax = state.GetInt("hp_max"),
            .gvgSP = state.GetInt(keys.sp),
            .memberRank = state.GetInt("member_rank"),
            .partySequence = state.GetInt("party_sequence"),
            .heroType = state.GetInt("hero_attribute"),
            .deckId = state.GetInt("deck_id")};
}

std::vector<SolParam> SolParam::ReadSide(const JsonObject& side, Keys keys)
{
    const JsonObject listed = side.GetObject("guild").GetObject("member");
    std::vector<SolParam> members;
    for (const JsonMember& entry : listed) {
        members.push_back(Read(entry.value.AsObject(), keys));
    }
    // The uid breaks ties in rank, so equal ranks keep the same order from one context to the
    // next.
    std::ranges::sort(members, {}, [](const SolParam& member) {
        return std::pair{member.memberRank, member.uid};
    });
    return members;
}

void SolParam::FollowRow(std::vector<SolParam>& row, const std::vector<SolParam>& members,
                         bool isVanguard,
                         const std::function<void(std::size_t, const SolParam&)>& onPlace)
{
    std::size_t place = 0;
    for (const SolParam& member : members) {
        if (member.IsVanguard() == isVanguard && place < row.size()) {
            // The row already holds the new member when `onPlace` receives the former one. Members
            // beyond the row's length are dropped, and places left over keep whom they had.
            onPlace(place, std::exchange(row[place], member));
            ++place;
        }
    }
}
