// game/foundation/CalcString.cpp
#include "game/foundation/CalcString.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/format/Parse.h"

namespace game {
namespace {

// Used with the division by 180 in CalculationPostfix, as the functions take degrees while the
// standard library takes radians.
constexpr double kPi = 3.141592653589793;

// These are the one-letter forms that StrPreprocessing leaves behind, so a text that already says
// "s30" is read like "sin30".
bool IsFunction(char c) {
    return c == 's' || c == 'c' || c == 't';
}
bool IsBinary(char c) {
    return c == '+' || c == '-' || c == '*' || c == '/' || c == '%' || c == '^';
}

}  // namespace

// Lower-casing comes first so that "SIN" is found by the rewriting, and the rewriting must precede
// ToPostfix, which knows only one-letter functions and the rewritten signs. "2*-3" becomes "2*~3",
// then the postfix items 2 3 ~ *, and evaluates to -6.
double CalcString::Calculation(std::string_view input) {
    std::string text(input);
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    RemoveSpaces(text);
    try {
        StrPreprocessing(text);
        return CalculationPostfix(ToPostfix(text));
    } catch (const Error& e) {
        // The passes work on a changed copy, so the message quotes the untouched input that the
        // writer will recognize.
        throw Error(std::string(e.what()) + " in \"" + std::string(input) + "\"");
    }
}

void CalcString::RemoveSpaces(std::string& text) {
    std::erase(text, ' ');
}

// Works on the text with its spaces already removed: the sign of a "-" is decided by the character
// directly before it, and a space there would be taken for the start of an operand.
void CalcString::StrPreprocessing(std::string& text) {
    for (;;) {
        bool changed = false;
        for (std::string_view name : {"sin", "cos", "tan"}) {
            size_t at = text.find(name);
            if (at == std::string::npos) continue;
            // Keeps the first letter, so "sin30" becomes "s30". One pass shortens at most one
            // occurrence of each name, hence the outer loop, which ends because each erase makes
            // the text shorter.
            text.erase(at + 1, 2);
            changed = true;
        }
        if (!changed) break;
    }
    // A character outside the token set would be skipped and the rest read as something the
    // writer did not mean ("1e5" as 1 and 5): refuse it. White space only separates.
    for (char c : text)
        if (!IsNum(c) && !IsBinary(c) && !IsFunction(c) && c != '(' && c != ')' &&
            !std::isspace(static_cast<unsigned char>(c)))
            throw Error("CalcString: \"" + std::string(1, c) + "\" is not part of an expression");
    std::string out;
    // A "-" may grow into "0-", so twice the length is the most that can be needed.
    out.reserve(text.size() * 2);
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c != '-') {
            out += c;
            continue;
        }
        // Looks at the source text, not at the output, so the second minus of "2--3" still sees a
        // "-" and gives "2-~3", which is 5.
        char before = i == 0 ? '\0' : text[i - 1];
        if (i > 0 && (IsNum(before) || before == ')'))
            out += '-';  // subtraction
        else if (before == '^')
            out += '_';  // the following number is negative
        else if (before == '*' || before == '/' || before == '%' || before == '-')
            out += kNegate;  // negates the operand that follows
        else
            out += "0-";  // start, "(", "+", a function or a stray character
    }
    text = std::move(out);
}

// Operands go straight to the output while operators wait on the stack until one that binds no
// tighter, a ")" or the end releases them. "1+2*3" gives 1 2 3 * +.
std::vector<CalcString::Item> CalcString::ToPostfix(std::string_view text) {
    std::vector<Item> output;
    std::vector<std::string> stack;
    size_t numberStart = 0;
    auto endNumber = [&](size_t end) {
        // Between two neighbouring operators or brackets the range is empty and no number is
        // emitted.
        if (end > numberStart) output.emplace_back(ParseNum(text.substr(numberStart, end - numberStart)));
    };
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (IsNum(c)) {
            // A number is normally closed by the character after it; one that runs to the end of
            // the text has none and is closed here.
            if (i + 1 == text.size()) endNumber(i + 1);
            continue;
        }
        endNumber(i);
        numberStart = i + 1;
        if (c == '(') {
            stack.emplace_back("(");
        } else if (c == ')') {
            // Releases what was stacked since the matching "(", which is then dropped without
            // reaching the output.
            while (!stack.empty() && stack.back() != "(") {
                output.emplace_back(std::move(stack.back()));
                stack.pop_back();
            }
            if (!stack.empty()) stack.pop_back();
        } else if (c == kNegate) {
            // A prefix sign has no left operand, so it completes nothing stacked before it.
            stack.emplace_back(1, c);
        } else if (IsBinary(c) || IsFunction(c)) {
            std::string token(1, c);
            int grade = Grade(token);
            // Equal grades are released too, which makes operators group from the left: 8-3-2 is 3
            // and 2^3^2 is 64. A function outranks "^", so sin30^2 squares the sine. An open "("
            // has grade 0 and stops the loop.
            while (!stack.empty() && Grade(stack.back()) >= grade) {
                output.emplace_back(std::move(stack.back()));
                stack.pop_back();
            }
            stack.push_back(std::move(token));
        }
        // Any other character is skipped (it has ended the number above).
    }
    // An unclosed "(" is also moved out here; CalculationPostfix treats it as an operator and ends
    // in an Error.
    while (!stack.empty()) {
        output.emplace_back(std::move(stack.back()));
        stack.pop_back();
    }
    return output;
}

