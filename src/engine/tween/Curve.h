#pragma once

#include "engine/tween/Ease.h"

#include <vector>

inline namespace Engine {

/// A number that changes over time, given by keys in time order. It is level before the first key
/// and after the last.
struct Curve {
    struct Key {
        double time = 0;
        float value = 0;
        /// How the curve comes here from the key before.
        Ease ease = Ease::Linear;
    };

    /// The value at `time`; 0 without keys.
    float At(double time) const;
    /// The value of the last key reached at `time`, whatever the eases are.
    float HeldAt(double time) const;

    std::vector<Key> keys;
};

} // namespace Engine
