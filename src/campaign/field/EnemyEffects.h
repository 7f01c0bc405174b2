#pragma once

#include "campaign/field/EffectQueue.h"

namespace SingleCampaign {

class EnemyActionPlayer;
class SoldierAction;

/// The effects of an enemy's attack: it harms members and helps enemies, all targets at once.
class EnemyEffects : public EffectQueue {
private:
    bool Present(const Effect& effect) override;
    bool Harm(SoldierAction& target, const Effect& effect, const Structure::MemberInfo& record);
    bool Help(EnemyActionPlayer& target, const Effect& effect, const Structure::EnemyInfo& record);
};

} // namespace SingleCampaign
