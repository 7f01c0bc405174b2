/*
 * Keeps an instant as Unix milliseconds and applies the zone offset only when `Calendar` splits it
 * into fields. `FromUnixMilliseconds` does the clamping, and `FromUnixSeconds`, `Parse` and
 * `operator+` reach it too. Differences and comparisons use the milliseconds alone, so changing
 * the zone never moves an instant.
 */
#include "foundation/util/DateTime.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <ctime>

namespace {

constexpr std::int64_t kStartOfYear1 = -62'135'596'800'000;
constexpr std::int64_t kEndOfYear9999 = 253'402'300'799'999;
constexpr int kFirstYearOfTm = 1900;

} // namespace

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds)
{
    DateTime date;
    date.milliseconds_ = std::clamp(milliseconds, kStartOfYear1, kEndOfYear9999);
    return date;
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds)
{
    return DateTime() + Seconds(static_cast<double>(seconds));
}

std::optional<DateTime> DateTime::Parse(std::string_view text)
{
    std::array<std::uint16_t, 6> parts{};
    const char* cursor = text.data();
    const char* const end = text.data() + text.size();
    for (std::uint16_t& part : parts) {
        const std::from_chars_result read = std::from_chars(cursor, end, part);
        // A number that reaches the end of the text is already stored when the loop stops. Parts
        // not read stay 0, so "2019/05/01" means midnight.
        if (read.ec != std::errc() || read.ptr == end) {
            break;
        }
        // Whatever single character follows a number is skipped as its separator.
        cursor = read.ptr + 1;
    }
    const auto [year, month, day, hour, minute, second] = parts;
    std::tm at{};
    at.tm_year = year - kFirstYearOfTm;
    at.tm_mon = month - 1;
    at.tm_mday = day;
    at.tm_hour = hour;
    at.tm_min = minute;
    at.tm_sec = second;
    const DateTime date = FromUnixSeconds(timegm(&at));

    // A field out of its range has carried over into the next one.
    const Fields read = date.Calendar();
    // 30 February 2019 comes back as 2 March and gives nothing. So does a bare "2019", whose month
    // 0 turns into December 2018.
    const bool isExact = read.month == month && read.day == day && read.minute == minute;
    return isExact ? std::optional(date) : std::nullopt;
}

DateTime DateTime::InZone(Seconds offset) const
{
    DateTime date = *this;
    date.offset_ = offset;
    return date;
}

DateTime DateTime::ToLocalTime() const
{
    return InZone(Time::LocalOffset());
}

DateTime::Fields DateTime::Calendar() const
{
    // Rounding down matters before 1970: half a second before the epoch belongs to 23:59:59, while
    // cutting off the fraction would give 00:00:00. The offset is already added, so `gmtime_r`
    // must not apply a zone of its own.
    const std::time_t wallClock = ToInt64(std::floor((*this - DateTime() + offset_).count()));
    std::tm at{};
    gmtime_r(&wallClock, &at);
    return {.year = at.tm_year + kFirstYearOfTm,
            .month = at.tm_mon + 1,
            .day = at.tm_mday,
            .hour = at.tm_hour,
            .minute = at.tm_min,
            .second = at.tm_sec,
            .weekday = at.tm_wday};
}

DateTime DateTime::operator+(Seconds duration) const
{
    const double sum = static_cast<double>(milliseconds_) + std::round(duration / 1ms);
    // A newly made date is in UTC, so the zone has to be handed on to the sum.
    return FromUnixMilliseconds(ToInt64(sum)).InZone(offset_);
}

Seconds DateTime::operator-(const DateTime& earlier) const
{
    return std::chrono::milliseconds(milliseconds_ - earlier.milliseconds_);
}
