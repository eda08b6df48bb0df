// game/foundation/TimeTools.h
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Clock.h"

namespace game {

/// The game clock and the texts made from durations. Every time rule of the game reads
/// TimeStampSnd, which is UTC and so does not move with the device's time zone; local time
/// serves only the calendar getters. Stamps are 64-bit so they keep counting past 2038.
class TimeTools {
public:
    static constexpr int HourInDay = 24;
    static constexpr int MinuteInDay = 1440;
    static constexpr int SecondInDay = 86400;

    /// The epoch of every stamp, 1970-01-01 00:00:00.
    static const engine::DateTime utcStart;
    static const std::array<std::string_view, 12> monthDes;
    static const std::array<std::string_view, 12> monthDesAll;

    /// Whole seconds since the epoch (UTC), truncated toward zero.
    static int64_t TimeStampSnd();
    /// Whole minutes since the epoch (UTC), truncated toward zero.
    static int64_t TimeStampMin();
    /// The start of the current UTC day.
    static int64_t TimeStampSndByDay();
    /// Whole milliseconds since the epoch (UTC); 0 for a clock set before it.
    static uint64_t TimeStampMilliseconds();
    /// True when more than a full day passed since the stamp.
    static bool IsNewDay(int64_t stamp);

    /// "HH:MM:SS"; hours do not wrap at 24 (25 hours give 25:00:00).
    static std::string Time2HMS(int64_t seconds);
    /// "MM:SS" of the part below one hour.
    static std::string Time2MS(int64_t seconds);
    /// "2h", "2m" or "59s": the largest whole unit.
    static std::string Time2Snap(int64_t seconds);
    /// "{0}h {1}m {2}s".
    static std::string Time2SnapShowAll(int64_t seconds);
    /// "M:SS" or "H:MM:SS" (":" or the full-width colon) to seconds; any other number of
    /// parts gives 0. A part that is not a number gives 0 with a warning.
    static int HMS2Time(std::string_view text);

    // The current local date.
    static int Year();
    static int Month();  ///< 1..12
    static int Day();
    /// Sunday 0 .. Saturday 6, local.
    static int DayInWeek();
    /// Short name of the current local month.
    static std::string_view MonthString();
    /// Entry `month` (0-based) of the long or short names; empty outside 0..11.
    static std::string_view MonthInString(int month, bool isAll);
    /// Days in a month of the current local year: the current month when month < 0, else
    /// month + offset (1-based, clamped to 1..12).
    static int DayInMonth(int month, int offset);
};

}  // namespace game
