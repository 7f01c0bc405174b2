/*
 * Passes a server context on to the components that keep the battle's data, siege and arts first
 * and members after them. They must sit on the same object as this one.
 */
#include "battle/guild/link/BattleDataInsert.h"

#include "battle/common/SetArtData.h"
#include "battle/guild/link/JsonHolder.h"
#include "battle/guild/link/SetSiegeData.h"
#include "battle/guild/link/SetSolderData.h"
#include "engine/scene/Object.h"

void BattleDataInsert::AllInitilize(const JsonObject& context) const
{
    UpdateSiegeAndArts(context);
    GetObject().Get<SetSolderData>()->Initialize(context);
}

void BattleDataInsert::AllUpdate(const JsonObject& context) const
{
    UpdateSiegeAndArts(context);
    // The call both updates the members and reports whether the seals need to be asked for.
    if (GetObject().Get<SetSolderData>()->VanguardUpdate(context)) {
        link->RequestSealInfo();
    } else {
        link->ResetRequestSealInfo();
    }
}

void BattleDataInsert::UpdateSiegeAndArts(const JsonObject& context) const
{
    GetObject().Get<SetSiegeData>()->DataUpdate(context);
    GetObject().Get<SetArtData>()->DataUpdate(context);
}
