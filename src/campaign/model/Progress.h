#pragma once

#include "campaign/model/Records.h"

// How far the battle has come.
namespace SingleCampaign::Structure {

/// The player, as of the last main view.
struct CurrentMyUserInfo : MyUserInfo {
    explicit CurrentMyUserInfo(const MyUserInfo& user) { Merge(user); }
};

/// The server time of the last own initialize fact.
struct InitializeTimeInfo {
    DateTime current_time;
};

/// The battle in play, with what has been gained in it.
struct CurrentBattleInfo : BattleInfo {
    CurrentBattleInfo(const BattleInfo& battle, DropCounts obtained);

    void UpdateIsFinishStage(bool finished) { is_finish_stage |= finished; }
    /// These allow for `amount` more than has been gained by now.
    void UpdateAcquirableVirtualMoneyMax(double amount);
    void UpdateAcquirableExpMax(double amount) { acquirableExpMax = exp + amount; }
    /// An amount beyond the allowance is refused whole, and so is any after the battle's end.
    void AddMoney(int amount);
    void AddExp(int amount);
    void AddObtainedDropObjectCounts(const DropCounts& counts);
    double GetObtainedDropCounts(double rarity) const;

    bool is_finish_stage = false;
    DropCounts ObtainedDropObjectCounts;

private:
    double acquirableVirtualMoneyMax = 0;
    double acquirableExpMax = 0;
};

/// The wave in play, with all that its enemies can drop.
struct CurrentWaveInfo : WaveInfo {
    CurrentWaveInfo(const WaveInfo& wave, bool finished, std::span<const EnemyInfo> enemies);

    void UpdateIsFinishWave(bool finished) { is_finish_wave |= finished; }

    bool is_finish_wave = false;
    double AcquirableVirtualMoneyMax = 0;
    double AcquirableExpMax = 0;
    DropCounts AcquirableDropObjectCounts;
};

/// Tells new attack facts from repeated and late ones.
class UsoloSequenceRevisionChecker {
public:
    bool IsValidSequence(double id) const { return sequenceId < id; }
    void UpdateSequenceId(double id) { sequenceId = id; }

private:
    double sequenceId = -1;
};

} // namespace SingleCampaign::Structure
