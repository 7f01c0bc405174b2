#include "campaign/field/EnemyPattern.h"

#include <algorithm>
#include <utility>

namespace SingleCampaign {

std::vector<EnemyPosition> EnemyPattern(int minionCount, int bossCount)
{
    constexpr bool kBoss = true;
    const std::vector<std::vector<EnemyPosition>> patterns{
        {{{36, 129}}},
        {{{0, 154}}, {{40, -60}}},
        {{{65, 190}}, {{-55, 55}}, {{65, -85}}},
        {{{-60, 215}}, {{80, 120}}, {{-60, 10}}, {{80, -90}}},
        {{{0, -20}, kBoss}},
        {{{10, 75}, kBoss}, {{-75, -95}}},
        {{{10, 95}, kBoss}, {{-80, -95}}, {{80, -95}}},
        {{{15, 140}, kBoss}, {{-10, -95}, kBoss}},
    };
    for (const auto& pattern : patterns) {
        if (std::ranges::count(pattern, kBoss, &EnemyPosition::isBoss) == bossCount &&
            std::cmp_equal(pattern.size(), minionCount + bossCount)) {
            return pattern;
        }
    }
    return {};
}

} // namespace SingleCampaign
