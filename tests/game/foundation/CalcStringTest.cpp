// tests/game/foundation/CalcStringTest.cpp
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/foundation/CalcString.h"

namespace game {
namespace {

// The remainder, power and minus rows pin down precedence and sign rules that a change to the
// parser could alter unnoticed.
TEST(CalcStringTest, Expressions) {
    struct Case {
        const char* text;
        double expected;
    };
    // "2---3" shows how minuses are read: the first subtracts and the other two negate, so it is 2
    // - (-(-3)) = -1.
    const Case cases[] = {
        {"1+2*3", 7},   {"(1+2)*3", 9},   {"2^3^2", 64},  // equal grades associate to the left
        {"-3*2", -6},   {"(-3)", -3},     {"2^-2", 0.25},     {"(1+2)-3", 0},
        {"10%4", 2},    {"-7%2", -1},     {"7%-2", 1},  // remainder keeps the sign of the left operand
        {"sin30", 0.5}, {"SIN(30)", 0.5}, {"cos(60)+1", 1.5}, {"sin(-30)", -0.5},
        {" 1 + 1 ", 2}, {"1\t+\n1", 2},  // other white space only separates
        {"2*-3", -6},                 // a minus after an operator negates the next operand
        {"-3^2", -9},   {"2*-3^2", -18}, {"2*-3*4", -24},  {"2*-3+1", -5},  // it binds as the leading minus
        {"2--3", 5},    {"2/-4", -0.5},   {"2---3", -1},      {"2*-(1+2)", -6},
        {"--3", 3},     {"5*60", 300},    {"1.5*2", 3},       {"2*-sin30", -1},
    };
    for (const Case& c : cases) EXPECT_NEAR(CalcString::Calculation(c.text), c.expected, 1e-12) << c.text;
    // Infinity stays out of the table because EXPECT_NEAR would take inf - inf, which is NaN, and
    // fail even on the right answer.
    EXPECT_EQ(CalcString::Calculation("1/0"), std::numeric_limits<double>::infinity());
}

TEST(CalcStringTest, MalformedTextsRaiseAnErrorNamingTheExpression) {
    // These texts also mark the limits of the grammar: "1e5" has no exponent form, "2(3)" is no
    // implied product, and "1\t2" does not join into 12.
    for (const char* text : {"3+", "", "*", "(1+2", "1.2.3", "2^-", "+", "1e5", "2(3)", "2*3a", "12~3", "1\t2"}) {
        try {
            CalcString::Calculation(text);
            // This failure is not fatal, so the remaining texts still run.
            ADD_FAILURE() << "no error for \"" << text << "\"";
        } catch (const CalcString::Error& e) {
            // The expression must appear in quotes; for the empty text that means a bare pair of
            // quotes.
            EXPECT_NE(std::string(e.what()).find("\"" + std::string(text) + "\""), std::string::npos) << e.what();
        }
    }
}

TEST(CalcStringTest, GradesAndSymbols) {
    EXPECT_EQ(CalcString::Grade("("), 0);
    EXPECT_EQ(CalcString::Grade("-"), 1);
    EXPECT_EQ(CalcString::Grade("%"), 2);
    EXPECT_EQ(CalcString::Grade("^"), 3);
    EXPECT_EQ(CalcString::Grade("t"), 4);
    EXPECT_EQ(CalcString::Grade(")"), 5);
    EXPECT_EQ(CalcString::Grade("x"), -1);
    // The argument order matters: + followed by * gives true, while ^ followed by * gives false.
    EXPECT_TRUE(CalcString::Priority("+", "*"));
    EXPECT_FALSE(CalcString::Priority("^", "*"));
    EXPECT_TRUE(CalcString::IsSymbol("c"));
    EXPECT_FALSE(CalcString::IsSymbol("("));
    // An underscore in front of the digits reads as a minus sign.
    EXPECT_EQ(CalcString::ParseNum("_2"), -2);
}

}  // namespace
}  // namespace game
