// game/foundation/CalcString.h
#pragma once
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace game {

/// Evaluates a short arithmetic text to a double: numbers, + - * / % ^, parentheses, and
/// sin, cos, tan of degrees. Four passes: clean-up, rewriting of minus signs, conversion to
/// postfix with an operator stack, evaluation on a value stack.
///
/// A minus right after "*", "/", "%" or "-" negates the operand that follows it (2*-3 is -6,
/// 2--3 is 5), as a reader of the formula expects, and binds as a leading minus does: below
/// "^" (-3^2 is -9, 2*-3^2 is -18). A text with a character outside the token set ("1e5") or
/// with values that no operator joins ("2(3)") is an error that names the expression.
class CalcString {
public:
    /// Raised for a text that cannot be evaluated; no partial result is given.
    class Error : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    /// A postfix item: a number, or an operator or function as text.
    using Item = std::variant<double, std::string>;

    /// The whole evaluation. Throws Error on a malformed text.
    static double Calculation(std::string_view text);

    /// Removes every space character (other white space stays).
    static void RemoveSpaces(std::string& text);
    /// Shortens sin/cos/tan to s/c/t and rewrites each "-" by what stands before it.
    static void StrPreprocessing(std::string& text);
    static std::vector<Item> ToPostfix(std::string_view text);
    static double CalculationPostfix(const std::vector<Item>& items);
    static double Operation(double left, double right, std::string_view op);
    /// Digits, "." and "_" (the mark of a negative number).
    static bool IsNum(char c);
    static double ParseNum(std::string_view number);
    static int Grade(std::string_view token);
    /// True when the grade of b is at least that of a.
    static bool Priority(std::string_view a, std::string_view b);
    static bool IsSymbol(std::string_view item);

    /// The rewritten form of a minus that negates only the operand after it.
    static constexpr char kNegate = '~';
};

}  // namespace game
