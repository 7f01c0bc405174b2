#pragma once

#include "engine/data/Json.h"
#include "engine/scene/Component.h"

class JsonHolder;

/// Hands each context to the keepers of the siege, the arts and the members on its own object.
class BattleDataInsert : public Component {
public:
    void AllInitilize(const JsonObject& context) const;
    /// Also has the link ask for the seals when they may have changed, and stop asking when not.
    void AllUpdate(const JsonObject& context) const;

    Ref<JsonHolder> link;

private:
    void UpdateSiegeAndArts(const JsonObject& context) const;
};
