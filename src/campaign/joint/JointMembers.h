#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace SingleCampaign {

namespace Structure {
struct MemberInfo;
} // namespace Structure

/// The room's members in the order of their table; none before the battle has any.
std::vector<std::shared_ptr<Structure::MemberInfo>> RoomMembers();
/// Those of them who stand on the field with a full gauge.
std::vector<std::shared_ptr<Structure::MemberInfo>> FullPoweredMembers();
/// The attribute of the first member's card with that master id; 0 when nobody holds one.
int solveAttributeByCardMstId(std::string_view id);

} // namespace SingleCampaign
