/*
 * Reads the room's members from the data store and picks out the ones with a full gauge or a
 * certain card. Both searches start from RoomMembers, which returns an empty list while there is
 * no room model, so neither has to check for the model itself.
 */
#include "campaign/joint/JointMembers.h"

#include "campaign/field/SoldierAction.h"
#include "campaign/field/ViewManager.h"
#include "campaign/joint/VarothAttackManager.h"
#include "campaign/model/UsoloDataStore.h"
#include "engine/data/Text.h"

namespace SingleCampaign {

using namespace Structure;

std::vector<std::shared_ptr<MemberInfo>> RoomMembers()
{
    const auto room = UsoloDataStore::GetModel<ActiveMembersInfo>();
    return room ? room->GetFullPlayersArray() : std::vector<std::shared_ptr<MemberInfo>>();
}

std::vector<std::shared_ptr<MemberInfo>> FullPoweredMembers()
{
    // This vector is a copy, so erasing from it leaves the room's table as it is.
    auto members = RoomMembers();
    std::erase_if(members, [](const auto& member) {
        const Ref<SoldierAction> actor = ViewManager::FindMember(member->uuid);
        return !actor || member->hp <= 0 || actor->Power() < VarothAttackManager::GAUGE_MAX;
    });
    return members;
}

int solveAttributeByCardMstId(std::string_view id)
{
    // Text that ParseInt cannot read counts as 0, which is then searched for like any other id.
    const int wanted = ParseInt(id).value_or(0);
    for (const auto& member : RoomMembers()) {
        for (const UattackCardInfo& card : member->uattack_cards) {
            if (card.card_mst_id == wanted) {
                return card.attribute;
            }
        }
    }
    return 0;
}

} // namespace SingleCampaign
