#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "foundation/util/DateTime.h"

#include <memory>
#include <optional>

namespace SingleCampaign {

namespace Structure {
struct VarothAttackFireInfo;
struct VarothAttackJoinInfo;
} // namespace Structure

class BehaviourController;

/// Whoever shows the joint attack knows best whether it can be controlled and is still in sight.
class IVarothAttackStateDetector {
public:
    virtual ~IVarothAttackStateDetector() = default;

    virtual void SetControllable(bool controllable) = 0;
    virtual bool IsControllable() const = 0;
    virtual bool IsAttackOngoing() const = 0;
};

/// The state of one joint attack: it takes the join and fire broadcasts, watches the deadline on
/// server time, and gives up when a broadcast is lost.
class VarothAttackManager : public Component {
public:
    static constexpr double GAUGE_MAX = 100;
    static constexpr Seconds TIME_LIMIT_AWAING_READY = 5s;
    static constexpr Seconds TIME_LIMIT_AWAING_FIRE = 10s;

    struct JoinedMember {
        int dataId = 0;
        std::string uuid;
    };

    /// The player's gauge; 0 before the battle has members.
    static double Gauge();
    void Charge(double gauge);

    bool IsControllable() const;
    void SetControllable(bool controllable);
    /// From the first join until the last of its pictures is gone.
    bool IsAttackOngoing() const;

    /// The latest broadcasts of this attack; none before they have come.
    const auto& JoinInfo() const { return joinInfo; }
    const auto& FireInfo() const { return fireInfo; }
    /// The initiator is the first.
    const std::vector<JoinedMember>& JoinedMembers() const { return joinedMembers; }

    void Initialize() const { OnInitialize.Raise(); }
    void Join(const Structure::VarothAttackJoinInfo& broadcast);
    void Fire(const Structure::VarothAttackFireInfo& broadcast);
    /// These two end the attack; its presentation then calls Reset.
    void Complete() { End(OnCompleted); }
    void Abort() { End(OnAbort); }
    void Reset();

    /// Sends nothing once the deadline has passed.
    void SendJoinRequest(int slot) const;
    void SendCpuJoinRequest(const std::vector<int>& memberIds) const;
    void SendFireRequest();
    /// The relay has reported an error, which may turn down the player's join.
    void OnTrigger_CauseError(bool refusesJoin);

    Event<> OnInitialize;
    Event<> OnReset;
    Event<> OnCharge;
    /// The first join of an attack, just before its OnJoin.
    Event<> OnStarted;
    Event<> OnJoin;
    Event<> OnReady;
    Event<> OnFire;
    Event<> OnAbort;
    Event<> OnCompleted;
    /// The relay has turned down the player's join, and no attack is on.
    Event<> OnRefused;

    Ref<BehaviourController> controller;
    /// Without one, the manager's own flags answer.
    Ref<IVarothAttackStateDetector> StateDetector;

private:
    void OnUpdate() override { perform(); }

    void perform();
    void End(const Event<>& ended);
    Routine ReloadAfterAttack();
    bool FiredInCurrentWave() const;

    std::shared_ptr<const Structure::VarothAttackJoinInfo> joinInfo;
    std::shared_ptr<const Structure::VarothAttackFireInfo> fireInfo;
    std::vector<JoinedMember> joinedMembers;
    /// The join window is open.
    bool chanceToAttack = false;
    /// A join was seen, and the fire was neither asked for nor accepted since.
    bool awaitsReady = false;
    /// When the wait for the fire broadcast began.
    std::optional<DateTime> elapsedTimeFromReady;
    bool isControllable = true;
    bool isAttackOngoing = false;
};

} // namespace SingleCampaign
