#pragma once

#include <vector>

/// Weighted and ranged random numbers. Note that the upper bound comes first.
namespace UtilRand {

/// An index, each as likely as its weight; the number of weights when they are all 0.
int GetIndex(const std::vector<int>& weights);
/// From `min` up to but not including `max`; `min` when they are equal, and 0 when reversed.
int GetRand(int max, int min);
/// The same in steps of a thousandth.
float GetRange(float max, float min);

} // namespace UtilRand
