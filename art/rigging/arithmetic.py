"""The sums that a rig script may write wherever it needs a number."""

import ast
import operator

_OPERATORS = {ast.Add: operator.add, ast.Sub: operator.sub, ast.Mult: operator.mul, ast.Div: operator.truediv}
_FUNCTIONS = {"min": min, "max": max, "abs": abs}


def evaluate(text, values):
    def value_of(node):
        match node:
            case ast.Constant(value=int() | float()):
                return node.value
            case ast.Name(id=name) if name in values:
                return values[name]
            case ast.UnaryOp(op=ast.USub()):
                return -value_of(node.operand)
            case ast.BinOp() if type(node.op) in _OPERATORS:
                return _OPERATORS[type(node.op)](value_of(node.left), value_of(node.right))
            case ast.Call(func=ast.Name(id=name)) if name in _FUNCTIONS:
                return _FUNCTIONS[name](*map(value_of, node.args))
        raise ValueError(f"cannot work out '{ast.unparse(node)}' in '{text}'")

    try:
        return value_of(ast.parse(text, mode="eval").body)
    except SyntaxError as error:
        raise ValueError(f"'{text}' is not a number") from error
