// Standard numeric format strings: one letter and an optional precision ("D4", "F2", "N0",
// "X2", "P0", "E2", "G"), invariant culture.
#include <charconv>
#include <cstdint>

#include "engine/format/NumberFormat.h"

namespace engine::number_format {
namespace {

// Bounds how many zeros or decimals a spec can ask for: "F1000" gives 99 decimals and a reported
// problem.
constexpr int kMaxPrecision = 99;

char ToUpper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Pads but never cuts: with minDigits 4, "42" becomes "0042" and "12345" stays whole. A missing
// precision arrives as -1 and adds nothing.
void AppendPadded(std::string& out, const char* begin, const char* end, int minDigits) {
    for (int pad = minDigits - static_cast<int>(end - begin); pad > 0; --pad) out += '0';
    out.append(begin, end);
}

void AppendDecimalInteger(std::string& out, const FormatArg& number, int minDigits) {
    char text[24];
    const char* end;
    if (number.kind() == FormatArg::Kind::Int32 || number.kind() == FormatArg::Kind::Int64) {
        const std::int64_t value = number.AsInt64();
        // The sign goes out before the padding and does not count as a digit, so -42 with "D4" is
        // "-0042".
        if (value < 0) out += '-';
        const std::uint64_t magnitude =
            value < 0 ? ~static_cast<std::uint64_t>(value) + 1 : static_cast<std::uint64_t>(value);
        end = std::to_chars(text, text + sizeof text, magnitude).ptr;
    } else {
        end = std::to_chars(text, text + sizeof text, number.AsUInt64()).ptr;
    }
    AppendPadded(out, text, end, minDigits);
}

// Negative values show their two's complement in the argument's own width: -1 as an int is
// FFFFFFFF, as a 64-bit integer FFFFFFFFFFFFFFFF.
void AppendHexInteger(std::string& out, const FormatArg& number, int minDigits, bool upper) {
    std::uint64_t bits;
    switch (number.kind()) {
        case FormatArg::Kind::Int32:
            // The argument holds the value sign-extended to 64 bits; this cast keeps the low 32,
            // without which -1 would print sixteen F digits.
            bits = static_cast<std::uint32_t>(number.AsInt64());
            break;
        case FormatArg::Kind::Int64:
            bits = static_cast<std::uint64_t>(number.AsInt64());
            break;
        default:
            bits = number.AsUInt64();
            break;
    }
    char text[24];
    char* end = std::to_chars(text, text + sizeof text, bits, 16).ptr;
    // to_chars writes the hex digits a to f in lower case, so "X" needs this pass and "x" does
    // not.
    if (upper)
        for (char* c = text; c < end; ++c) *c = ToUpper(*c);
    AppendPadded(out, text, end, minDigits);
}

void AppendScientific(std::string& out, DecimalNumber n, int decimals, char exponentChar) {
    // One digit stands before the point, hence the + 1. Rounding precedes the exponent because a
    // carry can raise it: 99999 with "E2" becomes "1.00E+005".
    n.RoundToSignificant(decimals + 1);
    if (n.negative) out += '-';
    out += n.DigitAt(0);
    if (decimals > 0) {
        out += '.';
        for (int i = 1; i <= decimals; ++i) out += n.DigitAt(i);
    }
    AppendExponent(out, n.IsZero() ? 0 : n.scale - 1, exponentChar, 3);
}

}  // namespace

// Accepts a letter followed by nothing but digits: "F2" gives 'F' and 2, "G" gives 'G' and -1,
// "0.##" is refused. On false, letter and precision are left unset.
bool ParseStandard(std::string_view spec, char& letter, int& precision) {
    if (spec.empty() || !((spec[0] >= 'A' && spec[0] <= 'Z') || (spec[0] >= 'a' && spec[0] <= 'z')))
        return false;
    int value = -1;
    for (size_t i = 1; i < spec.size(); ++i) {
        if (spec[i] < '0' || spec[i] > '9') return false;
        // Saturate: a long digit run is still a precision, just an out-of-range one.
        value = value < 0 ? 0 : value;
        // The value stops growing once past 1000000, so it peaks at 10000009 and cannot overflow
        // an int, yet stays above kMaxPrecision.
        if (value <= 1000000) value = value * 10 + (spec[i] - '0');
    }
    letter = spec[0];
    precision = value;
    return true;
}

const char* AppendStandard(std::string& out, const FormatArg& number, char letter, int precision) {
    const char* problem = nullptr;
    if (precision > kMaxPrecision) {
        problem = "precision above 99";
        precision = kMaxPrecision;
    }
    const char upper = ToUpper(letter);
    // Tested before the non-finite check, so an infinity with "D" prints "Infinity" and still
    // reports the mismatch.
    if ((upper == 'D' || upper == 'X') && !number.IsInteger()) {
        AppendDefault(out, number);
        return "\"D\" and \"X\" take integers only";
    }
    // NaN and the infinities ignore the letter and precision; they must leave here because the
    // cases below need decimal digits.
    if (AppendNonFinite(out, number)) return problem;

    switch (upper) {
        case 'D':
            AppendDecimalInteger(out, number, precision);
            break;
        case 'X':
            AppendHexInteger(out, number, precision, letter == 'X');
            break;
        case 'F':
        case 'N': {
            const int decimals = precision < 0 ? 2 : precision;
            DecimalNumber n = ToDecimal(number);
            n.RoundToDecimals(decimals);
            // The sign is read after rounding, so that -0.001 with "F2", which rounds to zero,
            // prints "0.00".
            if (n.negative) out += '-';
            AppendFixed(out, n, decimals, upper == 'N');
            break;
        }
        case 'P': {
            const int decimals = precision < 0 ? 2 : precision;
            DecimalNumber n = ToDecimal(number);
            // Scaling to percent comes before rounding so that the decimals count in the
            // percentage: 0.12345 with "P1" becomes 12.345, then "12.3 %". Rounding first would
            // give "10.0 %".
            n.Shift(2);
            n.RoundToDecimals(decimals);
            if (n.negative) out += '-';
            AppendFixed(out, n, decimals, true);
            out += " %";
            break;
        }
        case 'E':
            AppendScientific(out, ToDecimal(number), precision < 0 ? 6 : precision, letter);
            break;
        case 'G': {
            // "G0" means the same as "G": the shortest text, with no rounding.
            if (precision <= 0) {
                AppendDefault(out, number);
                break;
            }
            DecimalNumber n = ToDecimal(number);
            n.RoundToSignificant(precision);
            if (n.negative) out += '-';
            // The precision is also the limit for plain digits: 1234.5 with "G3" rounds to 1230,
            // whose scale 4 exceeds 3, giving "1.23E+03"; "G4" gives "1235".
            AppendGeneral(out, n, precision, letter == 'G' ? 'E' : 'e');
            break;
        }
        // The default text already reads back as the same value, so a precision after "R" has no
        // effect on it.
        case 'R':
            AppendDefault(out, number);
            break;
        default:
            AppendDefault(out, number);
            return "unknown standard format letter";
    }
    return problem;
}

}  // namespace engine::number_format
