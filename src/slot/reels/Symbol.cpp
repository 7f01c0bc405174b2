/*
 * Parses a symbol's pay text and uses the result to price chains and to decide which symbols
 * continue one, so Validate has to run before a pay is asked for.
 */
#include "slot/reels/Symbol.h"

#include "slot/reels/Util.h"

#include <algorithm>

namespace Kavrel {

void Symbol::Validate()
{
    pays = Util::StringToInts(_pays);
    const auto first = std::ranges::find_if(pays, [](int pay) { return pay != 0; });
    // For "0,0,5" the first nonzero pay sits at index 2, so minChains becomes 3.
    minChains = first == pays.end() ? -1 : static_cast<int>(first - pays.begin()) + 1;
}

bool Symbol::CanMatch(const Symbol& other) const
{
    if (ignoreThisRound || matchType == MatchType::Scatter ||
        other.matchType == MatchType::Scatter) {
        return false;
    }
    return this == &other || other.matchType == MatchType::Wild || matchType == MatchType::Wild;
}

int Symbol::GetPayAmount(int chains) const
{
    const int count = std::min(chains, static_cast<int>(pays.size()));
    return count > 0 ? pays[count - 1] : 0;
}

} // namespace Kavrel
