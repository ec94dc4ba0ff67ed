/*
 * Checks the time helpers: rounding a date-time to a time stamp, turning stamps back into UTC
 * text, checking calendar parts, shifting to local time and comparing days. Fixed tables and known
 * stamps drive the exact checks, while the two tests that read the clock allow a tolerance. The
 * local time test changes the TZ setting of the whole process for its own scope and then puts it
 * back.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/GameUtil.h"
#include "data/TimeTool.h"

namespace zentrapix {
namespace {

using GameUtil::Time::DateTime;
using GameUtil::Time::MakeDateTime;
using GameUtil::Time::Ticks;

// One second is 10,000,000 ticks, so 1.5 becomes 15,000,000. The cast drops any fraction below one
// tick.
DateTime Epoch(double seconds) {
    return DateTime(Ticks(static_cast<int64_t>(seconds * 10'000'000)));
}

TEST(GameUtilTime, TimeStampsRoundHalvesToEven) {
    // A tie goes to the even neighbour: 2.5 gives 2, but 1.5 gives 2 and 3.5 gives 4. The values
    // just beside 2.5 show that the rule is for exact ties alone.
    const std::vector<std::pair<double, int64_t>> cases = {
        {1.5, 2},       {2.5, 2},  {0.5, 0},   {3.5, 4},   {2.4999999, 2},
        {2.5000001, 3}, {-0.5, 0}, {-1.5, -2}, {-2.6, -3},
    };
    for (const auto& [seconds, expected] : cases)
        EXPECT_EQ(GameUtil::Time::GetTimeStampByDateTime(Epoch(seconds)), expected) << seconds;
    // No rounding here: 19,783 whole days make 1,709,251,200 seconds, and 12:30:15 adds 45,015.
    EXPECT_EQ(GameUtil::Time::GetTimeStampByDateTime(MakeDateTime(2024, 3, 1, 12, 30, 15)), 1'709'296'215);
}

TEST(GameUtilTime, DateTimesFromTimeStampsAreUtcWallClock) {
    using GameUtil::Time::GetDateTimeByTimeStamp;
    using GameUtil::Time::ToText;
    // The flag picks the unit of the stamp: false means seconds, true milliseconds.
    EXPECT_EQ(ToText(GetDateTimeByTimeStamp(1'700'000'000, false), "yyyy-MM-dd HH:mm:ss"),
              "2023-11-14 22:13:20");
    EXPECT_EQ(ToText(GetDateTimeByTimeStamp(1'700'000'000'123, true), "yyyy/MM/dd HH:mm:ss.fff"),
              "2023/11/14 22:13:20.123");
    // A negative stamp counts back from 1970, so -1 must land in the previous day.
    EXPECT_EQ(ToText(GetDateTimeByTimeStamp(-1, false), "yyyy-MM-dd HH:mm:ss"), "1969-12-31 23:59:59");
    EXPECT_EQ(GetDateTimeByTimeStamp(0, false), DateTime());
    // The reach of a date-time: years 1 to 9999.
    EXPECT_EQ(ToText(GetDateTimeByTimeStamp(253'402'300'799'999, true), "yyyy-MM-dd HH:mm:ss.fff"),
              "9999-12-31 23:59:59.999");
    EXPECT_EQ(ToText(GetDateTimeByTimeStamp(-62'135'596'800, false), "yyyy-MM-dd"), "0001-01-01");
    // One second beyond either end throws instead of wrapping. INT64_MAX milliseconds cannot be
    // scaled to 64-bit ticks, so a range check made only after scaling could miss it.
    EXPECT_THROW(GetDateTimeByTimeStamp(253'402'300'800, false), std::out_of_range);
    EXPECT_THROW(GetDateTimeByTimeStamp(-62'135'596'801, false), std::out_of_range);
    EXPECT_THROW(GetDateTimeByTimeStamp(INT64_MAX, true), std::out_of_range);
}

TEST(GameUtilTime, NowReadingsAgree) {
    // The readings are taken one after another and may straddle a second, hence the tolerance of
    // 2.
    const int64_t systemSeconds = static_cast<int64_t>(std::time(nullptr));
    const int64_t seconds = GameUtil::Time::GetTimeStampByUtcNow();
    const int64_t milliseconds = GameUtil::Time::GetMillisecondsByUtcNow();
    EXPECT_LE(std::abs(seconds - systemSeconds), 2);
    EXPECT_LE(std::abs(milliseconds / 1000 - seconds), 2);
}

TEST(GameUtilTime, CalendarReadingsAndPatterns) {
    // 4,200,000 ticks are 420 milliseconds, which fff prints as three digits.
    EXPECT_EQ(GameUtil::Time::ToText(MakeDateTime(2024, 2, 29, 7, 5, 9, Ticks(4'200'000)),
                                     "yyyy/MM/dd HH:mm:ss fff"),
              "2024/02/29 07:05:09 420");
    EXPECT_EQ(GameUtil::Time::ToText(MakeDateTime(2024, 2, 29), "日期：dd.MM.yyyy"), "日期：29.02.2024");
    // In turn: no leap day in 2023, month 13, hour 24, year 0, minute 60. Hours and minutes left
    // out count as 0.
    for (auto invalid :
         {std::vector<int>{2023, 2, 29}, {2024, 13, 1}, {2024, 1, 1, 24}, {0, 1, 1}, {2024, 1, 1, 0, 60}})
        EXPECT_THROW(MakeDateTime(invalid[0], invalid[1], invalid[2], invalid.size() > 3 ? invalid[3] : 0,
                                  invalid.size() > 4 ? invalid[4] : 0),
                     std::out_of_range);
}

// Sets the process time zone for one test (a POSIX rule, so no zone database is needed).
class TimeZone {
  public:
    // The old value is copied before setenv may invalidate the pointer; tzset makes the C library
    // take up the new rule.
    explicit TimeZone(const char* rule) {
        if (const char* old = std::getenv("TZ"))
            m_Old = old;
        setenv("TZ", rule, 1);
        tzset();
    }
    ~TimeZone() {
        if (m_Old)
            setenv("TZ", m_Old->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

  private:
    // No value means TZ was not set, so the destructor removes it instead of setting it.
    std::optional<std::string> m_Old;
};

TEST(GameUtilTime, LocalReadingsShiftByTheZoneOffset) {
    // POSIX rules count hours west of UTC, so -8 means UTC+8 and 20:00 becomes 04:00 on the next
    // day.
    const TimeZone beijing("CST-8");
    const DateTime utc = MakeDateTime(2024, 1, 1, 20, 0, 0);
    EXPECT_EQ(GameUtil::Time::ToText(GameUtil::Time::ToLocal(utc), "yyyy-MM-dd HH:mm"), "2024-01-02 04:00");
    const auto offset = GameUtil::Time::LocalNow() - GameUtil::Time::UtcNow();
    EXPECT_NEAR(std::chrono::duration<double>(offset).count(), 8 * 3600, 2);
}

TEST(TimeTool, SameDayMeansSameYearAndDayOfYear) {
    struct Case {
        DateTime a, b;
        bool same;
    };
    // The rows cover the last tick before midnight, the same day of two years, and both sides of
    // 1970, where division that truncates toward zero would merge two days.
    const Case cases[] = {
        {MakeDateTime(2024, 5, 6, 0, 0, 0), MakeDateTime(2024, 5, 6, 23, 59, 59, Ticks(9'999'999)), true},
        {MakeDateTime(2024, 5, 6, 23, 59, 59, Ticks(9'999'999)), MakeDateTime(2024, 5, 7), false},
        {MakeDateTime(2023, 1, 5, 12), MakeDateTime(2024, 1, 5, 12), false},
        {MakeDateTime(1969, 12, 31, 1), MakeDateTime(1969, 12, 31, 23), true},
        {MakeDateTime(1969, 12, 31, 23), MakeDateTime(1970, 1, 1, 0), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TimeTool::IsSameDay(c.a, c.b), c.same)
            << GameUtil::Time::ToText(c.a, "yyyy-MM-dd HH:mm:ss");
        EXPECT_EQ(TimeTool::IsSameDay(c.b, c.a), c.same);
    }
}

}  // namespace
}  // namespace zentrapix
