// tests/game/foundation/TimeToolsTest.cpp
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Clock.h"
#include "game/foundation/TimeTools.h"

namespace game {
namespace {

// 2026-01-01 00:00:00 UTC, a Thursday.
constexpr int64_t kNewYear = 1767225600;

// Checks the time stamps, day boundaries, calendar parts and duration texts of TimeTools. A test
// that depends on the current time builds a ScriptedClock and puts it in force with a ScopedClock,
// after which TimeTools reads that clock without being handed it. Stamps and day boundaries follow
// UTC, while year, month and day follow the clock's UTC offset, and the tests move the two apart
// to show it. The text and parsing tests are plain tables that need no clock.
TEST(TimeToolsTest, StampsFollowTheUtcClockAndTruncate) {
    engine::ScriptedClock clock(kNewYear + 59.9);
    engine::ScopedClock scope(clock);
    EXPECT_EQ(TimeTools::TimeStampSnd(), kNewYear + 59);
    EXPECT_EQ(TimeTools::TimeStampMin(), kNewYear / 60);
    EXPECT_EQ(TimeTools::TimeStampMilliseconds(), static_cast<uint64_t>(kNewYear + 59) * 1000 + 900);
}

TEST(TimeToolsTest, StampsKeepCountingPast2038) {
    // 2040-01-01: past the end of a signed 32-bit second count.
    engine::ScriptedClock clock(2208988800.0);
    engine::ScopedClock scope(clock);
    EXPECT_EQ(TimeTools::TimeStampSnd(), 2208988800LL);
    EXPECT_EQ(TimeTools::TimeStampSndByDay(), 2208988800LL);
    // The clock stands exactly at midnight. A stamp 86400 seconds back is not yet reported as a
    // new day, and one second more is.
    EXPECT_FALSE(TimeTools::IsNewDay(2208988800LL - 86400));
    EXPECT_TRUE(TimeTools::IsNewDay(2208988800LL - 86401));
}

// A clock value beyond the 64-bit range is held at the nearest limit and NaN gives 0. The
// millisecond stamp is unsigned, so a time before the epoch becomes 0 there.
TEST(TimeToolsTest, ClockBeforeTheEpochOrOutOfRangeNeverOverflows) {
    engine::ScriptedClock clock(-1.0e30);
    engine::ScopedClock scope(clock);
    EXPECT_EQ(TimeTools::TimeStampSnd(), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(TimeTools::TimeStampMilliseconds(), 0u);
    clock.Set(1.0e30);
    EXPECT_EQ(TimeTools::TimeStampSnd(), std::numeric_limits<int64_t>::max());
    clock.Set(std::nan(""));
    EXPECT_EQ(TimeTools::TimeStampSnd(), 0);
}

TEST(TimeToolsTest, DayBoundaryIsTheUtcDayWhateverTheTimeZone) {
    engine::ScriptedClock clock(kNewYear - 1);  // 2025-12-31 23:59:59 UTC
    engine::ScopedClock scope(clock);
    // One second before midnight still belongs to the old day, so the result is the start of
    // December 31, a full 86400 seconds before the new year.
    int64_t lastSecond = TimeTools::TimeStampSndByDay();
    EXPECT_EQ(lastSecond, kNewYear - 86400);
    clock.Advance(1);
    EXPECT_EQ(TimeTools::TimeStampSndByDay() - lastSecond, 86400);
    EXPECT_EQ(TimeTools::Year(), 2026);

    // Nine hours ahead: the stamp and the day boundary stay, the local date moves.
    clock.Set(kNewYear - 3600);
    // The clock stands at 23:00 UTC on December 31; nine hours ahead it is 08:00 on January 1, a
    // Thursday, which DayInWeek gives as 4.
    clock.SetUtcOffset(9 * 3600);
    EXPECT_EQ(TimeTools::TimeStampSnd(), kNewYear - 3600);
    EXPECT_EQ(TimeTools::TimeStampSndByDay(), kNewYear - 86400);
    EXPECT_EQ(TimeTools::Year(), 2026);
    EXPECT_EQ(TimeTools::Month(), 1);
    EXPECT_EQ(TimeTools::Day(), 1);
    EXPECT_EQ(TimeTools::DayInWeek(), 4);
    clock.SetUtcOffset(0);
    EXPECT_EQ(TimeTools::Year(), 2025);
    EXPECT_EQ(TimeTools::MonthString(), "Dec");
}

TEST(TimeToolsTest, DayBoundaryStaysWithinADayOfTheStamp) {
    engine::ScriptedClock clock(kNewYear);
    engine::ScopedClock scope(clock);
    // The offsets lie at the start, in the middle and at the last second of a day, and then in the
    // next day, where the boundary has to move on by 86400.
    for (int64_t offset : {0, 1, 43200, 86399, 86400, 123456}) {
        clock.Set(static_cast<double>(kNewYear + offset));
        int64_t day = TimeTools::TimeStampSndByDay();
        EXPECT_LE(day, TimeTools::TimeStampSnd());
        EXPECT_LE(TimeTools::TimeStampSnd() - day, 86399) << offset;
    }
}

// Hours grow past two digits, as in "100:00:00". The ms form drops them, so 3600 reads "00:00",
// and snap keeps just the largest unit, cut and not rounded: 3599 is "59m". A negative time puts
// its sign in the seconds.
TEST(TimeToolsTest, DurationTexts) {
    struct Case {
        int64_t seconds;
        const char* hms;
        const char* ms;
        const char* snap;
    };
    const Case cases[] = {
        {0, "00:00:00", "00:00", "0s"},      {59, "00:00:59", "00:59", "59s"},
        {60, "00:01:00", "01:00", "1m"},     {125, "00:02:05", "02:05", "2m"},
        {3599, "00:59:59", "59:59", "59m"},  {3600, "01:00:00", "00:00", "1h"},
        {3725, "01:02:05", "02:05", "1h"},   {7300, "02:01:40", "01:40", "2h"},
        {90000, "25:00:00", "00:00", "25h"}, {360000, "100:00:00", "00:00", "100h"},
        {-5, "00:00:-05", "00:-05", "-5s"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TimeTools::Time2HMS(c.seconds), c.hms) << c.seconds;
        EXPECT_EQ(TimeTools::Time2MS(c.seconds), c.ms) << c.seconds;
        EXPECT_EQ(TimeTools::Time2Snap(c.seconds), c.snap) << c.seconds;
    }
    EXPECT_EQ(TimeTools::Time2SnapShowAll(3725), "1h 2m 5s");
}

// Two parts are minutes and seconds, three add hours in front: "1:00:05" is 3600 + 5. Other counts
// of parts, an empty part or a letter give 0, and spaces around a part are ignored.
TEST(TimeToolsTest, Hms2TimeParsesTwoOrThreeParts) {
    struct Case {
        const char* text;
        int seconds;
    };
    const Case cases[] = {
        {"1:30", 90},
        {"1:00:05", 3605},
        {"45", 0},
        {"1:2:3:4", 0},
        {"1\xEF\xBC\x9A"
         "30",
         90},  // full-width colon
        {"1:", 0},
        {"a:30", 0},
        {" 2 : 05 ", 125},
    };
    for (const Case& c : cases) EXPECT_EQ(TimeTools::HMS2Time(c.text), c.seconds) << c.text;
}

// MonthInString counts months from 0, so 5 is June and 12 is past the end and gives an empty text.
TEST(TimeToolsTest, MonthTables) {
    EXPECT_EQ(TimeTools::MonthInString(5, false), "June");
    EXPECT_EQ(TimeTools::MonthInString(8, true), "September");
    EXPECT_EQ(TimeTools::MonthInString(12, true), "");
    engine::ScriptedClock clock(kNewYear + 40 * 86400);  // 2026-02-10
    engine::ScopedClock scope(clock);
    // With -1 the answer is that of the clock's own month, February 2026, which has 28 days.
    EXPECT_EQ(TimeTools::DayInMonth(-1, 0), 28);
    EXPECT_EQ(TimeTools::DayInMonth(1, 0), 31);
    EXPECT_EQ(TimeTools::DayInMonth(3, 1), 30);
}

}  // namespace
}  // namespace game
