// game/foundation/TimeTools.cpp
#include "game/foundation/TimeTools.h"

#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/Log.h"
#include "engine/format/Format.h"
#include "engine/format/Parse.h"
#include "game/foundation/StringExtents.h"

namespace game {
namespace {

/// Truncates toward zero into 64 bits; NaN gives 0, out-of-range values the nearest end.
int64_t ToInt64Clamped(double v) {
    // NaN fails both comparisons below and would reach the cast, where the result is undefined.
    if (std::isnan(v)) return 0;
    // The literal is 2^63, one more than the largest int64_t. A double cannot hold that largest
    // value exactly, so the test uses >= on the next power of two.
    if (v >= 9.2233720368547758e18) return std::numeric_limits<int64_t>::max();
    if (v <= -9.2233720368547758e18) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(v);
}

engine::DateTime LocalNow() {
    return engine::Clock::Current().LocalNow();
}

bool IsLeapYear(int y) {
    // 2024 is a leap year by the first rule, 1900 is not because of the century rule, and 2000 is
    // again because it divides by 400.
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

}  // namespace

const engine::DateTime TimeTools::utcStart{};
const std::array<std::string_view, 12> TimeTools::monthDes = {"Jan",  "Feb", "Mar", "Apr", "May", "June",
                                                              "July", "Aug", "Sep", "Oct", "Nov", "Dec"};
const std::array<std::string_view, 12> TimeTools::monthDesAll = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

int64_t TimeTools::TimeStampSnd() {
    return ToInt64Clamped(engine::Clock::Current().NowUtc());
}

int64_t TimeTools::TimeStampMin() {
    return ToInt64Clamped(engine::Clock::Current().NowUtc() / 60.0);
}

int64_t TimeTools::TimeStampSndByDay() {
    // The integer division drops the time of day: 90000 / 86400 is 1, which gives 86400.
    return TimeStampSnd() / SecondInDay * SecondInDay;
}

uint64_t TimeTools::TimeStampMilliseconds() {
    double ms = engine::Clock::Current().NowUtc() * 1000.0;
    // Written as a negation so that NaN also gives 0; a plain ms <= 0 would let it through to the
    // cast.
    if (!(ms > 0)) return 0;
    if (ms >= 1.8446744073709552e19) return std::numeric_limits<uint64_t>::max();
    return static_cast<uint64_t>(ms);
}

bool TimeTools::IsNewDay(int64_t stamp) {
    // This measures elapsed time, not a change of date: a difference of exactly 86400 is still
    // false, 86401 is true, and a stamp in the future is false.
    return TimeStampSnd() - stamp > SecondInDay;
}

std::string TimeTools::Time2HMS(int64_t seconds) {
    // 3725 gives 01:02:05. Two digits are a minimum, so 360000 gives 100:00:00.
    return StringExtents::ToD(seconds / 3600, 2) + ":" + StringExtents::ToD(seconds % 3600 / 60, 2) + ":" +
           StringExtents::ToD(seconds % 60, 2);
}

std::string TimeTools::Time2MS(int64_t seconds) {
    // 3725 leaves 125 seconds after the hours are dropped, shown as 02:05; 3600 shows as 00:00.
    return StringExtents::ToD(seconds % 3600 / 60, 2) + ":" + StringExtents::ToD(seconds % 60, 2);
}

std::string TimeTools::Time2Snap(int64_t seconds) {
    // Units are cut, not rounded, so 7199 gives 1h.
    if (seconds >= 3600) return engine::Format("{0}h", seconds / 3600);
    if (seconds >= 60) return engine::Format("{0}m", seconds / 60);
    return engine::Format("{0}s", seconds);
}

std::string TimeTools::Time2SnapShowAll(int64_t seconds) {
    return engine::Format("{0}h {1}m {2}s", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

int TimeTools::HMS2Time(std::string_view text) {
    // Split at ":" and at the full-width colon (U+FF1A, three bytes in UTF-8).
    static constexpr std::string_view kWide = "\xEF\xBC\x9A";
    std::vector<std::string_view> parts;
    size_t start = 0;
    // The loop runs one position past the last byte so that the text after the final colon is
    // stored too. A trailing colon therefore yields an empty last part.
    for (size_t i = 0; i <= text.size();) {
        if (i == text.size()) {
            parts.push_back(text.substr(start));
            break;
        }
        if (text[i] == ':') {
            parts.push_back(text.substr(start, i - start));
            start = ++i;
        } else if (text.substr(i, kWide.size()) == kWide) {
            parts.push_back(text.substr(start, i - start));
            // All three bytes must be skipped, or the rest of the colon would end up at the front
            // of the next part.
            i += kWide.size();
            start = i;
        } else {
            ++i;
        }
    }
    // A wrong number of parts returns 0 without a warning, unlike a part that fails to parse.
    if (parts.size() != 2 && parts.size() != 3) return 0;
    int64_t total = 0;
    for (std::string_view part : parts) {
        int v = 0;
        if (!engine::TryParseInt(part, v)) {
            engine::Log::Warning(engine::Format("HMS2Time: \"{0}\" is not a time text; giving 0", text));
            return 0;
        }
        // Each part shifts the total by a factor of 60: 1:02:05 goes 1, 62, 3725. Parts are not
        // limited to 59, so 1:90 gives 150. Three int parts fit easily in 64 bits, so only the
        // final result needs clamping.
        total = total * 60 + v;
    }
    if (total > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (total < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(total);
}

int TimeTools::Year() {
    return LocalNow().year;
}
int TimeTools::Month() {
    return LocalNow().month;
}
int TimeTools::Day() {
    return LocalNow().day;
}
int TimeTools::DayInWeek() {
    return LocalNow().dayOfWeek;
}

std::string_view TimeTools::MonthString() {
    // Month() counts from 1 and the table from 0.
    return monthDes[static_cast<size_t>(Month() - 1)];
}

std::string_view TimeTools::MonthInString(int month, bool isAll) {
    if (month < 0 || month >= 12) return {};
    return isAll ? monthDesAll[static_cast<size_t>(month)] : monthDes[static_cast<size_t>(month)];
}

int TimeTools::DayInMonth(int month, int offset) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The clock is read once, so month and year belong to the same moment even at the turn of the
    // year.
    engine::DateTime now = LocalNow();
    // The offset applies only to a given month: a 0-based caller passes offset 1, so month 1 means
    // February.
    int m = month < 0 ? now.month : month + offset;
    if (m < 1) m = 1;
    if (m > 12) m = 12;
    return m == 2 && IsLeapYear(now.year) ? 29 : kDays[m - 1];
}

}  // namespace game
