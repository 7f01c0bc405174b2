#pragma once

#include "engine/core/Seconds.h"

#include <compare>
#include <cstdint>
#include <optional>
#include <string_view>

/// An instant, to the millisecond, and the zone in which its calendar is read (UTC at first).
/// Instants beyond the years 1 to 9999 become the nearest one within them.
class DateTime {
public:
    struct Fields {
        int year, month, day, hour, minute, second;
        /// Sunday is 0.
        int weekday;
    };

    /// The Unix epoch.
    DateTime() = default;
    static DateTime FromUnixMilliseconds(std::int64_t milliseconds);
    static DateTime FromUnixSeconds(std::int64_t seconds);
    /// Reads "2019/05/01 09:05:00" as UTC; also with dashes, a "T", or less of the time of day.
    static std::optional<DateTime> Parse(std::string_view text);

    std::int64_t UnixMilliseconds() const { return milliseconds_; }
    /// The fraction is cut off.
    std::int64_t UnixSeconds() const { return milliseconds_ / 1000; }

    /// The same instant, read in the zone that is `offset` ahead of UTC.
    DateTime InZone(Seconds offset) const;
    /// The same instant, read in the device's zone.
    DateTime ToLocalTime() const;
    Fields Calendar() const;

    DateTime operator+(Seconds duration) const;
    Seconds operator-(const DateTime& earlier) const;
    /// Instants compare whatever their zones.
    auto operator<=>(const DateTime& other) const { return milliseconds_ <=> other.milliseconds_; }
    bool operator==(const DateTime& other) const { return milliseconds_ == other.milliseconds_; }

private:
    std::int64_t milliseconds_ = 0;
    Seconds offset_{};
};
