// tests/engine/format/FormatCases.h
// The tables of format and parse cases, shared by the plain tests and the locale test.
#pragma once
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/format/FormatArg.h"

namespace engine::test {

// One row: `format` filled with `args` must give exactly `expected`. A reader of this table also
// demands that no Error line is logged over all rows, so a format that is meant to be reported as
// faulty does not belong here.
struct FormatCase {
    // Holds one or more items with an index, an optional width and an optional format. The width
    // counts characters, not UTF-8 bytes: the row with two three-byte characters and width 4
    // expects two leading spaces, where a byte count of 6 would give none.
    const char* format;
    // The C++ type of each literal is part of the case. With "X", -1 as an int gives eight F
    // digits and as an int64 sixteen; 0.1f must print as 0.1, not as the longer digits of the
    // float widened to double.
    std::vector<FormatArg> args;
    // Compared in full, so padding and exponent digits matter: "E" writes 003 where "G" writes 03.
    // "G" takes the exponent form once the decimal exponent reaches the precision: 1234.5 has
    // exponent 3, so G3 gives 1.23E+03 and G5 gives 1234.5.
    const char* expected;
};

// The table is built on the first call and shared by later ones. Rounding starts from the shortest
// decimal text, not the binary value: the double 1.005 lies slightly below 1.005, yet F2 gives
// 1.01, because its text ends in a 5 that rounds away from zero. The sign is judged after
// rounding: -0.001 with F2 becomes 0.00, while -0.005 with "0.00" becomes -0.01. A carry may add a
// digit, as in 9.999 to 10.00, or raise the exponent, as in 9.995 to 1.00E+001.
inline const std::vector<FormatCase>& FormatCases() {
    // Its magnitude does not fit an int64, so a formatter that simply negates the value would
    // overflow. With D25 its 19 digits get six zeros between the sign and the number.
    constexpr std::int64_t kInt64Min = std::numeric_limits<std::int64_t>::min();
    // Does not fit a signed 64-bit integer; read as one, it would print as -1.
    constexpr std::uint64_t kUInt64Max = std::numeric_limits<std::uint64_t>::max();
    // In custom formats each comma right after the integer digits divides by 1000: 12345 with "0,"
    // is 12.345 and prints 12, and 2500000 with "0,,.0" prints 2.5. Commas after the decimals
    // change nothing, so 25 with "0.0,," stays 25.0. A percent sign multiplies by 100 before
    // rounding: 0.256 becomes 25.6 and then 26%. "#" drops a zero that "0" would print, so 0.5
    // with "#.#" is ".5" and 0 is empty. Digits fill the places from the right, around literals:
    // 12345 with "000-000" gives 012-345.
    static const std::vector<FormatCase> cases = {
        // Default text of every argument type.
        {"{0}", {0}, "0"},
        {"{0}", {-3}, "-3"},
        {"{0}", {2.0f}, "2"},
        {"{0}", {0.1}, "0.1"},
        {"{0}", {-3.75}, "-3.75"},
        {"{0}", {0.1f}, "0.1"},
        {"{0}", {true}, "True"},
        {"{0}", {false}, "False"},
        {"{0}", {'x'}, "x"},
        {"{0}", {"text"}, "text"},
        {"{0}", {static_cast<const char*>(nullptr)}, ""},
        {"{0}", {kInt64Min}, "-9223372036854775808"},
        {"{0}", {kUInt64Max}, "18446744073709551615"},
        {"{0}", {4000000000u}, "4000000000"},
        // Texts the game builds.
        {"L_{0:D4}", {0}, "L_0000"},
        {"L_{0:D4}", {7}, "L_0007"},
        {"L_{0:D2}_{1:D2}", {3, 4}, "L_03_04"},
        {"{0}_{1:D4}", {"Level_Normal", 12}, "Level_Normal_0012"},
        {"{0}{1}.png", {"/data/ScreenShot/", "L_0007"}, "/data/ScreenShot/L_0007.png"},
        {"{0}/{1}/", {"/data", "ScreenShot"}, "/data/ScreenShot/"},
        {"<color={0}>[{1}] : {2}</color>",
         {"#00ff00", "Info", "hello"},
         "<color=#00ff00>[Info] : hello</color>"},
        {"Daily spin count:{0}/{1}", {0, 3}, "Daily spin count:0/3"},
        {"{0}d {1}h", {3, "05"}, "3d 05h"},
        {"{0}h {1}m {2}s", {2, 1, 40}, "2h 1m 40s"},
        {"Y:{0} M:{1}  D:{2}", {2026, 12, 27}, "Y:2026 M:12  D:27"},
        {"x{0}", {2.0f}, "x2"},
        {"{0}*60", {5}, "5*60"},
        {"({0}+1)/2", {1.5}, "(1.5+1)/2"},
        {"{0} lives instead of {1} during the season", {8, 5}, "8 lives instead of 5 during the season"},
        {"## IAP  Restore Single {0}  {1}  {2}",
         {"Remove_Ads", false, 0},
         "## IAP  Restore Single Remove_Ads  False  0"},
        {"{0} : {1}", {"com.qe.pack", 0.99}, "com.qe.pack : 0.99"},
        {"Ref Count:{0}  Queue Count:{1}", {2, 5}, "Ref Count:2  Queue Count:5"},
        {"{1}{0}{1}", {"a", "b"}, "bab"},
        {"Level {0}", {42}, "Level 42"},
        // "D": at least n digits, the sign before the zeros.
        {"{0:D4}", {7}, "0007"},
        {"{0:D4}", {-7}, "-0007"},
        {"{0:D4}", {12345}, "12345"},
        {"{0:D2}", {5}, "05"},
        {"{0:D2}", {-5}, "-05"},
        {"{0:D2}", {100}, "100"},
        {"{0:D0}", {0}, "0"},
        {"{0:D}", {-42}, "-42"},
        {"{0:D1}", {0}, "0"},
        {"{0:D3}", {0}, "000"},
        {"{0:D25}", {kInt64Min}, "-0000009223372036854775808"},
        // "F": fixed decimals, half away from zero on the shortest decimal text.
        {"{0:F2}", {3.14159f}, "3.14"},
        {"{0:F0}", {2.5}, "3"},
        {"{0:F0}", {-2.5}, "-3"},
        {"{0:F0}", {0.5}, "1"},
        {"{0:F0}", {0.49}, "0"},
        {"{0:F0}", {-0.4}, "0"},
        {"{0:F2}", {0.125}, "0.13"},
        {"{0:F2}", {1.005}, "1.01"},
        {"{0:F2}", {1.235}, "1.24"},
        {"{0:F2}", {-1.235}, "-1.24"},
        {"{0:F2}", {2.675}, "2.68"},
        {"{0:F2}", {1.005f}, "1.01"},
        {"{0:F2}", {9.999}, "10.00"},
        {"{0:F2}", {-0.001}, "0.00"},
        {"{0:F2}", {5}, "5.00"},
        {"{0:F2}", {-5}, "-5.00"},
        {"{0:F}", {1.5}, "1.50"},
        {"{0:F1}", {0.05}, "0.1"},
        {"{0:F3}", {0.0}, "0.000"},
        {"{0:F4}", {1.0 / 3}, "0.3333"},
        {"{0:F3}", {1e20}, "100000000000000000000.000"},
        {"{0:F2}", {123456789.125}, "123456789.13"},
        {"{0:F1}", {0.0001}, "0.0"},
        // "N": fixed with thousands groups.
        {"{0:N0}", {1234567}, "1,234,567"},
        {"{0:N0}", {999}, "999"},
        {"{0:N0}", {1000}, "1,000"},
        {"{0:N0}", {999.5}, "1,000"},
        {"{0:N0}", {-1234}, "-1,234"},
        {"{0:N0}", {-0.4}, "0"},
        {"{0:N1}", {1234.56}, "1,234.6"},
        {"{0:N2}", {-1234.5}, "-1,234.50"},
        {"{0:N3}", {1234567.8915}, "1,234,567.892"},
        {"{0:N5}", {0.5}, "0.50000"},
        {"{0:N}", {1234}, "1,234.00"},
        {"{0:N0}", {kInt64Min}, "-9,223,372,036,854,775,808"},
        // "X": hex digits, negatives in the argument's own width.
        {"{0:X}", {255}, "FF"},
        {"{0:x}", {255}, "ff"},
        {"{0:X2}", {10}, "0A"},
        {"{0:X4}", {0}, "0000"},
        {"{0:X}", {-1}, "FFFFFFFF"},
        {"{0:X}", {std::int64_t{-1}}, "FFFFFFFFFFFFFFFF"},
        {"{0:X8}", {0xBEEFu}, "0000BEEF"},
        // "P": times 100, invariant "n %".
        {"{0:P0}", {0.5}, "50 %"},
        {"{0:P0}", {0.125}, "13 %"},
        {"{0:P2}", {0.1234}, "12.34 %"},
        {"{0:P1}", {-0.5}, "-50.0 %"},
        {"{0:P0}", {12.5}, "1,250 %"},
        {"{0:P}", {1}, "100.00 %"},
        // "E": one digit, n decimals, three exponent digits.
        {"{0:E2}", {1234.5}, "1.23E+003"},
        {"{0:e2}", {1234.5}, "1.23e+003"},
        {"{0:E2}", {-0.000123}, "-1.23E-004"},
        {"{0:E2}", {9.995}, "1.00E+001"},
        {"{0:E}", {0.0}, "0.000000E+000"},
        {"{0:E0}", {12345}, "1E+004"},
        {"{0:E2}", {1e300}, "1.00E+300"},
        // "G": significant digits, exponent when the point lies beyond them.
        {"{0:G}", {1.5}, "1.5"},
        {"{0:G}", {42}, "42"},
        {"{0:G3}", {1234.5}, "1.23E+03"},
        {"{0:G5}", {1234.5}, "1234.5"},
        {"{0:G4}", {1234.5}, "1235"},
        {"{0:g3}", {1234.5}, "1.23e+03"},
        {"{0:G5}", {0.0001234}, "0.0001234"},
        {"{0:G2}", {0.00001234}, "1.2E-05"},
        {"{0:G2}", {123456}, "1.2E+05"},
        {"{0:R}", {0.1}, "0.1"},
        // Custom formats.
        {"{0:0.##}", {1.5}, "1.5"},
        {"{0:0.##}", {2}, "2"},
        {"{0:0.##}", {2.0}, "2"},
        {"{0:0.##}", {1.005}, "1.01"},
        {"{0:0.##}", {999.999}, "1000"},
        {"{0:0.##}", {1.234567}, "1.23"},
        {"{0:0.##}", {12.345}, "12.35"},
        {"{0:0.##}", {-5000}, "-5000"},
        {"{0:0.##}", {-1.5}, "-1.5"},
        {"{0:0.##}", {0}, "0"},
        {"{0:0.##}", {0.001}, "0"},
        {"{0:0.##}", {-0.001}, "0"},
        {"{0:0.##}", {0.5}, "0.5"},
        {"{0:0.##}", {5.5f}, "5.5"},
        {"{0:0.##}", {1e20}, "100000000000000000000"},
        {"{0:0.##}", {1234.567f}, "1234.57"},
        {"{0:0.##}", {0.3f}, "0.3"},
        {"{0:0.#}", {12.345}, "12.3"},
        {"{0:0.#}", {0.05}, "0.1"},
        {"{0:0.#}", {0.04}, "0"},
        {"{0:0.#}", {42.0}, "42"},
        {"{0:#,##0}", {0}, "0"},
        {"{0:#,##0}", {999}, "999"},
        {"{0:#,##0}", {1234567}, "1,234,567"},
        {"{0:#,##0}", {-1234}, "-1,234"},
        {"{0:#,##0}", {1234.5}, "1,235"},
        {"{0:#,##0.00}", {1234.5}, "1,234.50"},
        {"{0:00}", {5}, "05"},
        {"{0:00}", {123}, "123"},
        {"{0:00}", {-5}, "-05"},
        {"{0:00}", {4.5}, "05"},
        {"{0:0.0}", {2}, "2.0"},
        {"{0:0.0}", {0.25}, "0.3"},
        {"{0:0.0}", {-0.25}, "-0.3"},
        {"{0:0.0}", {-0.04}, "0.0"},
        {"{0:#.#}", {0}, ""},
        {"{0:#.#}", {0.5}, ".5"},
        {"{0:#.#}", {1.25}, "1.3"},
        {"{0:#.#}", {12}, "12"},
        {"{0:0%}", {0.256}, "26%"},
        {"{0:0%}", {1}, "100%"},
        {"{0:0.0%}", {-0.0125}, "-1.3%"},
        {"{0:0.00}", {3}, "3.00"},
        {"{0:0.00}", {-0.005}, "-0.01"},
        {"{0:0}", {999}, "999"},
        {"{0:0}", {2.5}, "3"},
        {"{0:0}", {1000.4}, "1000"},
        {"{0:0.00}", {std::numeric_limits<double>::quiet_NaN()}, "NaN"},
        {"{0:000-000}", {12345}, "012-345"},
        {"{0:0 'pts'}", {7}, "7 pts"},
        {"{0:0\\#}", {7}, "7#"},
        {"{0:0,}", {12345}, "12"},
        {"{0:0,,.0}", {2500000}, "2.5"},
        {"{0:0.0,,}", {25}, "25.0"},
        // Non-finite values in any numeric format.
        {"{0}", {std::numeric_limits<double>::infinity()}, "Infinity"},
        {"{0:F2}", {-std::numeric_limits<float>::infinity()}, "-Infinity"},
        {"{0:N0}", {std::nan("")}, "NaN"},
        // Escaped braces.
        {"{{0}}", {}, "{0}"},
        {"{{0}}", {5}, "{0}"},
        {"{{{0}}}", {5}, "{5}"},
        {"a{{b}}c", {}, "a{b}c"},
        {"}}{{", {}, "}{"},
        // Alignment: right for a positive width, left for a negative one, never cutting.
        {"{0,5}", {42}, "   42"},
        {"{0,-5}|", {42}, "42   |"},
        {"{0,6:F2}", {3.14159}, "  3.14"},
        {"{0,-6:D2}|", {7}, "07    |"},
        {"{0,3}", {"abcdef"}, "abcdef"},
        {"{0,4}", {"\xE6\x88\xAA\xE5\xB1\x8F"}, "  \xE6\x88\xAA\xE5\xB1\x8F"},
        {"[{0,5}]", {true}, "[ True]"},
        {"{0 , 4}", {1}, "   1"},
        // A numeric format on text or bool is ignored, as the managed runtime does.
        {"{0:D4}", {"abc"}, "abc"},
        {"{0:F2}", {true}, "True"},
    };
    return cases;
}

// One row for ToText, which takes a number and no format.
struct ToTextCase {
    double value;
    // When set, the reader narrows `value` to float before the call. The shortest text depends on
    // the type: 0.1 as a float needs only "0.1", but that float widened to double would need many
    // more digits.
    bool asFloat;
    const char* expected;
};

// Size alone does not choose the exponent form. 1234567890123456 stays plain because all its 16
// digits are significant, while the smaller 1e15 becomes 1E+15; for floats the same pair is
// 16777216 and 1E+07. On the small side 0.0001 stays plain and 1e-5 turns into 1E-05.
inline const std::vector<ToTextCase>& ToTextCases() {
    // Negative zero loses its sign. 0.1 + 0.2 is not the double nearest to 0.3, so it needs 17
    // digits to read back as the same value. The rows also touch both ends of the double range,
    // the largest finite value and the smallest positive one.
    static const std::vector<ToTextCase> cases = {
        {0.0, false, "0"},
        {-0.0, false, "0"},
        {2.0, false, "2"},
        {-2.5, false, "-2.5"},
        {0.1 + 0.2, false, "0.30000000000000004"},
        {1.0 / 3, false, "0.3333333333333333"},
        {123456789012345.0, false, "123456789012345"},
        {1234567890123456.0, false, "1234567890123456"},
        {1e15, false, "1E+15"},
        {1e20, false, "1E+20"},
        {-1.5e20, false, "-1.5E+20"},
        {1.7976931348623157e308, false, "1.7976931348623157E+308"},
        {0.0001, false, "0.0001"},
        {0.00012, false, "0.00012"},
        {1e-5, false, "1E-05"},
        {1.25e-7, false, "1.25E-07"},
        {5e-324, false, "5E-324"},
        {std::numeric_limits<double>::quiet_NaN(), false, "NaN"},
        {std::numeric_limits<double>::infinity(), false, "Infinity"},
        {-std::numeric_limits<double>::infinity(), false, "-Infinity"},
        {0.1, true, "0.1"},
        {3.14159, true, "3.14159"},
        {1234567.0, true, "1234567"},
        {16777216.0, true, "16777216"},
        {1e7, true, "1E+07"},
        {5.5e21, true, "5.5E+21"},
        {1e-5, true, "1E-05"},
    };
    return cases;
}

// One row for a TryParse function: the input text, the result it must return and the value it must
// leave in the output variable.
template <class T>
struct ParseCase {
    const char* text;
    bool ok;
    // Rows with `ok` false hold 0 or false here, because a failed parse must overwrite the
    // caller's variable with that value.
    T value;
};

// White space around the number, one sign and leading zeros are accepted. Group commas, decimals,
// exponents and hex are refused, even where the value would be whole, as in "1.0" or "1e3".
inline const std::vector<ParseCase<int>>& IntParseCases() {
    // The lowest int is written as -2147483647 - 1 because 2147483648 does not fit an int, and the
    // minus is applied only after the literal has its type. The limits pass and one step beyond
    // them fails. The twenty-digit row exceeds 64 bits too, so collecting digits in a wider
    // integer does not replace an overflow check.
    static const std::vector<ParseCase<int>> cases = {
        {"42", true, 42},
        {" -7 ", true, -7},
        {"\t8\r\n", true, 8},
        {"+5", true, 5},
        {"007", true, 7},
        {"-0", true, 0},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, -2147483647 - 1},
        {"2147483648", false, 0},
        {"-2147483649", false, 0},
        {"99999999999999999999", false, 0},
        {"1,000", false, 0},
        {"12a", false, 0},
        {"1 2", false, 0},
        {"1.0", false, 0},
        {"1e3", false, 0},
        {"0x10", false, 0},
        {"", false, 0},
        {"   ", false, 0},
        {"+", false, 0},
        {"-", false, 0},
        {"+-5", false, 0},
        {"++5", false, 0},
        {"--5", false, 0},
    };
    return cases;
}

