#pragma once

#include "battle/common/field/BattleActionPlayer.h"

class PVMain;

/// The action player of a duel's fighter. Nobody misses here, and there is no castle to attack.
class PVActionSpliter : public BattleActionPlayer<PVMain> {
public:
    PVActionSpliter()
    {
        readsMisses = false;
        groupsDigits = false;
    }

    /// An enemy who has acted reacts too, along with the others.
    void EndFirstAction() override;
    /// The clips call these. The beam is one of the figure's objects, which blinks before the
    /// fighter steps back into its slot; a meteor's flashes fall where the last target stands.
    void AppearBeam(Ref<Object> beam);
    void AppearMeteor(const std::string& effectname);

private:
    BattleScreen& Screen() const override;
    std::vector<Ref<Object>> Fighters() const override;
    const SolParam* Member() const override;

    bool TakesAction(const JsonObject& action) const override;
    Routine analyzeAttackDelta(int jobId, int effectCode) override;
    Routine BlinkBeam(Ref<Object> beam);
};
