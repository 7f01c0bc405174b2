#pragma once

#include "engine/ports/ClockPort.h"

/// The machine's own wall clock and time zone.
class SystemClock : public ClockPort {
public:
    std::int64_t UnixMilliseconds() const override;
    Seconds LocalOffset() const override;
};
