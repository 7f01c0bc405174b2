#pragma once

#include "engine/data/Json.h"

/// The actions of one reply that are played: one of the guild, one of the enemy, one for the stage.
struct GvcDeltas {
    static constexpr char ACTION_TYPE_NEXT_STAGE[] = "91";

    /// Of each side the first action wins, unless an art takes effect later. A stage's end, also
    /// the one that is pending, makes arts void.
    static GvcDeltas Sort(const JsonArray& actions, JsonObject pendingStage);

    JsonObject guild;
    JsonObject enemy;
    JsonObject stage;
};
