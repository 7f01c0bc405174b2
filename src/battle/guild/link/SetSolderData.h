#pragma once

#include "battle/common/SolParam.h"
#include "engine/scene/Component.h"

class Main;

/// Keeps the four rows of members, each by rank, and tells the field when a place changes hands.
/// The rows keep the length that they had at first.
class SetSolderData : public Component {
public:
    using Row = std::vector<SolParam>;

    void Initialize(const JsonObject& context);
    /// Whether a place or a deck has changed, which dates the seals.
    bool VanguardUpdate(const JsonObject& context);
    /// Null for somebody in no row.
    const SolParam* FindMember(int uid) const;

    Ref<Main> mainClass;
    Row LHSVangurdList;
    Row LHSBackList;
    Row RHSVangurdList;
    Row RHSBackList;

private:
    bool UpdateRow(Row& row, const Row& members, bool isOwn, bool isVanguard);
    void ExchangeSeals(SolParam& member) const;
};
