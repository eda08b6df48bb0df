// engine/format/Format.h
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/format/FormatArg.h"

namespace engine {

/// Composite formatting with invariant culture ("." decimal point, "," group separator), the same
/// whatever the process locale: "{0}", "{1:D4}", "{0:0.##}", "{0,5}", "{0,-5:F2}", "{{" and "}}".
/// Arguments: integers, float, double, bool ("True"/"False"), char, const char*, std::string,
/// std::string_view. A numeric format on text or bool is ignored.
///
/// Rounding (fixed, percent, exponent, custom formats): a number is first written as the shortest
/// decimal text that reads back as the same value, and that decimal is rounded half away from
/// zero. So 2.5 with "F0" is "3", 0.125 with "F2" is "0.13" and 1.005 with "F2" is "1.01", as
/// the value was written, though its binary double lies just below 1.005. A result that rounds
/// to zero prints without a sign ("0.00", never "-0.00").
/// This is the rounding the game's texts were designed with; binary rounding (or halves to even)
/// would turn some written midpoints the other way.
///
/// A bad format (unclosed or stray brace, index past the arguments, a numeric format that does
/// not suit the value) never throws: the faulty part is copied as it stands or given its default
/// text, and one Log::Error names the format.
template <class... Args>
std::string Format(std::string_view format, const Args&... args);

/// Appends to `out` what Format returns; reusing one string keeps a per-frame label free of
/// allocations once its capacity suffices.
template <class... Args>
void FormatTo(std::string& out, std::string_view format, const Args&... args);

/// The non-template core of Format and FormatTo.
void FormatArgsTo(std::string& out, std::string_view format, std::span<const FormatArg> args);

/// One number by a standard ("D4", "F2", "N0", "X2", "P0", "E2", "G", "R") or custom ("0.##",
/// "#,##0", "00", "0%") numeric format string; an empty spec gives the default text. A spec that
/// does not suit the value (such as "D" for a double) logs one error and gives a best effort.
std::string FormatValue(double value, std::string_view spec);
std::string FormatValue(float value, std::string_view spec);
std::string FormatValue(int value, std::string_view spec);
std::string FormatValue(unsigned value, std::string_view spec);
std::string FormatValue(std::int64_t value, std::string_view spec);
std::string FormatValue(std::uint64_t value, std::string_view spec);

/// The default text of a number: the shortest text that reads back as the same value, with no
/// ".0" on whole numbers ("2", "0.1", "-3.75"); an exponent only when the integer part would need
/// more digits than both the significant digits and 15 (7 for a float), or below 0.0001
/// ("1E+15", "1E+20", "1E-05", but "123456789012345"); "NaN", "Infinity", "-Infinity".
std::string ToText(double value);
std::string ToText(float value);

template <class... Args>
void FormatTo(std::string& out, std::string_view format, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
        FormatArgsTo(out, format, {});
    } else {
        const FormatArg list[] = {FormatArg(args)...};
        FormatArgsTo(out, format, list);
    }
}

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    std::string out;
    FormatTo(out, format, args...);
    return out;
}

}  // namespace engine
