#include "desktop/SystemClock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace {

std::int64_t CLibraryMilliseconds()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

/// Puts the process's own time zone back after a test has moved it.
class SystemClockTest : public testing::Test {
protected:
    ~SystemClockTest() override
    {
        if (savedZone_) {
            setenv("TZ", savedZone_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

    static void MoveTo(const char* zone)
    {
        setenv("TZ", zone, 1);
        tzset();
    }

    SystemClock clock;

private:
    const char* const previous_ = std::getenv("TZ");
    const std::optional<std::string> savedZone_ =
        previous_ ? std::optional<std::string>(previous_) : std::nullopt;
};

TEST_F(SystemClockTest, TellsTheWallTime)
{
    const std::int64_t before = CLibraryMilliseconds();
    const std::int64_t now = clock.UnixMilliseconds();
    EXPECT_LE(before, now);
    EXPECT_LE(now, CLibraryMilliseconds());
}

TEST_F(SystemClockTest, TheLocalOffsetIsThatOfTheProcesssTimeZone)
{
    struct Case {
        const char* zone;
        std::optional<double> hours;
    };
    // Zones west of UTC, those off by a part of an hour, and two with summer time on either side
    // of the equator, which the C library knows only for today.
    for (const auto& [zone, hours] :
         {Case{"UTC0", 0}, Case{"JST-9", 9}, Case{"<-0330>3:30", -3.5}, Case{"<+0545>-5:45", 5.75},
          Case{"EST5EDT,M3.2.0,M11.1.0", std::nullopt},
          Case{"AEST-10AEDT,M10.1.0,M4.1.0/3", std::nullopt}}) {
        SCOPED_TRACE(zone);
        MoveTo(zone);
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        ASSERT_TRUE(localtime_r(&now, &local));
        EXPECT_EQ(clock.LocalOffset(), Seconds(local.tm_gmtoff));
        if (hours) {
            EXPECT_EQ(clock.LocalOffset(), Seconds(*hours * 3600));
        }
    }
}

} // namespace