// Each operator replaces its operands with its result, so a well-formed list leaves exactly one
// value.
double CalcString::CalculationPostfix(const std::vector<Item>& items) {
    std::vector<double> values;
    auto pop = [&values]() {
        if (values.empty()) throw Error("CalcString: an operator lacks a value");
        double v = values.back();
        values.pop_back();
        return v;
    };
    for (const Item& item : items) {
        if (const double* number = std::get_if<double>(&item)) {
            values.push_back(*number);
            continue;
        }
        const std::string& op = std::get<std::string>(item);
        if (op == "s" || op == "c" || op == "t") {
            double radians = pop() * kPi / 180.0;
            values.push_back(op == "s"   ? std::sin(radians)
                             : op == "c" ? std::cos(radians)
                                         : std::tan(radians));
        } else if (op.size() == 1 && op[0] == kNegate) {
            values.push_back(-pop());
        } else {
            // The right operand was pushed last and so comes off first; swapping the two lines
            // would turn 7-2 into -5.
            double right = pop();
            double left = pop();
            values.push_back(Operation(left, right, op));
        }
    }
    if (values.empty()) throw Error("CalcString: the expression is empty");
    // "2(3)": values without an operator between them would give the first one, silently.
    if (values.size() > 1) throw Error("CalcString: values without an operator between them");
    return values.front();
}

double CalcString::Operation(double left, double right, std::string_view op) {
    if (op == "+") return left + right;
    if (op == "-") return left - right;
    if (op == "*") return left * right;
    if (op == "/") return left / right;
    // Works on fractions as well, and the result takes the sign of the left value: -7 and 3 give
    // -1.
    if (op == "%") return std::fmod(left, right);
    if (op == "^") return std::pow(left, right);
    throw Error("CalcString: unknown operator \"" + std::string(op) + "\"");
}

bool CalcString::IsNum(char c) {
    return (c >= '0' && c <= '9') || c == '.' || c == '_';
}

// A leading "_" becomes the sign, so "_3.5" is -3.5. "_" alone, "3_4" and "1.2.3" pass IsNum
// character by character but are refused here.
double CalcString::ParseNum(std::string_view number) {
    bool negative = !number.empty() && number.front() == '_';
    std::string_view digits = negative ? number.substr(1) : number;
    // Only digits and one "."; TryParseDouble alone would also take signs and exponents.
    bool valid =
        !digits.empty() && std::count(digits.begin(), digits.end(), '.') <= 1 &&
        std::all_of(digits.begin(), digits.end(), [](char c) { return (c >= '0' && c <= '9') || c == '.'; });
    double v = 0;
    if (!valid || !engine::TryParseDouble(digits, v))
        throw Error("CalcString: \"" + std::string(number) + "\" is not a number");
    return negative ? -v : v;
}

// A higher grade binds tighter. ToPostfix relies on "(" being lower than every operator, so that
// nothing is released past an open bracket.
int CalcString::Grade(std::string_view token) {
    if (token == "(") return 0;
    if (token == "+" || token == "-") return 1;
    if (token == "*" || token == "/" || token == "%") return 2;
    if (token == "^") return 3;
    if (token == "s" || token == "c" || token == "t") return 4;
    // Below "^", as the leading minus (read as "0-") binds: -3^2 and 2*-3^2 negate the power.
    if (token.size() == 1 && token[0] == kNegate) return 2;
    if (token == ")") return 5;
    return -1;
}

bool CalcString::Priority(std::string_view a, std::string_view b) {
    return Grade(b) >= Grade(a);
}

bool CalcString::IsSymbol(std::string_view item) {
    return item == "%" || item == "-" || item == "/" || item == "+" || item == "*" || item == "^" ||
           item == "c" || item == "t" || item == "s";
}

}  // namespace game
