#include "foundation/util/DateTime.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"

#include <algorithm>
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
    return FromUnixMilliseconds(ToInt64(sum)).InZone(offset_);
}

Seconds DateTime::operator-(const DateTime& earlier) const
{
    return std::chrono::milliseconds(milliseconds_ - earlier.milliseconds_);
}
