#pragma once

#include "engine/core/Seconds.h"

#include <cstdint>

inline namespace Engine {

/// The clocks. Game time follows the time scale; real time does not. Both advance only between
/// frames, so everything within a frame sees one time.
namespace Time {

/// The length of a physics step.
inline constexpr Seconds kFixedStep = 0.02s;

/// Game time since launch.
Seconds Now();
/// Game time since the previous frame.
Seconds Delta();
Seconds RealNow();
Seconds RealDelta();
/// How many frames have begun.
std::int64_t Frame();

/// Whether a clock has come to `moment`. It forgives rounding, so that thirty frames of a
/// thirtieth make a second.
constexpr bool HasReached(Seconds clock, Seconds moment)
{
    return !(clock + 1us < moment);
}

double Scale();
void SetScale(double scale);

/// How many frames a second the host should run.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

/// The wall clock: milliseconds since the Unix epoch.
std::int64_t UnixMilliseconds();
/// How far local time is ahead of UTC.
Seconds LocalOffset();

/// Begins a frame. Only the World calls this.
void Advance(Seconds elapsed);

} // namespace Time

} // namespace Engine
