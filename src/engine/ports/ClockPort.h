#pragma once

#include "engine/core/Seconds.h"

#include <cstdint>

inline namespace Engine {

/// The machine's wall clock.
class ClockPort {
public:
    virtual ~ClockPort() = default;

    virtual std::int64_t UnixMilliseconds() const = 0;
    /// How far local time is ahead of UTC.
    virtual Seconds LocalOffset() const = 0;
};

} // namespace Engine
