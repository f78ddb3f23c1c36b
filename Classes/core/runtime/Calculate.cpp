/*
 * Evaluates formulas by rewriting their text. Parentheses go first, innermost outwards, each pair
 * replaced by its value as text, until none is left. The rest is cut at "+", "-", "<" and ">", and
 * an operand that holds "*" or "/" is cut again at those, which gives them their higher rank. What
 * remains is a variable, a number or a percentage. What stands inside parentheses goes through
 * `calculate` again, so a function's arguments are full formulas too.
 */
#include "core/runtime/Calculate.h"

#include "core/runtime/Conversions.h"
#include "core/runtime/NameTable.h"
#include "core/runtime/Numbers.h"
#include "core/runtime/Random.h"
#include "core/runtime/Split.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

constexpr std::size_t kNone = std::string::npos;
constexpr std::string_view kAllOperators = "+-*/<>";

float fibonacci(float argument, float) {
    // For 6 the loop runs four times, through 2, 3 and 5 to 8; arguments up to 2 give 1. It stops
    // once the value reaches INT_MAX, however large the argument.
    double previous = 1, current = 1;
    for (int n = truncateToInt(argument); n > 2 && current < INT_MAX; --n)
        previous = std::exchange(current, current + previous);
    return static_cast<float>(truncateToInt(current));
}

float triangular(float argument, float) {
    // A double, so that the product cannot overflow an int: 4 gives 1 + 4 * 5 / 2 = 11, and a
    // negative argument counts as 0 and gives 1.
    const double n = std::max(0, truncateToInt(argument));
    return static_cast<float>(truncateToInt(1 + n * (n + 1) / 2));
}

constexpr Named<float (*)(float, float)> kFunctions[] = {
    {"max", [](float a, float b) { return std::max(a, b); }},
    {"min", [](float a, float b) { return std::min(a, b); }},
    {"rand", [](float a, float b) { return a + Random::unit() * (b - a); }},
    {"sqrt", [](float a, float) { return std::sqrt(a); }},
    {"fibonacci", fibonacci},
    {"int", [](float a, float) { return std::trunc(a); }},
    {"triangular", triangular},
};

float combine(float left, char operation, float right) {
    switch (operation) {
    case '-':
        return left - right;
    case '*':
        return left * right;
    case '/':
        return left / right;
    case '<':
        return left < right ? 1 : 0;
    case '>':
        return left > right ? 1 : 0;
    default:
        return left + right;
    }
}

bool isSign(char c) {
    return c == '+' || c == '-';
}

/// The next of `operators` from the start of an operand on. A sign that no operand precedes belongs to the next one.
std::size_t findOperator(const std::string& text, const std::string& operators, std::size_t from) {
    for (std::size_t i = text.find_first_of(operators, from); i != kNone; i = text.find_first_of(operators, i + 1)) {
        // In "2--3" the first sign follows "2" and is an operator; the second stands at the start
        // of the next operand and is passed over. In "2*-3" the sign follows "*" and is passed
        // over too.
        if (!isSign(text[i]) || (i > from && kAllOperators.find(text[i - 1]) == kNone))
            return i;
    }
    return kNone;
}

float leafValue(const std::string& text, const FormulaVariables& variables) {
    if (!text.empty() && isSign(text.front()))
        return combine(0, text.front(), leafValue(text.substr(1), variables));
    if (const auto variable = variables.find(text); variable != variables.end())
        return variable->second;
    return text.ends_with('%') ? strToFloat(text.substr(0, text.size() - 1)) / 100 : strToFloat(text);
}

float operandValue(const std::string& text, const FormulaVariables& variables) {
    return text.find_first_of("*/") != kNone ? calculate(text, variables, "*/") : leafValue(text, variables);
}

/// Replaces the first innermost pair of parentheses, with its function, by its value. False when there is none.
bool resolveParentheses(std::string& text, const FormulaVariables& variables) {
    const std::size_t close = text.find(')');
    // The last "(" before the first ")" has no other pair inside it.
    const std::size_t open = close == kNone ? kNone : text.rfind('(', close);
    if (open == kNone)
        return false;

    const std::string inner = text.substr(open + 1, close - open - 1);
    // Without a delimiter before the name, `find_last_of` gives npos and adding 1 wraps to 0, the
    // start of the text.
    const std::size_t nameStart = text.substr(0, open).find_last_of("+-*/;(<>") + 1;
    const auto function = valueNamed(kFunctions, text.substr(nameStart, open - nameStart));
    if (!function) {
        // "2-(1-4)" becomes "2--3.00", which the sign rule of `findOperator` reads as 2 - (-3) =
        // 5.
        text.replace(open, close + 1 - open, floatToStr(calculate(inner, variables)));
        return true;
    }
    const auto [firstText, secondText] = splitAtFirst(inner, ";").value_or(std::pair(std::string_view(inner), ""));
    const float first = calculate(std::string(firstText), variables);
    const float second = calculate(std::string(secondText), variables);
    text.replace(nameStart, close + 1 - nameStart, floatToStr((*function)(first, second)));
    return true;
}

} // namespace

float calculate(const std::string& expression, const FormulaVariables& variables) {
    std::string text = expression;
    while (resolveParentheses(text, variables))
        continue;
    return calculate(text, variables, "+-<>");
}

float calculate(const std::string& text, const FormulaVariables& variables, const std::string& operators) {
    float result = 0;
    char operation = '+';
    // Starting from 0 and "+", "10-4-3" folds to 10, 6 and 3. Comparisons have the rank of "+":
    // "2>1+1" is (2>1)+1 = 2.
    for (std::size_t start = 0;;) {
        const std::size_t end = findOperator(text, operators, start);
        result = combine(result, operation, operandValue(text.substr(start, end - start), variables));
        if (end == kNone)
            return result;
        operation = text[end];
        start = end + 1;
    }
}
