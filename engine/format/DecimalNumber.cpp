/*
 * Turns integers and floating-point values into decimal digits with a power-of-ten scale, and
 * rounds those digits in place. Floating-point values go through std::to_chars text that is parsed
 * back into digits, while integers are split by repeated division. Trailing zeros are stripped
 * after construction and after rounding, which leaves zero with no digits, scale 0 and no sign.
 */
#include "engine/format/DecimalNumber.h"

#include <charconv>
#include <cstring>
#include <system_error>

namespace engine {
namespace {

// Reads the "d.ddde±x" text of std::to_chars in scientific form (shortest round trip); that
// text is locale-independent by definition.
DecimalNumber FromScientific(const char* text, const char* end) {
    DecimalNumber n;
    const char* p = text;
    if (p < end && *p == '-') {
        n.negative = true;
        ++p;
    }
    for (; p < end && *p != 'e'; ++p) {
        if (*p == '.') continue;
        if (n.count < DecimalNumber::kMaxDigits) n.digits[n.count++] = *p;
    }
    int exponent = 0;
    // std::from_chars does not accept a leading plus, so it is stepped over.
    if (p < end) std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), end, exponent);
    // The text has one digit before its point, while the scale places the point relative to the
    // front of all digits: 1.25e+02 gives digits 125 and scale 3.
    n.scale = exponent + 1;
    while (n.count > 0 && n.digits[n.count - 1] == '0') --n.count;
    if (n.count == 0) {
        n.scale = 0;
        n.negative = false;
    }
    return n;
}

}  // namespace

DecimalNumber DecimalNumber::FromInteger(std::uint64_t magnitude, bool negative) {
    DecimalNumber n;
    char reversed[kMaxDigits];
    int length = 0;
    while (magnitude > 0) {
        reversed[length++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    }
    n.scale = length;
    for (int i = 0; i < length; ++i) n.digits[i] = reversed[length - 1 - i];
    n.count = length;
    n.negative = negative && length > 0;
    n.TrimTrailingZeros();
    return n;
}

DecimalNumber DecimalNumber::FromDouble(double value) {
    char text[40];
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific);
    return FromScientific(text, result.ptr);
}

DecimalNumber DecimalNumber::FromFloat(float value) {
    char text[40];
    // Converting at float width gives 0.1f the single digit 1; widened to double first, it would
    // give 0.10000000149011612.
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific);
    return FromScientific(text, result.ptr);
}

void DecimalNumber::RoundToDecimals(int decimals) {
    KeepDigits(scale + decimals);
}

void DecimalNumber::RoundToSignificant(int significant) {
    KeepDigits(significant < 1 ? 1 : significant);
}

void DecimalNumber::KeepDigits(int keep) {
    if (keep >= count) return;
    if (keep < 0) {
        count = 0;  // The whole value lies below half of the last kept place.
    } else {
        // With `keep` at 0 the first digit alone decides: 0.5 rounded to no decimals becomes digit
        // 1 with scale 1, while 0.4 becomes zero.
        const bool up = digits[keep] >= '5';
        count = keep;
        if (up) {
            int i = count - 1;
            while (i >= 0 && digits[i] == '9') --i;
            if (i < 0) {
                // 9.99 -> 10: a single 1 one place higher.
                digits[0] = '1';
                count = 1;
                ++scale;
            } else {
                ++digits[i];
                // The nines after digit i became zeros through the carry, so they are dropped:
                // 1.299 to two decimals leaves digits 13, scale 1.
                count = i + 1;
            }
        }
    }
    TrimTrailingZeros();
}

void DecimalNumber::TrimTrailingZeros() {
    while (count > 0 && digits[count - 1] == '0') --count;
    if (count == 0) {
        scale = 0;
        negative = false;
    }
}

}  // namespace engine
