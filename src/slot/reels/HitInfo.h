#pragma once

#include "slot/reels/SymbolHolder.h"

namespace Kavrel {

class CustomSlot;
class Line;

/// What one pay line, or one scatter symbol, wins in a round.
struct HitInfo {
    /// Looks for the win. True only the first time, and only if it is a hit.
    bool ProcessHitCheck(const CustomSlot& slot);
    /// A line that is off is evaluated, but is no hit.
    bool isHit() const;

    /// None for a scatter.
    Ref<Line> line;
    Ref<Symbol> hitSymbol;
    /// The chain, or the scatter's symbols in row order.
    std::vector<Ref<SymbolHolder>> hitHolders;
    int hitChains = 0;
    int payout = 0;
    bool isProcessed = false;
    bool isWin = false;

private:
    void CountScatter(const CustomSlot& slot);
    void ParseChains(const CustomSlot& slot);
    bool IsLongestWay(const CustomSlot& slot) const;
};

} // namespace Kavrel
