/*
 * Runs each TryParse function over its shared table, then covers what the tables leave out: views
 * that end inside a longer text, the special floating-point values and the forms with a fallback.
 * Every table goes through ExpectCases, which compares both the returned flag and the output
 * value.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/format/Parse.h"
#include "tests/engine/format/FormatCases.h"

namespace engine {
namespace {

// T comes from the table and must match the lambda's output parameter. Values are compared
// exactly, also for floating point.
template <class T, class Parser>
void ExpectCases(const std::vector<test::ParseCase<T>>& cases, Parser parse) {
    for (const auto& c : cases) {
        T value = T{1};  // Not the failure value, so a failed parse must really write it.
        EXPECT_EQ(parse(c.text, value), c.ok) << "text \"" << c.text << "\"";
        EXPECT_EQ(value, c.value) << "text \"" << c.text << "\"";
    }
}

TEST(Parse, IntTable) {
    ExpectCases(test::IntParseCases(), [](auto t, int& v) { return TryParseInt(t, v); });
}

TEST(Parse, Int64Table) {
    ExpectCases(test::Int64ParseCases(), [](auto t, std::int64_t& v) { return TryParseInt64(t, v); });
}

TEST(Parse, DoubleTable) {
    ExpectCases(test::DoubleParseCases(), [](auto t, double& v) { return TryParseDouble(t, v); });
}

TEST(Parse, FloatTable) {
    ExpectCases(test::FloatParseCases(), [](auto t, float& v) { return TryParseFloat(t, v); });
}

TEST(Parse, BoolTable) {
    ExpectCases(test::BoolParseCases(), [](auto t, bool& v) { return TryParseBool(t, v); });
}

TEST(Parse, ViewsNeedNoTerminator) {
    // The view covers "12" while "345" still follows in memory; a parser that looks for a
    // terminating zero would read 12345.
    const std::string_view digits = std::string_view("12345").substr(0, 2);
    int value = 0;
    EXPECT_TRUE(TryParseInt(digits, value));
    EXPECT_EQ(value, 12);
    double real = 0;
    // Cut to "2.5"; reading on into "e1" would give 25.
    EXPECT_TRUE(TryParseDouble(std::string_view("2.5e1").substr(0, 3), real));
    EXPECT_EQ(real, 2.5);
}

TEST(Parse, ManagedSpecialValuesOfFloatingPoint) {
    double value = 0;
    EXPECT_TRUE(TryParseDouble("Infinity", value));
    EXPECT_TRUE(std::isinf(value) && value > 0);
    EXPECT_TRUE(TryParseDouble("-Infinity", value));
    EXPECT_TRUE(std::isinf(value) && value < 0);
    EXPECT_TRUE(TryParseDouble("NaN", value));
    // NaN is unequal to itself, so the equality check used for the tables could not test it.
    EXPECT_TRUE(std::isnan(value));
}

TEST(Parse, OrFormsFallBackOnlyOnFailure) {
    EXPECT_EQ(ParseIntOr("7", 5), 7);
    EXPECT_EQ(ParseIntOr("seven", 5), 5);
    // A parsed 0 must not be mistaken for a failure, which also leaves 0 in the output.
    EXPECT_EQ(ParseIntOr("0", 5), 0);
    EXPECT_EQ(ParseInt64Or("1767225600", -1), 1767225600);
    EXPECT_EQ(ParseInt64Or("", -1), -1);
    EXPECT_EQ(ParseFloatOr("0.5", 2.f), 0.5f);
    EXPECT_EQ(ParseFloatOr("half", 2.f), 2.f);
    EXPECT_EQ(ParseDoubleOr(" 1e-3 ", 9.0), 0.001);
    EXPECT_EQ(ParseDoubleOr("1e-3x", 9.0), 9.0);
    EXPECT_TRUE(ParseBoolOr("TRUE", false));
    EXPECT_TRUE(ParseBoolOr("maybe", true));
    EXPECT_FALSE(ParseBoolOr("False", true));
}

}  // namespace
}  // namespace engine
