/*
 * Sorts each side's members into a vanguard and a rear row, then follows later contexts place by
 * place. Initialize fills the rows, and VanguardUpdate afterwards compares them with each new
 * context and passes new holders of a place on to the formation. Both paths exchange data with the
 * seal keeper on the same object.
 */
#include "battle/guild/link/SetSolderData.h"

#include "battle/guild/screen/Formation.h"
#include "battle/guild/screen/Main.h"
#include "battle/guild/status/SealCntxController.h"

#include <algorithm>

// Appends to the rows, so they must be empty when this is called. A member who is in neither guard
// is left out.
void SetSolderData::Initialize(const JsonObject& context)
{
    const auto read = [&](std::string_view side, Row& vanguard, Row& rear) {
        for (SolParam& member : SolParam::ReadSide(context.GetObject(side), {})) {
            ExchangeSeals(member);
            if (member.IsVanguard() || member.IsRearGuard()) {
                (member.IsVanguard() ? vanguard : rear).push_back(member);
            }
        }
    };
    read("lhs", LHSVangurdList, LHSBackList);
    read("rhs", RHSVangurdList, RHSBackList);
}

bool SetSolderData::VanguardUpdate(const JsonObject& context)
{
    const Row own = SolParam::ReadSide(context.GetObject("lhs"), {});
    const Row enemy = SolParam::ReadSide(context.GetObject("rhs"), {});
    // The |= runs each update whatever the earlier ones returned. With || a change in the first
    // row would keep the other three from being followed.
    bool hasChanged = UpdateRow(LHSVangurdList, own, true, true);
    hasChanged |= UpdateRow(LHSBackList, own, true, false);
    hasChanged |= UpdateRow(RHSVangurdList, enemy, false, true);
    hasChanged |= UpdateRow(RHSBackList, enemy, false, false);
    return hasChanged;
}

bool SetSolderData::UpdateRow(Row& row, const Row& members, bool isOwn, bool isVanguard)
{
    bool hasChanged = false;
    SolParam::FollowRow(row, members, isVanguard, [&](std::size_t place, const SolParam& before) {
        SolParam& member = row[place];
        ExchangeSeals(member);
        if (before.uid != member.uid) {
            mainClass->formation->Replace(isOwn, isVanguard, place, member);
            mainClass->ChangePosition(std::to_string(member.uid));
        }
        // A new deck under the same uid counts as a change too, though the formation is not told
        // of it.
        hasChanged |= before.uid != member.uid || before.deckId != member.deckId;
    });
    return hasChanged;
}

/// The member learns the seals, and their keeper learns the hero type.
void SetSolderData::ExchangeSeals(SolParam& member) const
{
    // Without a keeper on this object the member stays as it was read.
    if (const auto seals = GetObject().Get<SealCntxController>()) {
        SealCntx& entry = seals->SearchOrCreate(member.uid);
        member.sealImgList = entry.sealImgList;
        entry.heroType = member.heroType;
    }
}

// The pointer leads into a row, so it must not be kept across anything that lengthens the rows.
const SolParam* SetSolderData::FindMember(int uid) const
{
    for (const Row* row : {&LHSVangurdList, &LHSBackList, &RHSVangurdList, &RHSBackList}) {
        if (const auto found = std::ranges::find(*row, uid, &SolParam::uid); found != row->end()) {
            return &*found;
        }
    }
    return nullptr;
}
