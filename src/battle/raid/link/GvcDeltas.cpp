/*
 * Picks what is played from a reply in two passes, since whether an art counts depends on a
 * stage's end that may stand later in the list.
 */
#include "battle/raid/link/GvcDeltas.h"

#include "battle/common/Command.h"

GvcDeltas GvcDeltas::Sort(const JsonArray& actions, JsonObject pendingStage)
{
    GvcDeltas sorted{.stage = std::move(pendingStage)};
    for (const JsonObject& action : actions.Objects()) {
        if (action.GetString("action_type") == ACTION_TYPE_NEXT_STAGE) {
            sorted.stage = action;
        }
    }
    for (const JsonObject& action : actions.Objects()) {
        const std::string type = action.GetString("action_type");
        if (type == ACTION_TYPE_NEXT_STAGE || type == Command::ACTION_TYPE_PARTY_SEQUENCE_CHANGE) {
            continue;
        }
        JsonObject& slot = action.GetBoolean("is_enemy") ? sorted.enemy : sorted.guild;
        // An attack followed by an art leaves the art; with a stage's end, the attack stays.
        if (type == Command::ACTION_TYPE_ART ? !sorted.stage : !slot) {
            slot = action;
        }
    }
    return sorted;
}
