/*
 * Turns whole texts into numbers or bools without exceptions or locale. The numeric TryParse
 * functions share ParseWhole, which trims, drops a plus and accepts the text only if
 * std::from_chars consumes all of it. The Or functions wrap the TryParse ones and return the
 * fallback on failure, so a text that parses to 0 or false stays distinct from one that does not
 * parse.
 */
#include "engine/format/Parse.h"

#include <charconv>
#include <system_error>

namespace engine {
namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

// std::from_chars takes a '-' but no '+'; drop a '+' only when a digit or point follows, so
// "+-5" and "++5" still fail.
std::string_view DropPlus(std::string_view text) {
    // A lone "+" keeps its sign and is then rejected by from_chars, as is "+inf"; the size test
    // comes first so that text[1] exists.
    if (text.size() >= 2 && text[0] == '+' && ((text[1] >= '0' && text[1] <= '9') || text[1] == '.'))
        text.remove_prefix(1);
    return text;
}

template <class T, class... Extra>
bool ParseWhole(std::string_view text, T& out, Extra... extra) {
    text = DropPlus(Trim(text));
    // Clearing out first and parsing into a separate value keeps partial results from leaking:
    // "12abc" reads 12 but stops before the end, so out stays 0.
    out = T{};
    if (text.empty()) return false;
    T value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value, extra...);
    // An out-of-range text sets ec: "2147483648" for a 32-bit int, "1e400" for a double.
    if (result.ec != std::errc() || result.ptr != end) return false;
    out = value;
    return true;
}

// Only text is folded to lower case, so word must be passed in lower case.
bool EqualsNoCase(std::string_view text, std::string_view word) {
    if (text.size() != word.size()) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != word[i]) return false;
    }
    return true;
}

}  // namespace

bool TryParseInt(std::string_view text, int& out) {
    return ParseWhole(text, out);
}
bool TryParseInt64(std::string_view text, std::int64_t& out) {
    return ParseWhole(text, out);
}
// chars_format::general: fixed or exponent form, never hex; "inf" and "nan" read as such.
bool TryParseFloat(std::string_view text, float& out) {
    return ParseWhole(text, out, std::chars_format::general);
}
bool TryParseDouble(std::string_view text, double& out) {
    return ParseWhole(text, out, std::chars_format::general);
}

bool TryParseBool(std::string_view text, bool& out) {
    text = Trim(text);
    // out doubles as the match result: "false" and "yes" both leave it false, and the second
    // comparison tells them apart in the return value.
    out = EqualsNoCase(text, "true");
    return out || EqualsNoCase(text, "false");
}

int ParseIntOr(std::string_view text, int fallback) {
    // Left uninitialized because ParseWhole writes it before any return.
    int value;
    return TryParseInt(text, value) ? value : fallback;
}
std::int64_t ParseInt64Or(std::string_view text, std::int64_t fallback) {
    std::int64_t value;
    return TryParseInt64(text, value) ? value : fallback;
}
float ParseFloatOr(std::string_view text, float fallback) {
    float value;
    return TryParseFloat(text, value) ? value : fallback;
}
double ParseDoubleOr(std::string_view text, double fallback) {
    double value;
    return TryParseDouble(text, value) ? value : fallback;
}
bool ParseBoolOr(std::string_view text, bool fallback) {
    bool value;
    return TryParseBool(text, value) ? value : fallback;
}

}  // namespace engine