// Repeats the limit checks at 64 bits: both ends parse, and the maximum plus one is refused
// instead of wrapping to a negative number.
inline const std::vector<ParseCase<std::int64_t>>& Int64ParseCases() {
    static const std::vector<ParseCase<std::int64_t>> cases = {
        {"9223372036854775807", true, std::numeric_limits<std::int64_t>::max()},
        {" -9223372036854775808", true, std::numeric_limits<std::int64_t>::min()},
        {"9223372036854775808", false, 0},
        {"1767000000", true, 1767000000},
        {"17x", false, 0},
    };
    return cases;
}

// Digits may be missing on one side of the point, as in ".5" and "5.", but an exponent needs a
// number before it, so "e5" fails. A comma is refused both as decimal point and as group mark:
// "1,5" must become neither 1.5 nor 15, under whatever locale is set.
inline const std::vector<ParseCase<double>>& DoubleParseCases() {
    // "0x1p3" is a hex float that the C library's strtod would read as 8. "1e400" is beyond the
    // largest double and must fail, not turn into infinity.
    static const std::vector<ParseCase<double>> cases = {
        {"1.5", true, 1.5},    {" -0.25 ", true, -0.25}, {"0.1", true, 0.1},  {"+2.5", true, 2.5},
        {"1e3", true, 1000.0}, {"2.5E-2", true, 0.025},  {".5", true, 0.5},   {"5.", true, 5.0},
        {"-.5", true, -0.5},   {"42", true, 42.0},       {"1,5", false, 0},   {"1,000.5", false, 0},
        {"1.5x", false, 0},    {"1.5.2", false, 0},      {"0x1p3", false, 0}, {"1e400", false, 0},
        {"", false, 0},        {" ", false, 0},          {"+-1", false, 0},   {"e5", false, 0},
    };
    return cases;
}

// 3.4e38 is just below the largest float, about 3.403e38. 1e39 is a valid double but too large for
// a float, so parsing as double and narrowing would still need a range check.
inline const std::vector<ParseCase<float>>& FloatParseCases() {
    static const std::vector<ParseCase<float>> cases = {
        {"0.1", true, 0.1f}, {"3.4e38", true, 3.4e38f}, {" -12.75\n", true, -12.75f},
        {"1e39", false, 0},  {"1.5f", false, 0},
    };
    return cases;
}

// Only the two whole words count, in any letter case and with spaces around them. Digits, "yes"
// and beginnings such as "T" are refused.
inline const std::vector<ParseCase<bool>>& BoolParseCases() {
    static const std::vector<ParseCase<bool>> cases = {
        {"True", true, true}, {"False", true, false},  {"true", true, true}, {" FALSE ", true, false},
        {"tRuE", true, true}, {"yes", false, false},   {"1", false, false},  {"0", false, false},
        {"", false, false},   {"Truth", false, false}, {"T", false, false},
    };
    return cases;
}

}  // namespace engine::test
