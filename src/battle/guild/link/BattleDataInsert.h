#pragma once

#include "engine/data/Json.h"
#include "engine/scene/Component.h"

class SealCntxController;

/// Hands each context to the siege, art and member parsers, in that order.
class BattleDataInsert : public Component {
public:
    void AllInitilize(const JsonObject& context, SealCntxController& seals) const;
    void AllUpdate(const JsonObject& context, SealCntxController& seals) const;
};
