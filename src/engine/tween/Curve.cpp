/*
 * Finds the keys around a time by binary search, which needs them sorted by time, and eases
 * between the two.
 */
#include "engine/tween/Curve.h"

#include "engine/core/Math.h"

#include <algorithm>

inline namespace Engine {

float Curve::At(double time) const
{
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin() || next == keys.end()) {
        return HeldAt(time);
    }
    const Key& last = next[-1];
    // The divisor is above zero, as last.time <= time < next->time. Keys at 2 and 6 give 0.25 at
    // time 3.
    const double share = (time - last.time) / (next->time - last.time);
    return Lerp(last.value, next->value, Eased(next->ease, share));
}

float Curve::HeldAt(double time) const
{
    if (keys.empty()) {
        return 0;
    }
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    return next == keys.begin() ? next->value : next[-1].value;
}

} // namespace Engine
