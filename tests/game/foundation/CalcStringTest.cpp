// tests/game/foundation/CalcStringTest.cpp
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/foundation/CalcString.h"

namespace game {
namespace {

TEST(CalcStringTest, Expressions) {
    struct Case {
        const char* text;
        double expected;
    };
    const Case cases[] = {
        {"1+2*3", 7},   {"(1+2)*3", 9},   {"2^3^2", 64},  // equal grades associate to the left
        {"-3*2", -6},   {"(-3)", -3},     {"2^-2", 0.25},     {"(1+2)-3", 0},
        {"10%4", 2},    {"-7%2", -1},     {"7%-2", 1},  // remainder keeps the sign of the left operand
        {"sin30", 0.5}, {"SIN(30)", 0.5}, {"cos(60)+1", 1.5}, {"sin(-30)", -0.5},
        {" 1 + 1 ", 2}, {"2(3)", 2},  // two values with no operator: the first
        {"2*-3", -6},                 // a minus after an operator negates the next operand
        {"2--3", 5},    {"2/-4", -0.5},   {"2---3", -1},      {"2*-(1+2)", -6},
        {"--3", 3},     {"5*60", 300},    {"1.5*2", 3},       {"2*3a", 6},  // stray characters are skipped
        {"12~3", 12},  // a typed "~" is a stray character too
    };
    for (const Case& c : cases) EXPECT_NEAR(CalcString::Calculation(c.text), c.expected, 1e-12) << c.text;
    EXPECT_EQ(CalcString::Calculation("1/0"), std::numeric_limits<double>::infinity());
}

TEST(CalcStringTest, MalformedTextsRaiseAnError) {
    for (const char* text : {"3+", "", "*", "(1+2", "1.2.3", "2^-", "+"})
        EXPECT_THROW(CalcString::Calculation(text), CalcString::Error) << text;
}

TEST(CalcStringTest, GradesAndSymbols) {
    EXPECT_EQ(CalcString::Grade("("), 0);
    EXPECT_EQ(CalcString::Grade("-"), 1);
    EXPECT_EQ(CalcString::Grade("%"), 2);
    EXPECT_EQ(CalcString::Grade("^"), 3);
    EXPECT_EQ(CalcString::Grade("t"), 4);
    EXPECT_EQ(CalcString::Grade(")"), 5);
    EXPECT_EQ(CalcString::Grade("x"), -1);
    EXPECT_TRUE(CalcString::Priority("+", "*"));
    EXPECT_FALSE(CalcString::Priority("^", "*"));
    EXPECT_TRUE(CalcString::IsSymbol("c"));
    EXPECT_FALSE(CalcString::IsSymbol("("));
    EXPECT_EQ(CalcString::ParseNum("_2"), -2);
}

}  // namespace
}  // namespace game
