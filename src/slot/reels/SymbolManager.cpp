/*
 * Holds the symbols found below its object and rewrites the reels' strips. Validate comes first,
 * as the other methods use the list or the slot it stores; the mark that ApplySymbolMap sets on
 * swapped-in symbols lasts until OnStartRound.
 */
#include "slot/reels/SymbolManager.h"

#include "slot/reels/CustomSlot.h"

#include <algorithm>

namespace Kavrel {

void SymbolManager::Validate(CustomSlot& owner)
{
    slot = owner;
    symbols = GetObject().GetAllBelow<Symbol>();
    for (const Ref<Symbol>& symbol : symbols) {
        symbol->Validate();
    }
}

Ref<Symbol> SymbolManager::GetSymbol(std::string_view name) const
{
    const auto found = std::ranges::find_if(
        symbols, [name](const Ref<Symbol>& symbol) { return symbol->GetObject().Name() == name; });
    return found == symbols.end() ? nullptr : *found;
}

SymbolMap SymbolManager::GetSymbolMap() const
{
    SymbolMap map;
    for (const Ref<Reel>& reel : slot->reels) {
        map.push_back(reel->symbols);
    }
    return map;
}

void SymbolManager::ApplySymbolMap(const std::optional<SymbolMap>& map,
                                   const std::vector<SymbolSwapper>& swaps)
{
    SymbolMap strips = map.value_or(GetSymbolMap());
    // A map with too few reels or places is padded with null here and below, and the surplus is
    // cut.
    strips.resize(slot->reels.size());
    for (const Ref<Reel>& reel : slot->reels) {
        std::vector<Ref<Symbol>>& strip = strips[reel->index];
        strip.resize(reel->symbols.size());
        for (const SymbolSwapper& swap : swaps) {
            // A to B, then B to C, leaves C where A was.
            std::ranges::replace(strip, swap.from, swap.to);
        }
        // Runs after the swaps, so that a swap to null also ends as the default symbol.
        std::ranges::replace(strip, Ref<Symbol>(), slot->skin.defaultSymbol);
        reel->symbols = strip;
        reel->RefreshHolders();
    }
    for (const SymbolSwapper& swap : swaps) {
        if (swap.to) {
            swap.to->ignoreThisRound = true;
        }
    }
}

void SymbolManager::OnStartRound()
{
    for (const Ref<Symbol>& symbol : symbols) {
        symbol->ignoreThisRound = false;
    }
}

} // namespace Kavrel
