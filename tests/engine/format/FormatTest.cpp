/*
 * Checks composite formatting, formatting of single values and default number text, together with
 * what each of them logs. The valid cases come from the shared tables and must log no error; the
 * faulty ones sit here and must log exactly one error while still giving text. A CapturingLogSink
 * is created before the formatting it watches, so its place in a test decides which errors are
 * counted.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/format/Format.h"
#include "tests/engine/format/FormatCases.h"

namespace engine {
namespace {

TEST(Format, EveryTableCaseGivesItsTextWithoutErrors) {
    CapturingLogSink log;
    for (const auto& c : test::FormatCases()) {
        // A new string for each row, so the comparison sees that row's text alone.
        std::string out;
        FormatArgsTo(out, c.format, c.args);
        EXPECT_EQ(out, c.expected) << "format " << c.format;
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST(Format, DefaultTextOfNumbersIsShortestRoundTrip) {
    for (const auto& c : test::ToTextCases()) {
        const std::string text = c.asFloat ? ToText(static_cast<float>(c.value)) : ToText(c.value);
        EXPECT_EQ(text, c.expected) << "value " << c.value << (c.asFloat ? " as float" : "");
    }
}

TEST(Format, VariadicFormTakesEveryArgumentType) {
    const std::string owned = "str";
    const std::string_view view = "view";
    const char* pointer = "ptr";
    EXPECT_EQ(Format("{0}|{1}|{2}|{3}|{4}|{5}|{6}|{7}|{8}|{9}", 1, 2u, std::int64_t{-3}, std::uint64_t{4},
                     0.5f, 0.25, true, owned, view, pointer),
              "1|2|-3|4|0.5|0.25|True|str|view|ptr");
    // The temporary string lives until the end of the full expression, so it is still valid while
    // Format reads it.
    EXPECT_EQ(Format("{0}{1}", 'a', std::string("temporary")), "atemporary");
    EXPECT_EQ(Format("{0} {1} {2}", short{-2}, std::size_t{7}, 10LL), "-2 7 10");
    EXPECT_EQ(Format("no items"), "no items");
    EXPECT_EQ(Format("{0:D2}:{1:D2}:{2:D2}", 25, 0, 5), "25:00:05");
}

TEST(Format, FormatToAppendsAndReusesTheBuffer) {
    std::string label = "Coins: ";
    FormatTo(label, "{0:N0}", 12500);
    EXPECT_EQ(label, "Coins: 12,500");

    label.clear();
    label.reserve(64);
    // Taken after reserve, which may itself move the buffer. The four characters of "3/10" fit in
    // the reserved space, so the pointer must not change.
    const char* storage = label.data();
    FormatTo(label, "{0}/{1}", 3, 10);
    EXPECT_EQ(label, "3/10");
    EXPECT_EQ(label.data(), storage) << "a reserved buffer is written in place";
}

struct ValueCase {
    std::string actual;
    const char* expected;
};

TEST(Format, FormatValueAloneMatchesTheFormatItem) {
    CapturingLogSink log;
    // The calls to FormatValue run while this array is filled, so the sink above has to exist
    // already. 999999.0 / 1000 is 999.999, which rounds to one decimal as 1000.0 and then loses
    // its zero.
    const ValueCase cases[] = {
        {FormatValue(3.14159, "F2"), "3.14"},
        {FormatValue(2.5, "F0"), "3"},
        {FormatValue(0.125, "F2"), "0.13"},
        {FormatValue(1.005f, "F2"), "1.01"},
        {FormatValue(-2.7f, "F0"), "-3"},
        {FormatValue(7, "D4"), "0007"},
        {FormatValue(-7, "D4"), "-0007"},
        {FormatValue(5, "D2"), "05"},
        {FormatValue(255u, "X2"), "FF"},
        {FormatValue(std::int64_t{1234567890123}, "N0"), "1,234,567,890,123"},
        {FormatValue(std::uint64_t{255}, "x"), "ff"},
        {FormatValue(12345.0 / 1000, "0.#"), "12.3"},
        {FormatValue(999999.0 / 1000, "0.#"), "1000"},
        {FormatValue(1234567.0 / 1000000, "0.##"), "1.23"},
        {FormatValue(0.5, ""), "0.5"},
        {FormatValue(42, ""), "42"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

struct BadCase {
    const char* format;
    const char* expected;
};

// Each faulty format still gives a readable text and exactly one error line naming the format.
TEST(Format, BadFormatsLogOneErrorAndKeepGoing) {
    // The only argument is 7, so index 0 alone is valid. A faulty item is copied as it stands and
    // the rest is still filled in: "{5} {6} {0}" gives "{5} {6} 7", with one error for the two bad
    // items. In "{0:F2{0}}" the outer start stays text and the inner item becomes 7. The oversized
    // width in "{0,99999999}" is dropped, which leaves "7".
    const BadCase cases[] = {
        {"{0", "{0"},
        {"{0:D2", "{0:D2"},
        {"value {1}", "value {1}"},
        {"{}", "{}"},
        {"{a}", "{a}"},
        {"{-1}", "{-1}"},
        {"a}b {0}", "a}b 7"},
        {"{0} {", "7 {"},
        {"{ {0}", "{ 7"},
        {"{5} {6} {0}", "{5} {6} 7"},
        {"{0,x}", "{0,x}"},
        {"{0,}", "{0,}"},
        {"{0:F2{0}}", "{0:F27}"},
        {"{0,99999999}", "7"},
        {"{99999999999}", "{99999999999}"},
    };
    for (const auto& c : cases) {
        // One sink for each row, so the count of 1 belongs to this format alone.
        CapturingLogSink log;
        EXPECT_EQ(Format(c.format, 7), c.expected) << "format " << c.format;
        EXPECT_EQ(log.Count(LogLevel::Error), 1) << "format " << c.format;
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.format)) << "format " << c.format;
    }
}

TEST(Format, NumericFormatThatDoesNotSuitTheValueLogsAndFallsBack) {
    struct Case {
        const char* format;
        double value;
        std::string expected;
    };
    // "D" and "X" go with the argument's type, not its value: 255.0 is whole but a double, so it
    // falls back to its default text. For F100 the digit 5 and 98 zeros make the 99 decimals.
    const Case cases[] = {
        {"{0:D2}", 1.5, "1.5"},
        {"{0:X}", 255.0, "255"},
        {"{0:Q2}", 1.5, "1.5"},
        {"{0:F100}", 0.5, "0.5" + std::string(98, '0')},  // precision capped at 99
    };
    for (const auto& c : cases) {
        CapturingLogSink log;
        EXPECT_EQ(Format(c.format, c.value), c.expected) << "format " << c.format;
        EXPECT_EQ(log.Count(LogLevel::Error), 1) << "format " << c.format;
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.format)) << "format " << c.format;
    }

    CapturingLogSink log;
    EXPECT_EQ(FormatValue(2.5, "D4"), "2.5");
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    // There is no surrounding format text here, so the message names the bare format in quotes.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "\"D4\""));
}

TEST(Format, WellFormedTextLogsNothing) {
    CapturingLogSink log;
    EXPECT_EQ(Format("{{literal}} and {0,-3}|", "ab"), "{literal} and ab |");
    // Counts entries of every level, so a mere warning fails the test too.
    EXPECT_EQ(log.Entries().size(), 0u);
}

}  // namespace
}  // namespace engine
