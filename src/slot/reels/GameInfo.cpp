/*
 * Keeps the figures of the machine and of the current round; CustomSlot calls it as the round
 * starts, spins, scores and completes.
 */
#include "slot/reels/GameInfo.h"

#include "slot/reels/CustomSlot.h"

namespace Kavrel {

int GameInfo::roundCost() const
{
    return slot.currentMode().costPerLine * bet * slot.lineManager->activeLines();
}

void GameInfo::OnStartSpin()
{
    // Cleared before the charge, so the round's balance is net: a cost of 50 and a win of 80 leave
    // 30.
    roundBalance = 0;
    roundHits = 0;
    AddBalance(-roundCost());
}

void GameInfo::OnStartRound()
{
    // Chains left from the last round would otherwise block equal ones in HitInfo::IsLongestWay.
    slot.lineManager->allHitHolders.clear();
    scatterHitInfos.clear();
    for (const Ref<Symbol>& symbol : slot.symbolManager->symbols) {
        if (symbol->matchType == Symbol::MatchType::Scatter) {
            scatterHitInfos.push_back(std::make_shared<HitInfo>(HitInfo{.hitSymbol = symbol}));
        }
    }
}

void GameInfo::OnRoundComplete()
{
    ++roundsCompleted;
    // The mode is still the one the round was played in, since StartRound switches it later.
    if (slot.modes.current == &slot.modes.bonusMode) {
        slot.AddBonus(-1);
    } else if (slot.modes.current == &slot.modes.freeSpinMode) {
        slot.AddFreeSpin(-1);
    }
}

void GameInfo::AddBalance(int amount, const HitInfo* hit)
{
    // Where a server keeps the real books, these run on unwatched and must not overflow.
    roundBalance = ToInt(static_cast<double>(roundBalance) + amount);
    balance = ToInt(static_cast<double>(balance) + amount);
    slot.callbacks.onAddBalance.Raise({hit, amount});
}

void GameInfo::AddHit()
{
    ++roundHits;
    ++totalHits;
}

} // namespace Kavrel
