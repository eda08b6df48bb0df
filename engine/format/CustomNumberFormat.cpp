// Custom numeric format strings: "0" (a digit, zero when absent), "#" (a digit when
// significant), "." (the decimal point, shown only when a decimal digit follows), "," (thousands
// grouping between integer placeholders; directly before the point or the end it divides by
// 1000), "%" (times 100), '…' / "…" / \c literal text, anything else as it stands.
// Not supported: ";" sections and "E+0" exponents; their characters print as literals.
#include "engine/format/NumberFormat.h"

namespace engine::number_format {
namespace {

struct Pattern {
    int integerPlaceholders = 0;
    int minIntegerDigits = 0;  ///< Placeholders from the first integer '0' to the point.
    int decimalPlaceholders = 0;
    int minDecimals = 0;  ///< Up to the last decimal '0'.
    bool grouped = false;
    int thousandsDivisions = 0;
    int percents = 0;
};

// Calls visit(c) for every character that acts as a placeholder or operator and literal(text)
// for every piece of literal text, in order.
template <class Visit, class Literal>
void Walk(std::string_view pattern, Visit&& visit, Literal&& literal) {
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '\'' || c == '"') {
            const size_t close = pattern.find(c, i + 1);
            const size_t end = close == std::string_view::npos ? pattern.size() : close;
            literal(pattern.substr(i + 1, end - i - 1));
            i = end;
        } else if (c == '\\') {
            if (i + 1 < pattern.size()) literal(pattern.substr(++i, 1));
        } else if (c == '0' || c == '#' || c == '.' || c == ',' || c == '%') {
            visit(c);
        } else {
            literal(pattern.substr(i, 1));
        }
    }
}

Pattern Scan(std::string_view text) {
    Pattern p;
    bool afterPoint = false;
    int firstZero = -1;
    int pendingCommas = 0;
    Walk(
        text,
        [&](char c) {
            switch (c) {
                case '0':
                case '#':
                    if (afterPoint) {
                        ++p.decimalPlaceholders;
                        if (c == '0') p.minDecimals = p.decimalPlaceholders;
                    } else {
                        if (pendingCommas > 0) p.grouped = true;
                        pendingCommas = 0;
                        if (c == '0' && firstZero < 0) firstZero = p.integerPlaceholders;
                        ++p.integerPlaceholders;
                    }
                    break;
                case '.':
                    if (!afterPoint) {
                        afterPoint = true;
                        p.thousandsDivisions = pendingCommas;
                        pendingCommas = 0;
                    }
                    break;
                case ',':
                    if (!afterPoint && p.integerPlaceholders > 0) ++pendingCommas;
                    break;
                case '%':
                    ++p.percents;
                    break;
            }
        },
        [](std::string_view) {});
    if (!afterPoint) p.thousandsDivisions = pendingCommas;
    p.minIntegerDigits = firstZero < 0 ? 0 : p.integerPlaceholders - firstZero;
    return p;
}

}  // namespace

void AppendCustom(std::string& out, DecimalNumber n, std::string_view text) {
    const Pattern p = Scan(text);
    n.Shift(2 * p.percents - 3 * p.thousandsDivisions);
    n.RoundToDecimals(p.decimalPlaceholders);

    const int integerDigits = n.scale > 0 ? n.scale : 0;
    const int shownInteger = integerDigits > p.minIntegerDigits ? integerDigits : p.minIntegerDigits;
    const int significantDecimals = n.count > n.scale ? n.count - n.scale : 0;
    const int shownDecimals = significantDecimals > p.minDecimals ? significantDecimals : p.minDecimals;

    // Integer digit at `place` (1 = units), with the group separator that follows it.
    auto integerDigit = [&](int place) {
        out += place <= integerDigits ? n.DigitAt(n.scale - place) : '0';
        if (p.grouped && place > 1 && (place - 1) % 3 == 0) out += ',';
    };
    auto leadingDigits = [&](int downTo) {
        for (int place = shownInteger; place > downTo; --place) integerDigit(place);
    };

    if (n.negative) out += '-';
    int integerSeen = 0;
    int decimalSeen = 0;
    bool afterPoint = false;
    Walk(
        text,
        [&](char c) {
            switch (c) {
                case '0':
                case '#':
                    if (afterPoint) {
                        ++decimalSeen;
                        if (decimalSeen <= shownDecimals) out += n.DigitAt(n.scale + decimalSeen - 1);
                    } else {
                        // Digits beyond the placeholders all go out at the first one.
                        if (integerSeen == 0) leadingDigits(p.integerPlaceholders);
                        const int place = p.integerPlaceholders - integerSeen;
                        if (place <= shownInteger) integerDigit(place);
                        ++integerSeen;
                    }
                    break;
                case '.':
                    if (afterPoint) break;
                    afterPoint = true;
                    if (p.integerPlaceholders == 0) leadingDigits(0);
                    if (shownDecimals > 0) out += '.';
                    break;
                case '%':
                    out += '%';
                    break;
                case ',':
                    break;
            }
        },
        [&](std::string_view literal) { out += literal; });
}

}  // namespace engine::number_format
