#pragma once

#include "engine/core/Ref.h"

namespace SingleCampaign {

class BehaviourController;

/// What happens each second: the time limit, SP, status effects, the auto mode and, on the master
/// client, the turns of the enemies and the CPU allies.
class BattleTicker : public Tracked {
public:
    explicit BattleTicker(BehaviourController& controller) : room(controller) {}

    void EventTimer_OnTick() const;

private:
    void Tick() const;
    void updateLimitTime() const;
    void RegainSp() const;
    void PlayAutoMode() const;
    void ActForTheRoom() const;

    BehaviourController& room;
};

} // namespace SingleCampaign
