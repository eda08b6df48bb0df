// engine/format/NumberFormat.h
#pragma once
#include <string>
#include <string_view>

#include "engine/format/DecimalNumber.h"
#include "engine/format/FormatArg.h"

// Numeric layout shared by Format and FormatValue; not meant for callers outside engine/format.
namespace engine::number_format {

/// Appends a numeric argument laid out by a standard ("F2", "D4", "N0", ...) or custom ("0.##",
/// "#,##0", ...) format string, invariant culture; an empty spec gives the default text.
/// Returns null on success, else a short reason: the appended text is then a best effort.
const char* AppendNumber(std::string& out, const FormatArg& number, std::string_view spec);

/// The default text of any argument: numbers as ToText, bools as "True"/"False", text as is.
void AppendDefault(std::string& out, const FormatArg& value);

/// Standard formats: a letter and an optional precision. Returns false when the format string is not of
/// that shape (it is then a custom format).
bool ParseStandard(std::string_view spec, char& letter, int& precision);
const char* AppendStandard(std::string& out, const FormatArg& number, char letter, int precision);

/// Custom formats of digit placeholders, grouping, percent and literal text.
void AppendCustom(std::string& out, DecimalNumber number, std::string_view pattern);

/// The decimal digits of a finite numeric argument.
DecimalNumber ToDecimal(const FormatArg& number);
/// "NaN", "Infinity" or "-Infinity" for a non-finite floating-point argument; returns false
/// (appending nothing) for finite ones.
bool AppendNonFinite(std::string& out, const FormatArg& number);

/// Integer digits of a rounded number, with "," between thousands when grouped, then
/// `decimals` digits after a "." (no point when 0). The sign is the caller's.
void AppendFixed(std::string& out, const DecimalNumber& n, int decimals, bool grouped);
/// The general layout: plain digits, or d.dddE+xx when the point lies more than maxDigits
/// places to the right or below 0.0001.
void AppendGeneral(std::string& out, const DecimalNumber& n, int maxDigits, char exponentChar);
/// "E+05"-style exponent with a sign and at least minDigits digits.
void AppendExponent(std::string& out, int exponent, char exponentChar, int minDigits);

}  // namespace engine::number_format
