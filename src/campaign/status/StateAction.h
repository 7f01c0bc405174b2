#pragma once

#include "campaign/model/Records.h"
#include "engine/core/Ref.h"

#include <optional>

namespace SingleCampaign {

/// The families of status effects, in the order in which they are handled.
enum class StateKind {
    Confusion,
    Paralysis,
    Poison,
    Healing,
    Blindness,
    ActionSpeed,
    SpSpeed,
    UAttackGuage,
    DamageQuantityUp,
    DamageQuantityCut
};

/// An actor that shows the status effects of its member or enemy.
class IAbnormalStateEventListener {
public:
    virtual ~IAbnormalStateEventListener() = default;

    /// A status has taken hold of a target that had none of its family.
    virtual void OnPossession(StateKind kind, const Structure::StatusInfo& status) = 0;
    /// It was withdrawn, or has run out. This also comes for one that never took hold.
    virtual void OnRelease(StateKind kind, const Structure::StatusInfo& status, bool isTimeout) = 0;
    virtual void OnPoisonDamage(double subtrahend, int oldhp, int nowhp) = 0;
    virtual void OnHealHP(double amount, int oldhp, int nowhp) = 0;
};

/// One target's status of one family, and who hears of it.
struct StateActionSubject {
    /// A listener is kept once, and for as long as it lives.
    void AddActionListener(const Ref<IAbnormalStateEventListener>& listener);

    template <class Action>
    void EachActionListener(Action action) const
    {
        for (const auto& listener : std::vector(ActionListeners)) {
            if (listener) {
                action(*listener);
            }
        }
    }

    std::optional<Structure::StatusInfo> LatestStatus;
    std::vector<Ref<IAbnormalStateEventListener>> ActionListeners;
};

/// Mirrors one family of status effects, for every member and enemy by its data id.
class StateAction {
public:
    using Subjects = std::map<int, StateActionSubject>;

    StateAction(StateKind family, std::vector<int> statusEffects);

    StateKind Kind() const { return kind; }
    void Apply(std::span<const Structure::EnemyInfo> enemies,
               std::span<const Structure::MemberInfo> members, const DateTime& now);
    /// Releases what has run out, and lets poison and regeneration work when they are due.
    void EventTimer_OnTick(const DateTime& now);

    Subjects memberSubjects;
    Subjects enemySubjects;

private:
    void updateStatus(Subjects& subjects, int id, const Structure::StatusInfo& status,
                      const DateTime& now) const;
    void Release(StateActionSubject& subject, Structure::StatusInfo status, bool isTimeout) const;
    template <class Target>
    void Tick(StateActionSubject& subject, Target* target, const DateTime& now) const;

    StateKind kind;
    std::vector<int> codes;
};

} // namespace SingleCampaign
