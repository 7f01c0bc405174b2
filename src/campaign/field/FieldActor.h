#pragma once

#include "campaign/field/StatIcons.h"
#include "campaign/status/StateAction.h"

#include <set>
#include <span>

inline namespace Engine {
class Label;
}

namespace SingleCampaign {

class BehaviourController;
class Figure;
class ViewManager;

/// What members and enemies have in common as the targets of effects.
///
/// A reaction calls its completion, when it has been shown, only if `IsFinal` was set as it began.
class FieldActor : public Component, public IAbnormalStateEventListener {
public:
    using Completion = std::function<void()>;
    using Statuses = std::vector<Structure::StatusInfo>;

    /// A status's value as it is compared with those shown: to three decimals.
    static double Rounded(double value);

    /// `kind` is "atk" or "def"; any other also shows the status effects that wait to be shown.
    virtual void PlayBuff(Completion completion, std::string_view kind) = 0;
    virtual void PlayDebuff(Completion completion, std::string_view kind) = 0;
    virtual void PlayRecover(Completion completion) = 0;
    /// The statuses in the room's model; null when that has no record of this actor.
    virtual Statuses* CurrentStatuses() const = 0;

    /// The status waits for the next reaction that shows its kind, in place of any that waited.
    void OnPossession(StateKind kind, const Structure::StatusInfo& status) override;
    void OnPoisonDamage(double, int, int nowhp) override { TakeHp(nowhp); }
    void OnHealHP(double, int, int nowhp) override { TakeHp(nowhp); }

    int BattleDataId = 0;
    /// This is the last target of the effect that is being played.
    bool IsFinal = false;
    /// The giver of a reaction writes these first.
    Ref<Label> DamageNum;
    Ref<Label> RecoverNum;
    /// The value of each stat change that was last shown, so that it is not shown twice.
    PerStat<double> shownStats{};

    Ref<ViewManager> Manager;
    Ref<BehaviourController> behaviour;

protected:
    void Attach(Figure& shown);
    /// Shows the HP that poison or regeneration has left.
    virtual void TakeHp(int newHp) = 0;
    /// Takes the stat values as shown, and marks the status effects as waiting to be.
    void TakeFirstStatuses(const Statuses& statuses);
    /// Shows those of the status effects that wait for it.
    void ShowPending(std::span<const int> statusEffects);
    virtual void ShowStatus(int statusEffect);
    virtual void RemoveStatus(int statusEffect);
    /// Brings the stat icons up to date; a value below `leastValue` only hides its opposite.
    void RefreshStatIcons(double leastValue);
    /// Calls `completion` when the body's current pose has run, if this is the final target.
    void CompleteAfterPose(Completion completion);
    void CompleteNow(const Completion& completion) const;

    std::set<int> pendingShows;

private:
    Routine AfterPose(Completion completion);

    Ref<Figure> look;
};

} // namespace SingleCampaign
