// engine/format/Parse.h
#pragma once
#include <cstdint>
#include <string_view>

namespace engine {

/// Invariant number parsing that never throws and ignores the process locale. Accepted: white
/// space around the text, one leading '+' or '-', decimal digits; floating-point texts also take
/// a "." fraction and an exponent ("1.5", ".5", "2e3"). Rejected: thousands separators, trailing
/// garbage, empty text, and values outside the target type's range. On failure `out` is 0 (false
/// for TryParseBool), as the managed TryParse leaves it.
bool TryParseInt(std::string_view text, int& out);
bool TryParseInt64(std::string_view text, std::int64_t& out);
bool TryParseFloat(std::string_view text, float& out);
bool TryParseDouble(std::string_view text, double& out);
/// "True" or "False" in any letter case, with white space around.
bool TryParseBool(std::string_view text, bool& out);

/// The parsed value, or `fallback` when the text does not parse.
int ParseIntOr(std::string_view text, int fallback);
std::int64_t ParseInt64Or(std::string_view text, std::int64_t fallback);
float ParseFloatOr(std::string_view text, float fallback);
double ParseDoubleOr(std::string_view text, double fallback);
bool ParseBoolOr(std::string_view text, bool fallback);

}  // namespace engine
