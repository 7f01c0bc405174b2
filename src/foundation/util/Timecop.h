#pragma once

#include "foundation/util/DateTime.h"

/// The game's wall clock. It follows the device unless a test has frozen or shifted it.
namespace Timecop {

/// `UtcNow().UnixSeconds()` is what the servers' times are compared with.
DateTime UtcNow();
/// `UtcNow` in the device's zone.
DateTime Now();

inline std::int64_t DateTimeToUnixTimestamp(const DateTime& date)
{
    return date.UnixSeconds();
}

inline DateTime UnixTimestampToDateTime(std::int64_t seconds)
{
    return DateTime::FromUnixSeconds(seconds);
}

/// Stops the clock at a Unix time.
void Freeze(std::int64_t seconds);
/// Sets the clock to a Unix time, from which it runs on.
void Travel(std::int64_t seconds);
/// Follows the device again.
void Return();
/// Whether the clock is frozen or shifted.
bool IsActive();
bool IsFrozen();

} // namespace Timecop
