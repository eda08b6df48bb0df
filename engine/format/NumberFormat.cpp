/*
 * Lays out numbers as text from their decimal digits, appending to the caller's string.
 * AppendNumber picks the route: an empty spec goes to AppendDefault, a letter with optional digits
 * to the standard formats, the rest to the custom ones. Floating-point values must pass
 * AppendNonFinite before ToDecimal, since NaN and the infinities have no digits. AppendGeneral and
 * AppendFixed write no sign and do no rounding, so a caller does any rounding first, then appends
 * the '-', then calls them.
 */
#include "engine/format/NumberFormat.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace engine::number_format {
namespace {

// The default text switches to exponent form once the integer part has more digits than
// max(significant digits, this): "1E+15" but "123456789012345", as the managed default does.
constexpr int kDoubleDefaultDigits = 15;
constexpr int kFloatDefaultDigits = 7;

// For -5 the complement is 4 and adding 1 gives 5; for -9223372036854775808 the result is
// 9223372036854775808, which the signed type cannot hold.
std::uint64_t Magnitude(std::int64_t value) {
    // Negate in unsigned arithmetic so the most negative value does not overflow.
    return value < 0 ? ~static_cast<std::uint64_t>(value) + 1 : static_cast<std::uint64_t>(value);
}

}  // namespace

DecimalNumber ToDecimal(const FormatArg& number) {
    switch (number.kind()) {
        case FormatArg::Kind::Int32:
        case FormatArg::Kind::Int64:
            return DecimalNumber::FromInteger(Magnitude(number.AsInt64()), number.AsInt64() < 0);
        case FormatArg::Kind::UInt32:
        case FormatArg::Kind::UInt64:
            return DecimalNumber::FromInteger(number.AsUInt64(), false);
        case FormatArg::Kind::Float:
            return DecimalNumber::FromFloat(number.AsFloat());
        case FormatArg::Kind::Double:
            return DecimalNumber::FromDouble(number.AsDouble());
        default:
            return DecimalNumber{};
    }
}

bool AppendNonFinite(std::string& out, const FormatArg& number) {
    double value;
    if (number.kind() == FormatArg::Kind::Float)
        value = number.AsFloat();
    else if (number.kind() == FormatArg::Kind::Double)
        value = number.AsDouble();
    else
        return false;
    if (std::isfinite(value)) return false;
    if (std::isnan(value))
        out += "NaN";
    else
        out += value < 0 ? "-Infinity" : "Infinity";
    return true;
}

void AppendDefault(std::string& out, const FormatArg& value) {
    switch (value.kind()) {
        case FormatArg::Kind::Bool:
            out += value.AsBool() ? "True" : "False";
            return;
        case FormatArg::Kind::Char:
            out += value.AsChar();
            return;
        case FormatArg::Kind::Text:
            out += value.AsText();
            return;
        case FormatArg::Kind::Int32:
        case FormatArg::Kind::Int64: {
            // The longest texts, -9223372036854775808 and 18446744073709551615, take 20
            // characters. to_chars writes no terminator, so its end pointer bounds the append.
            char text[24];
            out.append(text, std::to_chars(text, text + sizeof text, value.AsInt64()).ptr);
            return;
        }
        case FormatArg::Kind::UInt32:
        case FormatArg::Kind::UInt64: {
            char text[24];
            out.append(text, std::to_chars(text, text + sizeof text, value.AsUInt64()).ptr);
            return;
        }
        case FormatArg::Kind::Float:
        case FormatArg::Kind::Double: {
            if (AppendNonFinite(out, value)) return;
            const DecimalNumber n = ToDecimal(value);
            // A double of 1e15 has one digit, so the limit is 15, and its scale of 16 gives
            // "1E+15"; 12345678901234568 has 17 digits, which raise the limit to 17 and keep it
            // plain.
            const int floor =
                value.kind() == FormatArg::Kind::Float ? kFloatDefaultDigits : kDoubleDefaultDigits;
            if (n.negative) out += '-';
            AppendGeneral(out, n, n.count > floor ? n.count : floor, 'E');
            return;
        }
    }
}

const char* AppendNumber(std::string& out, const FormatArg& number, std::string_view spec) {
    if (spec.empty()) {
        AppendDefault(out, number);
        return nullptr;
    }
    char letter = 0;
    int precision = -1;
    if (ParseStandard(spec, letter, precision)) return AppendStandard(out, number, letter, precision);
    // A custom pattern does not apply to NaN or infinity: "0.00" on infinity still gives
    // "Infinity" and counts as success.
    if (AppendNonFinite(out, number)) return nullptr;
    AppendCustom(out, ToDecimal(number), spec);
    return nullptr;
}

void AppendFixed(std::string& out, const DecimalNumber& n, int decimals, bool grouped) {
    if (n.scale <= 0) {
        out += '0';
    } else {
        for (int i = 0; i < n.scale; ++i) {
            out += n.DigitAt(i);
            const int left = n.scale - 1 - i;
            // For 1234567, left is 6 after the first digit and 3 after the fourth, giving
            // "1,234,567"; left > 0 keeps a comma off the end.
            if (grouped && left > 0 && left % 3 == 0) out += ',';
        }
    }
    if (decimals <= 0) return;
    out += '.';
    // For 0.05 the scale is -1, so with two decimals the indices are -1 and 0: this relies on
    // DigitAt giving '0' outside the stored digits.
    for (int i = 0; i < decimals; ++i) out += n.DigitAt(n.scale + i);
}

void AppendGeneral(std::string& out, const DecimalNumber& n, int maxDigits, char exponentChar) {
    if (n.IsZero()) {
        out += '0';
        return;
    }
    // The scale places the point relative to the first digit: 0.0001 has scale -3 and stays plain,
    // 0.00001 has -4 and becomes "1E-05".
    if (n.scale > maxDigits || n.scale < -3) {
        out += n.digits[0];
        if (n.count > 1) {
            out += '.';
            out.append(n.digits + 1, n.count - 1);
        }
        AppendExponent(out, n.scale - 1, exponentChar, 2);
        return;
    }
    const int decimals = n.count > n.scale ? n.count - n.scale : 0;
    AppendFixed(out, n, decimals, false);
}

void AppendExponent(std::string& out, int exponent, char exponentChar, int minDigits) {
    out += exponentChar;
    out += exponent < 0 ? '-' : '+';
    char text[12];
    const char* end = std::to_chars(text, text + sizeof text, exponent < 0 ? -exponent : exponent).ptr;
    // Padding only widens: with minDigits 2, 5 gives "05" and 308 stays "308".
    for (int pad = minDigits - static_cast<int>(end - text); pad > 0; --pad) out += '0';
    out.append(text, static_cast<size_t>(end - text));
}

}  // namespace engine::number_format
