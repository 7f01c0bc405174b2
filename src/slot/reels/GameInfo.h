#pragma once

#include "slot/reels/HitInfo.h"

namespace Kavrel {

/// The machine's own books: balance, bet, free spins and bonus games.
class GameInfo {
public:
    explicit GameInfo(CustomSlot& slot) : slot(slot) {}

    int roundCost() const;
    void OnStartSpin();
    void OnStartRound();
    void OnRoundComplete();
    /// A charge is a negative amount without a hit.
    void AddBalance(int amount, const HitInfo* hit = nullptr);
    void AddHit();

    int roundsCompleted = 0;
    int freeSpins = 0;
    int bonuses = 0;
    int balance = 1000;
    int bet = 1;
    int roundBalance = 0;
    int roundHits = 0;
    int totalHits = 0;
    std::vector<std::shared_ptr<HitInfo>> scatterHitInfos;

private:
    CustomSlot& slot;
};

} // namespace Kavrel
