#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace SingleCampaign {

/// Lets a unison effect's clip mark the moment at which it hits.
class VarothAttackEffect : public Component {
public:
    void InvokeDamage() { OnDamage.Raise(); }

    Event<> OnDamage;
};

} // namespace SingleCampaign
