/*
 * Converts between Unix seconds and civil dates by integer arithmetic, and supplies the
 * process-wide wall clock. WallClock turns a clock's reading into whole seconds, and LocalNow adds
 * the zone offset before the split into a date. Clock::Current reads one plain pointer that
 * Install swaps, so an installed clock must outlive its use.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace engine {
namespace {

// Days from civil and back, for the proleptic Gregorian calendar (no time zone tables needed).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Months count from March, which puts a leap day at the end of the year; for April, (153 * 1 +
    // 2) / 5 = 31 days come before it.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

const WallClock* g_clock = nullptr;

}  // namespace

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
    // Rounding down keeps the rest in 0..86399: second -1 is day -1 at 23:59:59.
    int64_t days = FloorDiv(seconds, 86400);
    int64_t rem = seconds - days * 86400;
    DateTime dt;
    dt.hour = static_cast<int>(rem / 3600);
    dt.minute = static_cast<int>(rem % 3600 / 60);
    dt.second = static_cast<int>(rem % 60);
    // Adding 11 keeps the sum positive before 1970: day -1 gives (-1 + 11) % 7 = 3, a Wednesday.
    dt.dayOfWeek = static_cast<int>(((days % 7) + 11) % 7);  // day 0 was a Thursday (4)
    int64_t z = days + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // The last term matters on day 146096 of a 400-year era, where the year would otherwise come
    // out as 400 and not 399.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t y = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    dt.year = static_cast<int>(y + (m <= 2));
    dt.month = static_cast<int>(m);
    dt.day = static_cast<int>(d);
    return dt;
}

int64_t DateTime::ToUnixSeconds() const {
    return DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) * 86400 + hour * 3600 +
           minute * 60 + second;
}

int64_t WallClock::NowUtcSeconds() const {
    double now = NowUtc();
    if (!std::isfinite(now)) return 0;
    // Floor, not truncation, so that -0.5 falls in second -1.
    return static_cast<int64_t>(std::floor(now));
}

DateTime WallClock::LocalNow() const {
    int64_t utc = NowUtcSeconds();
    return DateTime::FromUnixSeconds(utc + UtcOffsetAt(utc));
}

double SystemClock::NowUtc() const {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

int64_t SystemClock::UtcOffsetAt(int64_t utcSeconds) const {
    std::time_t t = static_cast<std::time_t>(utcSeconds);
    std::tm local{};
    if (!localtime_r(&t, &local)) return 0;
    return local.tm_gmtoff;
}

const WallClock& Clock::Current() {
    static SystemClock system;
    return g_clock ? *g_clock : system;
}

const WallClock* Clock::Install(const WallClock* clock) {
    const WallClock* previous = g_clock;
    g_clock = clock;
    return previous;
}

}  // namespace engine
