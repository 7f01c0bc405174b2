/*
 * Draws every number from one engine held as a service, so a seed fixes the sequence for Int and
 * Float together.
 */
#include "engine/core/Random.h"

#include "engine/core/Math.h"
#include "engine/core/Services.h"

#include <random>

inline namespace Engine {
namespace Random {

namespace {

struct Generator {
    std::mt19937_64 engine{std::random_device{}()};
};

} // namespace

void Seed(std::uint64_t seed)
{
    Service<Generator>().engine.seed(seed);
}

int Int(int min, int limit)
{
    if (limit <= min) {
        return min;
    }
    // The distribution includes both ends: Int(0, 3) draws from 0 to 2.
    return std::uniform_int_distribution(min, limit - 1)(Service<Generator>().engine);
}

float Float(double min, double max)
{
    return Lerp(min, max, std::uniform_real_distribution()(Service<Generator>().engine));
}

} // namespace Random
} // namespace Engine
