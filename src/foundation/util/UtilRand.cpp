/*
 * Draws weighted indexes and plain numbers through `Random::Int`. `GetRange` draws whole
 * thousandths with `GetRand`, and so also gives 0 when the scaled maximum is below the minimum.
 */
#include "foundation/util/UtilRand.h"

#include "engine/core/Math.h"
#include "engine/core/Random.h"

#include <numeric>

namespace UtilRand {

int GetIndex(const std::vector<int>& weights)
{
    int draw = Random::Int(0, ToInt(std::accumulate(weights.begin(), weights.end(), 0.0)));
    int index = 0;
    // With weights 2 and 3, a draw of 2 passes the first weight, drops to 0 and picks index 1. An
    // entry of weight 0 is never picked by this test.
    for (const int weight : weights) {
        if (draw < weight) {
            break;
        }
        draw -= weight;
        ++index;
    }
    return index;
}

int GetRand(int max, int min)
{
    return max < min ? 0 : Random::Int(min, max);
}

float GetRange(float max, float min)
{
    constexpr float kSteps = 1000;
    return static_cast<float>(GetRand(ToInt(max * kSteps), ToInt(min * kSteps))) / kSteps;
}

} // namespace UtilRand
