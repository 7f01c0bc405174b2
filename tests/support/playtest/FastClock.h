#pragma once

#include "desktop/SystemClock.h"

/// The machine's wall clock, which from any moment on can run several times as fast.
class FastClock : public SystemClock {
public:
    std::int64_t UnixMilliseconds() const override
    {
        return shownAtChange_ + (SystemClock::UnixMilliseconds() - realAtChange_) * speed_;
    }

    void SetSpeed(int speed)
    {
        shownAtChange_ = UnixMilliseconds();
        realAtChange_ = SystemClock::UnixMilliseconds();
        speed_ = speed;
    }

private:
    std::int64_t realAtChange_ = 0;
    std::int64_t shownAtChange_ = 0;
    int speed_ = 1;
};
