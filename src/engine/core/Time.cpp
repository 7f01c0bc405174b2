/*
 * Keeps game time and real time side by side in one service, which Advance moves once per frame.
 * The getters only read that state, so they agree until the next Advance. Wall clock questions go
 * to the host's ClockPort instead.
 */
#include "engine/core/Time.h"

#include "engine/core/Services.h"
#include "engine/ports/ClockPort.h"

#include <algorithm>

inline namespace Engine {
namespace Time {

namespace {

/// After a stall the game goes on where it was, in place of skipping what the player missed.
constexpr Seconds kLongestGameFrame = 1.0s / 3;

struct Clocks {
    Seconds now{};
    Seconds delta{};
    Seconds realNow{};
    Seconds realDelta{};
    std::int64_t frame = 0;
    double scale = 1;
    int targetFrameRate = 30;
};

} // namespace

Seconds Now()
{
    return Service<Clocks>().now;
}

Seconds Delta()
{
    return Service<Clocks>().delta;
}

Seconds RealNow()
{
    return Service<Clocks>().realNow;
}

Seconds RealDelta()
{
    return Service<Clocks>().realDelta;
}

std::int64_t Frame()
{
    return Service<Clocks>().frame;
}

double Scale()
{
    return Service<Clocks>().scale;
}

void SetScale(double scale)
{
    // Negative scales and not-a-number fail the test and stop game time.
    Service<Clocks>().scale = scale > 0 ? scale : 0;
}

int TargetFrameRate()
{
    return Service<Clocks>().targetFrameRate;
}

void SetTargetFrameRate(int framesPerSecond)
{
    Service<Clocks>().targetFrameRate = std::max(framesPerSecond, 1);
}

std::int64_t UnixMilliseconds()
{
    return Port<ClockPort>().UnixMilliseconds();
}

Seconds LocalOffset()
{
    return Port<ClockPort>().LocalOffset();
}

void Advance(Seconds elapsed)
{
    Clocks& clocks = Service<Clocks>();
    ++clocks.frame;
    clocks.realDelta = elapsed;
    clocks.realNow += elapsed;
    // The cap applies before the scale: one second elapsed at scale 2 adds 2/3 s to game time,
    // while real time gains the full second.
    clocks.delta = std::min(elapsed, kLongestGameFrame) * clocks.scale;
    clocks.now += clocks.delta;
}

} // namespace Time
} // namespace Engine
