#pragma once

#include <map>
#include <string>

using FormulaVariables = std::map<std::string, float>;

/// Evaluates a formula such as "max(2;x)*50%+1". "*" and "/" bind tighter than "+", "-", "<" and ">". What stands in
/// parentheses is rounded to two decimals. Functions: max, min, rand, sqrt, fibonacci, int, triangular.
float calculate(const std::string& expression, const FormulaVariables& variables);

/// Folds the pieces of a text without parentheses, cut at any of `operators`, from left to right.
float calculate(const std::string& text, const FormulaVariables& variables, const std::string& operators);
