/*
 * Checks a clock that can be frozen or moved, and the date helpers around it. The modes are told
 * apart by letting simulated time pass and comparing the result with the fixture's clock.
 */
#include "foundation/util/Timecop.h"

#include "foundation/util/StringUtil.h"
#include "foundation/util/TimeUtil.h"
#include "support/WorldTest.h"

namespace {

using TimecopTest = WorldTest;

TEST_F(TimecopTest, FreezesTravelsAndReturns)
{
    Timecop::Freeze(0);
    RunFor(5s);
    EXPECT_EQ(Timecop::UtcNow().UnixMilliseconds(), 0);

    Timecop::Travel(100);
    RunFor(10.9s);
    // 100 + 10.9 s is cut down to 110, not rounded to 111.
    EXPECT_EQ(Timecop::DateTimeToUnixTimestamp(Timecop::UtcNow()), 110);
    EXPECT_TRUE(Timecop::IsActive() && !Timecop::IsFrozen());

    Timecop::Return();
    EXPECT_EQ(Timecop::UtcNow().UnixMilliseconds(), clock.UnixMilliseconds());
    EXPECT_FALSE(Timecop::IsActive());
}

TEST_F(TimecopTest, ADateIsReadInItsOwnZone)
{
    clock.localOffset = -5h;
    EXPECT_EQ(StringUtil::ShortenDateTime(Timecop::UtcNow()), "01/01 03:00");
    // 03:00 less five hours falls on the previous day, yet both values are the same instant and
    // compare equal.
    EXPECT_EQ(StringUtil::ShortenDateTime(Timecop::Now()), "12/31 22:00");
    EXPECT_EQ(Timecop::Now(), Timecop::UtcNow());
    // 189 s is 3 min 9 s; the hour shows Japan's time, whatever the local offset.
    EXPECT_EQ(StringUtil::ShortenDateTime(TimeUtil::GetDateFromUnixtime(189), true),
              "01/01 09:03:09");
}

TEST_F(TimecopTest, AnAbsurdServerTimeStaysADate)
{
    EXPECT_EQ(Timecop::UnixTimestampToDateTime(INT64_MAX).Calendar().year, 9999);
    EXPECT_EQ(Timecop::UnixTimestampToDateTime(INT64_MIN).Calendar().year, 1);
}

TEST_F(TimecopTest, WeeksOfTheMonthBeginOnSunday)
{
    constexpr std::int64_t kSaturdayJune1InJapan = 1'717'167'600;
    // The 1st is a Saturday and makes up week 1 alone; the Sundays 2, 9 and 30 open weeks 2, 3 and
    // 6. Day 31 is July 1, so the count restarts.
    for (const auto& [day, week] : {std::pair{1, 1}, {2, 2}, {8, 2}, {9, 3}, {30, 6}, {31, 1}}) {
        EXPECT_EQ(TimeUtil::GetNThWeek(kSaturdayJune1InJapan + (day - 1) * TimeUtil::GetOneDay()),
                  week)
            << day;
    }
}

} // namespace
