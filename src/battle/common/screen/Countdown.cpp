/*
 * Measures whole seconds between the game clock and a server time, and writes them as minutes and
 * seconds.
 */
#include "battle/common/screen/Countdown.h"

#include "engine/core/Math.h"
#include "foundation/util/Timecop.h"

#include <fmt/format.h>

#include <algorithm>

std::int64_t Countdown::Until(double serverTime)
{
    // Drops the milliseconds before subtracting: 5999 counts as second 5.
    return ToInt64(serverTime) / 1000 - Timecop::UtcNow().UnixSeconds();
}

std::int64_t Countdown::Left(double serverTime)
{
    return std::max<std::int64_t>(Until(serverTime), 0);
}

std::string Countdown::FormatTime(std::int64_t seconds)
{
    // Minutes are not folded into hours: 3725 gives "62:05".
    return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}
