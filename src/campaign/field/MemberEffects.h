#pragma once

#include "campaign/field/EffectQueue.h"
#include "campaign/model/ActiveMembersInfo.h"

namespace SingleCampaign {

class EnemyActionPlayer;
class SoldierAction;

/// The effects of a member's skill. The targets on the side that an effect is meant for react one
/// after another, and any on the other side at once.
class MemberEffects : public EffectQueue {
public:
    explicit MemberEffects(Ref<SoldierAction> attacker) : soldier(std::move(attacker)) {}

private:
    /// One target's part in an effect; false if it starts no reaction.
    template <class Actor>
    using Step = bool (MemberEffects::*)(Actor& target, const Effect& effect, std::size_t index);

    struct Command {
        Step<SoldierAction> onMember;
        Step<EnemyActionPlayer> onEnemy;
        bool isForEnemies = false;
        /// The messages with which the members who were helped answer.
        std::optional<Structure::EAutoMessageCategories> thanks;
    };

    static std::optional<Command> CommandOf(int category);
    static void PlaySound(const Effect& effect, std::size_t index);

    bool Present(const Effect& effect) override;
    Routine Stagger(Effect effect, Command command);
    /// True if the member was there.
    bool StepMember(const Effect& effect, const Command& command, std::size_t index);
    void StepEnemy(const Effect& effect, const Command& command, std::size_t index);

    bool DamageMember(SoldierAction& target, const Effect& effect, std::size_t index);
    bool DamageEnemy(EnemyActionPlayer& target, const Effect& effect, std::size_t index);
    bool BuffMember(SoldierAction& target, const Effect& effect, std::size_t index);
    bool BuffEnemy(EnemyActionPlayer& target, const Effect& effect, std::size_t index);
    bool DebuffMember(SoldierAction& target, const Effect& effect, std::size_t index);
    bool DebuffEnemy(EnemyActionPlayer& target, const Effect& effect, std::size_t index);
    bool RecoverMember(SoldierAction& target, const Effect& effect, std::size_t index);
    bool RecoverEnemy(EnemyActionPlayer& target, const Effect& effect, std::size_t index);
    bool CureMember(SoldierAction& target, const Effect& effect, std::size_t index);
    bool ScanAndSound(FieldActor& target, const ScanRule& rule, const Effect& effect,
                      std::size_t index);

    Ref<SoldierAction> soldier;
};

} // namespace SingleCampaign
