#pragma once

#include "campaign/field/SoldierAction.h"
#include "campaign/field/ViewManager.h"

namespace SingleCampaign {

/// The picture of a member's soldier; none when the member has no figure on the field.
inline SpritePtr JobIconOf(std::string_view uuid)
{
    const Ref<SoldierAction> actor = ViewManager::FindMember(uuid);
    return actor ? actor->figure->sheet->IconImg : nullptr;
}

} // namespace SingleCampaign
