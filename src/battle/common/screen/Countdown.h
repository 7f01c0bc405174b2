#pragma once

#include <cstdint>
#include <string>

/// Whole seconds on the game clock, towards the server's times: milliseconds since 1970.
namespace Countdown {

/// Negative once the moment has passed.
std::int64_t Until(double serverTime);
/// Stops at 0.
std::int64_t Left(double serverTime);
/// "2:05" for 125.
std::string FormatTime(std::int64_t seconds);

} // namespace Countdown
