/*
 * Keeps the running gains of a battle and the totals that a wave's enemies can yield. Merge brings
 * in the server's fields, while the members declared by these types have no row in a field table
 * and change only through their own calls. Both ceilings start at 0, so they have to be set before
 * gains are added.
 */
#include "campaign/model/Progress.h"

namespace SingleCampaign::Structure {

CurrentBattleInfo::CurrentBattleInfo(const BattleInfo& battle, DropCounts obtained)
    : ObtainedDropObjectCounts(std::move(obtained))
{
    Merge(battle);
}

void CurrentBattleInfo::UpdateAcquirableVirtualMoneyMax(double amount)
{
    // Stored as a total, not as a remainder: with virtual_money 100 and amount 50 it is 150, so
    // AddMoney(30) leads to 130 and a second 30 is refused, as only 20 are left.
    acquirableVirtualMoneyMax = virtual_money + amount;
}

void CurrentBattleInfo::AddMoney(int amount)
{
    if (!is_finish_stage && amount <= acquirableVirtualMoneyMax - virtual_money) {
        virtual_money += amount;
    }
}

void CurrentBattleInfo::AddExp(int amount)
{
    if (!is_finish_stage && amount <= acquirableExpMax - exp) {
        exp += amount;
    }
}

void CurrentBattleInfo::AddObtainedDropObjectCounts(const DropCounts& counts)
{
    for (const auto& [rarity, count] : counts) {
        ObtainedDropObjectCounts[rarity] += count;
    }
}

double CurrentBattleInfo::GetObtainedDropCounts(double rarity) const
{
    const auto count = ObtainedDropObjectCounts.find(rarity);
    return count == ObtainedDropObjectCounts.end() ? 0 : count->second;
}

CurrentWaveInfo::CurrentWaveInfo(const WaveInfo& wave, bool finished,
                                 std::span<const EnemyInfo> enemies)
    : is_finish_wave(finished)
{
    Merge(wave);
    for (const EnemyInfo& enemy : enemies) {
        AcquirableVirtualMoneyMax += enemy.drop_virtual_money;
        AcquirableExpMax += enemy.drop_exp;
        for (const auto* drops : {&enemy.drop_items, &enemy.drop_cards}) {
            for (const DropItemInfo& drop : *drops) {
                // Adds one for each drop, items and cards alike: two items and a card of rarity 3
                // make 3 under key 3.
                ++AcquirableDropObjectCounts[drop.drop_rarity];
            }
        }
    }
}

} // namespace SingleCampaign::Structure
