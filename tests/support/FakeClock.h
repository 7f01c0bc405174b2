#pragma once

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/ports/ClockPort.h"

/// A wall clock that moves with the World's frames.
class FakeClock : public ClockPort {
public:
    /// The time at launch: 2026-01-01 03:00:00 UTC, noon in Japan.
    std::int64_t launchMilliseconds = 1'767'236'400'000;
    Seconds localOffset = 9h;

    std::int64_t UnixMilliseconds() const override
    {
        return launchMilliseconds + ToInt64(Time::RealNow() / 1ms + 0.5);
    }
    Seconds LocalOffset() const override { return localOffset; }
};
