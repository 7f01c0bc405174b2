#pragma once

#include "campaign/model/Facts.h"
#include "campaign/status/StateAction.h"
#include "engine/scene/Component.h"

namespace SingleCampaign {

/// Keeps the status effects between the server's facts: tells the actors when one begins and ends,
/// and answers how they change the pace of the battle.
class AbnormalStatusManager : public Component {
public:
    using Listener = Ref<IAbnormalStateEventListener>;

    /// No skill of the player's comes back sooner.
    static constexpr double kLeastSkillInterval = 5;

    /// Empty before the first own initialize fact.
    static Ref<AbnormalStatusManager> Instance();
    /// Does nothing when there is one.
    static void CreateInstance(Object& parent);

    AbnormalStatusManager();

    /// A member hears of every family.
    void AddMemberEventListener(int memberId, const Listener& listener);
    /// An enemy hears of the families from Confusion to ActionSpeed.
    void AddEnemyEventListener(int enemyId, const Listener& listener);

    void UpdateInitializeFactInfo(const Structure::InitializeFactInfo& fact);
    void UpdateSkillFactInfo(const Structure::SkillAttackFactInfo& fact);
    void EventTimer_OnTick();

    /// Seconds between actions, under the target's action-speed effect.
    double GetProsessedEnemyActionInterval(const Structure::EnemyInfo& enemy);
    double GetProcessedMemberSkillActionInterval(const Structure::MemberInfo& member);
    /// Whether the player's action speed is followed here.
    bool HasMyStateAction();
    double GetProcessedMySkillActionInterval(int skillId);
    /// SP a second, under the member's SP-speed effect.
    double GetProcessedMySpRegain(const Structure::MemberInfo& member);

private:
    StateAction& GetStateAction(StateKind kind);
    /// The seconds that an action-speed effect adds to an interval.
    double ActionDelay(StateAction::Subjects StateAction::* side, int id);

    std::vector<StateAction> stateActions;
};

} // namespace SingleCampaign
