/*
 * Builds a query string whose ending depends on whether its last pair occurs more than once.
 */
#include "foundation/util/QueryUtil.h"

#include <algorithm>

std::string QueryUtil::GetQueryString(const TextPairs& pairs)
{
    // The count includes the last pair itself.
    const bool endsOnRepeat = !pairs.empty() && std::ranges::count(pairs, pairs.back()) > 1;
    return EncodeQuery(pairs) + (endsOnRepeat ? "&" : "");
}
