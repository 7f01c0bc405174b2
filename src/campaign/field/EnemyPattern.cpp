/*
 * Looks up where the enemies of a wave stand in a fixed table of formations, by how many minions
 * and bosses it has.
 */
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
        {{{-54, 215}}, {{80, 135}}, {{-58, -40}}},
        {{{-54, 215}}, {{80, 135}}, {{-60, -25}}, {{80, -75}}},
        {{{0, -20}, kBoss}},
        {{{10, 75}, kBoss}, {{-75, -95}}},
        {{{10, 95}, kBoss}, {{-80, -95}}, {{80, -95}}},
        {{{15, 140}, kBoss}, {{-10, -95}, kBoss}},
    };
    // Bosses and total must both match: one minion with one boss takes the sixth row, while one
    // with two bosses finds none.
    for (const auto& pattern : patterns) {
        if (std::ranges::count(pattern, kBoss, &EnemyPosition::isBoss) == bossCount &&
            std::cmp_equal(pattern.size(), minionCount + bossCount)) {
            return pattern;
        }
    }
    return {};
}

} // namespace SingleCampaign
