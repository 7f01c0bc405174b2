#pragma once

#include "battle/common/ArtData.h"
#include "engine/scene/Component.h"

#include <vector>

/// The player's guild arts, as the latest context that listed them has them.
class SetArtData : public Component {
public:
    void DataUpdate(const JsonObject& context)
    {
        const JsonObject status = context.GetObject("status");
        if (const JsonArray arts = status.GetArray("art")) {
            ArtList.clear();
            for (const JsonObject& art : arts.Objects()) {
                ArtList.push_back(ArtData::Read(art));
            }
            isArtFinished = status.GetBoolean("is_art_already_use");
        }
    }

    std::vector<ArtData> ArtList;
    /// The player has used an art in this battle.
    bool isArtFinished = false;
};
