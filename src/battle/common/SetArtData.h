#pragma once

#include "battle/common/ArtData.h"
#include "engine/scene/Component.h"

/// The player's guild arts, as the last context that listed them gave them.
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

    /// Whether the player has used an art in this battle.
    bool IsArtFinished() const { return isArtFinished; }

    std::vector<ArtData> ArtList;

private:
    bool isArtFinished = false;
};
