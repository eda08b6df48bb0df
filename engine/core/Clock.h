// engine/core/Clock.h
#pragma once
#include <cstdint>

namespace engine {

/// A broken-down civil date and time.
struct DateTime {
    int year = 1970, month = 1, day = 1;  ///< month 1..12, day 1..31
    int hour = 0, minute = 0, second = 0;
    int dayOfWeek = 4;                    ///< 0 Sunday .. 6 Saturday (1970-01-01 was a Thursday)

    /// The civil date of `seconds` since 1970-01-01 00:00 (no time zone applied).
    static DateTime FromUnixSeconds(int64_t seconds);
    /// Seconds since 1970-01-01 00:00 of this civil date and time.
    int64_t ToUnixSeconds() const;
};

/// The wall clock: UTC seconds and the local time zone. Injectable so tests can set the
/// date, move it, and change time zones.
class WallClock {
public:
    virtual ~WallClock() = default;
    /// Seconds since 1970-01-01 00:00 UTC, with fractions.
    virtual double NowUtc() const = 0;
    /// Offset of local time from UTC at the given UTC second, in seconds.
    virtual int64_t UtcOffsetAt(int64_t utcSeconds) const = 0;

    int64_t NowUtcSeconds() const;
    DateTime UtcNow() const { return DateTime::FromUnixSeconds(NowUtcSeconds()); }
    DateTime LocalNow() const;
};

/// The operating system's clock and time zone.
class SystemClock : public WallClock {
public:
    double NowUtc() const override;
    int64_t UtcOffsetAt(int64_t utcSeconds) const override;
};

/// A clock that stands still until told to move; for tests and headless runs.
class ScriptedClock : public WallClock {
public:
    explicit ScriptedClock(double utcSeconds = 1767225600 /* 2026-01-01 */, int64_t utcOffset = 0)
        : now_(utcSeconds), offset_(utcOffset) {}
    double NowUtc() const override { return now_; }
    int64_t UtcOffsetAt(int64_t) const override { return offset_; }
    void Set(double utcSeconds) { now_ = utcSeconds; }
    void Advance(double seconds) { now_ += seconds; }
    void SetUtcOffset(int64_t seconds) { offset_ = seconds; }

private:
    double now_;
    int64_t offset_;
};

/// The process-wide wall clock (the system clock unless one was installed).
class Clock {
public:
    static const WallClock& Current();
    /// Installs a clock (not owned); null restores the system clock. Returns the previous one.
    static const WallClock* Install(const WallClock* clock);
};

/// Installs a clock for the lifetime of a scope.
class ScopedClock {
public:
    explicit ScopedClock(const WallClock& clock) : previous_(Clock::Install(&clock)) {}
    ~ScopedClock() { Clock::Install(previous_); }
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;

private:
    const WallClock* previous_;
};

}  // namespace engine
