/*
 * Keeps one enemy for each member and turns the pairs into JSON text and back. Update goes through
 * Set, which replaces a known member's enemy, so GetCount can take entries for members.
 */
#include "campaign/model/TargetInfo.h"

#include "campaign/model/UsoloDataStore.h"
#include "engine/data/Text.h"

#include <algorithm>

namespace SingleCampaign::Structure {

void TargetInfo::Set(int memberId, int enemyId)
{
    const auto known = std::ranges::find(targetDic, memberId, &Target::memberId);
    if (known == targetDic.end()) {
        targetDic.push_back({memberId, enemyId});
    } else {
        known->enemyId = enemyId;
    }
}

// The player's id comes from the stored MainViewInfo, so the result is empty without that view as
// well as when the player has no target.
std::optional<int> TargetInfo::GetMyTarget() const
{
    const auto mainView = UsoloDataStore::GetModel<MainViewInfo>();
    if (!mainView) {
        return std::nullopt;
    }
    const auto mine =
        std::ranges::find(targetDic, mainView->user.usolo_battle_user_data_id, &Target::memberId);
    return mine == targetDic.end() ? std::nullopt : std::optional(mine->enemyId);
}

int TargetInfo::GetCount(int enemyId) const
{
    return static_cast<int>(std::ranges::count(targetDic, enemyId, &Target::enemyId));
}

void TargetInfo::Remove(int memberId)
{
    std::erase_if(targetDic, [=](const Target& target) { return target.memberId == memberId; });
}

void TargetInfo::RemoveByTargetId(int enemyId)
{
    std::erase_if(targetDic, [=](const Target& target) { return target.enemyId == enemyId; });
}

void TargetInfo::Update(const JsonObject& json)
{
    for (const auto& [key, enemyId] : json) {
        // Other pairs are skipped: {"12": 34, "x": 5, "15": null} only sets member 12 to enemy 34.
        if (const auto memberId = ParseInt(key); memberId && enemyId.IsNumber()) {
            Set(*memberId, enemyId.AsInt());
        }
    }
}

std::string TargetInfo::ToString() const
{
    JsonObject json;
    // A removed member is merely absent here, and Update keeps absent members, so the text does
    // not carry removals.
    for (const Target& target : targetDic) {
        json.Set(std::to_string(target.memberId), target.enemyId);
    }
    return json.ToString();
}

} // namespace SingleCampaign::Structure
