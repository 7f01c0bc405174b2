#pragma once

#include "campaign/joint/VarothAttackContext.h"
#include "engine/scene/Object.h"

#include <memory>
#include <optional>

namespace SingleCampaign {

namespace Structure {
struct EffectInfo;
struct SkillAttackFactInfo;
} // namespace Structure

class EffectQueue;
class SoldierAction;

/// Plays one member's attack facts, one at a time: the member's own action, then the effects.
/// Every fact plays to its end whatever is missing, for that end is what ends a wave.
class SkillAction : public Component {
public:
    using Fact = Structure::SkillAttackFactInfo;

    SkillAction(SoldierAction& actor, EffectQueue& effects);

    /// Starts the fact, or reserves it while another plays. A context makes it a card attack.
    void SkillSetUp(const Fact& fact, const std::optional<VarothAttackContext>& context = {});
    void MissAttack();
    void MissAttackParalysis() const;
    /// Plays the closing effects of a wave, after which nothing follows.
    void EndRearWave(const std::vector<Structure::EffectInfo>& effects);
    void DeleteEffectList();
    void ReleaseSkillwaiting() { reserveSkillData = nullptr; }
    void BackToDefaultPosition() const;

    /// Three flashes, at the member or over a target.
    Routine BeamEffectCreate();
    Routine MeteorEffectCreate(Ref<Object> target);

private:
    /// Starts the member's own action and gives its length; 0 when there is none.
    Seconds playSkillAction(const Fact& fact);
    void Charge(const Ref<Object>& target);
    Routine endFirstAttack(Seconds duration, std::function<void()> onComplete);
    void EndFact(bool isCardAttack);
    Routine Burst(Ref<Object> parent, Vec2 worldPosition, double scale);

    Ref<SoldierAction> soldier;
    Ref<EffectQueue> queue;
    RoutineHandle firstAction;
    std::shared_ptr<const Fact> reserveSkillData;
    /// The reservations since the last forced restart.
    int pushCount = 0;
};

} // namespace SingleCampaign
