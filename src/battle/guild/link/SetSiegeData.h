#pragma once

#include "engine/core/Math.h"
#include "engine/data/Json.h"
#include "engine/scene/Component.h"

/// The battle's mode, and the castle that is at stake in it.
struct SiegeData {
    static constexpr int kNormal = 1;
    static constexpr int kSiege = 2;
    static constexpr int kDead = 3;

    int siegeMode = 0;
    bool canCannon = false;
    int hp = 0;
    int maxHP = 0;
    bool isFinished = false;
    /// Server times.
    std::int64_t startTime = 0;
    std::int64_t limitTime = 0;
};

/// Keeps the "siege" of the latest context that had one.
class SetSiegeData : public Component {
public:
    void DataUpdate(const JsonObject& context)
    {
        if (const JsonObject siege = context.GetObject("siege")) {
            SiegeParam = {.siegeMode = siege.GetInt("siege_mode"),
                          .canCannon = siege.GetBoolean("can_cannon"),
                          .hp = siege.GetInt("hp"),
                          .maxHP = siege.GetInt("max_hp"),
                          .isFinished = siege.GetBoolean("is_finished"),
                          .startTime = ToInt64(siege.GetNumber("start_time")),
                          .limitTime = ToInt64(siege.GetNumber("limit_time"))};
        }
    }

    SiegeData SiegeParam;
};
