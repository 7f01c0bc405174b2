#pragma once

#include "engine/data/Json.h"

#include <functional>
#include <string>
#include <vector>

/// One member of a guild in a battle.
struct SolParam {
    /// Where a member object keeps its state in this kind of battle.
    struct Keys {
        std::string_view state = "gvg_user_data";
        std::string_view sp = "gvg_sp";
    };

    static SolParam Read(const JsonObject& member, Keys keys);
    /// The members of the context's "lhs" or "rhs", by rank.
    static std::vector<SolParam> ReadSide(const JsonObject& side, Keys keys);

    /// Gives each place of a row to the member who now ranks there, and tells `onPlace` who had it.
    /// The row keeps its length.
    static void FollowRow(std::vector<SolParam>& row, const std::vector<SolParam>& members,
                          bool isVanguard,
                          const std::function<void(std::size_t, const SolParam&)>& onPlace);

    bool IsVanguard() const { return partySequence == 1; }
    bool IsRearGuard() const { return partySequence == 2; }

    std::string name;
    int jobMstId = 0;
    int uid = 0;
    int hp = 0;
    int hpMax = 0;
    int gvgSP = 0;
    int memberRank = 0;
    int partySequence = 0;
    int heroType = 0;
    std::vector<std::string> sealImgList;
    int deckId = -1;
};
