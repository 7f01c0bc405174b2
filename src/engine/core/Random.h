#pragma once

#include <cstdint>

inline namespace Engine {

/// Random numbers for play, not for secrets. Each launch has a new seed unless one is given.
namespace Random {

void Seed(std::uint64_t seed);

/// From `min` up to but not including `limit`; `min` when the range is empty.
int Int(int min, int limit);

/// From `min` to `max`.
float Float(double min = 0, double max = 1);

} // namespace Random

} // namespace Engine
