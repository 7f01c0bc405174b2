#pragma once

#include "foundation/util/DateTime.h"

/// Conversions between Unix times and the game's calendar, which is Japan's.
namespace TimeUtil {

/// The date and time in Japan, whatever the device's zone.
inline DateTime GetDateFromUnixtime(std::int64_t seconds)
{
    return DateTime::FromUnixSeconds(seconds).InZone(9h);
}

inline DateTime GetUnixEpoch()
{
    return {};
}

inline std::int64_t GetUnixtime(const DateTime& date)
{
    return date.UnixSeconds();
}

/// The week of the month that holds the date, from 1. Weeks begin on Sunday.
inline int GetNThWeek(const DateTime& date)
{
    constexpr int kDaysInWeek = 7;
    const DateTime::Fields at = date.Calendar();
    const int saturdayOfThatWeek = at.day - at.weekday + kDaysInWeek - 1;
    return (saturdayOfThatWeek - 1) / kDaysInWeek + 1;
}

inline int GetNThWeek(std::int64_t seconds)
{
    return GetNThWeek(GetDateFromUnixtime(seconds));
}

/// In seconds.
constexpr std::int64_t GetOneDay()
{
    return 24h / 1s;
}

} // namespace TimeUtil
