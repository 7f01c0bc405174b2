#pragma once

#include "slot/reels/SlotConfig.h"
#include "slot/reels/Symbol.h"

namespace Kavrel {

class CustomSlot;

/// The machine's symbols, which are the objects below it, and their order on the strips.
class SymbolManager : public Component {
public:
    /// Collects the symbols. A holder shows a changed sprite when it is next redrawn.
    void Validate(CustomSlot& owner);
    Ref<Symbol> GetSymbol(std::string_view name) const;
    SymbolMap GetSymbolMap() const;
    /// Rewrites the strips from `map`, or from themselves without one. The swaps chain, and what
    /// they bring in matches nothing until the next round.
    void ApplySymbolMap(const std::optional<SymbolMap>& map,
                        const std::vector<SymbolSwapper>& swaps = {});
    void OnStartRound();

    std::vector<Ref<Symbol>> symbols;

private:
    Ref<CustomSlot> slot;
};

} // namespace Kavrel
