/*
 * Evaluates one record once per round: a line by its chain from the first reel, a scatter by its
 * count anywhere in the visible rows.
 */
#include "slot/reels/HitInfo.h"

#include "slot/reels/CustomSlot.h"

#include <algorithm>

namespace Kavrel {

bool HitInfo::ProcessHitCheck(const CustomSlot& slot)
{
    // Marked even when nothing is won, so repeated checks cannot pay a record twice.
    if (std::exchange(isProcessed, true)) {
        return false;
    }
    line ? ParseChains(slot) : CountScatter(slot);
    return isHit();
}

bool HitInfo::isHit() const
{
    return isWin && (!line || line->isLineEnabled);
}

void HitInfo::CountScatter(const CustomSlot& slot)
{
    for (const Ref<SymbolHolder>& holder : slot.GetVisibleHolders()) {
        if (holder->symbol() == hitSymbol) {
            hitHolders.push_back(holder);
            ++hitChains;
        }
    }
    isWin = hitSymbol->PaysFor(hitChains);
}

void HitInfo::ParseChains(const CustomSlot& slot)
{
    const auto holders = line->GetHoldersOnPath();
    // A path that leaves the visible rows yields fewer holders than reels and wins nothing.
    if (holders.empty() || holders.size() < slot.reels.size()) {
        return;
    }
    hitSymbol = holders.front()->symbol();
    for (const Ref<SymbolHolder>& holder : holders) {
        const Ref<Symbol> symbol = holder->symbol();
        if (!symbol->CanMatch(*hitSymbol)) {
            break;
        }
        hitHolders.push_back(holder);
        ++hitChains;
        // A chain led by wilds takes the first other symbol that matches, and later symbols must
        // match that one: wild, wild, A, A, B pays as four of A.
        if (hitSymbol->matchType == Symbol::MatchType::Wild &&
            symbol->matchType != Symbol::MatchType::Wild) {
            hitSymbol = symbol;
        }
    }
    isWin =
        hitSymbol->PaysFor(hitChains) && (!slot.config.alternativeLineCheck || IsLongestWay(slot));
    if (isWin && slot.config.alternativeLineCheck) {
        slot.lineManager->allHitHolders.push_back(hitHolders);
    }
}

bool HitInfo::IsLongestWay(const CustomSlot& slot) const
{
    // The chain starts on reel 0, so its length is the index of the next reel: a chain of 3 is
    // refused if a matching symbol shows anywhere on reel 3.
    const bool goesOn = std::ranges::any_of(slot.GetVisibleHolders(), [this](const auto& holder) {
        return holder->reel->index == hitChains && holder->symbol()->CanMatch(*hitSymbol);
    });
    return !goesOn &&
           std::ranges::none_of(slot.lineManager->allHitHolders, [this](const auto& paid) {
               // True when this chain equals a recorded one or is its beginning, so the same way
               // does not win twice.
               return std::ranges::mismatch(hitHolders, paid).in1 == hitHolders.end();
           });
}

} // namespace Kavrel
