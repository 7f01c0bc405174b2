#pragma once

#include "engine/core/Math.h"
#include "engine/data/Json.h"
#include "foundation/util/StringUtil.h"

#include <cstdint>
#include <string>

/// One of the guild arts that the player can start.
struct ArtData {
    /// From an element of the context's "status"."art".
    static ArtData Read(const JsonObject& entry)
    {
        return {.artEffect = StringUtil::StripJsonMetaChars(entry.GetString("art_effect")),
                .artId = entry.GetString("art_id"),
                .artImg = entry.GetString("art_img"),
                .artName = entry.GetString("art_name"),
                .artRange = entry.GetString("art_range"),
                .isGuildAlreadyUsed = entry.GetBoolean("is_guild_already_used"),
                .leadTime = ToInt64(entry.GetNumber("lead_time"))};
    }

    std::string artEffect;
    std::string artId;
    std::string artImg;
    std::string artName;
    std::string artRange;
    bool isGuildAlreadyUsed = false;
    /// How long it takes to prepare, in milliseconds.
    std::int64_t leadTime = 0;
};
