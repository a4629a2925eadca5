"""The `${...}` expressions and the repetition that art and layout sources share."""

import ast
import functools
import math
import re

from sources import SourceError

_PLACEHOLDER = re.compile(r"\$\{([^{}]*?)(?::(0\d))?\}")
_SYNTAX = (ast.Expression, ast.Constant, ast.Name, ast.Load, ast.List, ast.Tuple, ast.Subscript, ast.Slice, ast.Call,
           ast.BinOp, ast.operator, ast.UnaryOp, ast.unaryop, ast.BoolOp, ast.boolop, ast.Compare, ast.cmpop, ast.IfExp)


def _mix(first, second, share):
    channels = (int(first[at:at + 2], 16) * (1 - share) + int(second[at:at + 2], 16) * share for at in (1, 3, 5))
    return "#" + "".join(f"{round(channel):02X}" for channel in channels)


def _noise(*seeds):
    """A number from 0 to 1 that looks random and depends on its arguments alone."""
    return math.sin(sum(seed * weight for seed, weight in zip(seeds, (12.9898, 78.233, 37.719))) + 1) * 43758.5453 % 1


_BUILT_IN = {
    "__builtins__": {}, "true": True, "false": False, "null": None,
    "min": min, "max": max, "abs": abs, "round": round, "len": len, "int": int, "str": str,
    "upper": str.upper, "lower": str.lower, "range": lambda *bounds: list(range(*bounds)),
    "sin": lambda degrees: math.sin(math.radians(degrees)), "cos": lambda degrees: math.cos(math.radians(degrees)),
    "mix": _mix, "lighten": lambda colour, share: _mix(colour, "#FFFFFF", share),
    "darken": lambda colour, share: _mix(colour, "#000000", share), "noise": _noise,
}


class _DotsAsKeys(ast.NodeTransformer):
    def visit_Attribute(self, node):
        return ast.Subscript(self.visit(node.value), ast.Constant(node.attr), ast.Load())


@functools.cache
def _compile(source):
    tree = ast.fix_missing_locations(_DotsAsKeys().visit(ast.parse(source.strip(), mode="eval")))
    if not all(isinstance(node, _SYNTAX) for node in ast.walk(tree)):
        raise SyntaxError("only arithmetic, comparisons and the listed functions are allowed")
    return compile(tree, "expression", "eval")


def evaluate(source, scope):
    try:
        value = eval(_compile(source), _BUILT_IN, scope)
    except (SyntaxError, NameError, LookupError, TypeError, ValueError, ArithmeticError) as error:
        raise SourceError(f"${{{source}}}: {error}") from None
    if isinstance(value, float):
        return int(value) if value.is_integer() else round(value, 4)
    return value


def substitute(value, scope):
    """Fills in every `${...}`. A string that is nothing but one expression takes that expression's type."""
    if isinstance(value, list):
        return [substitute(item, scope) for item in value]
    if isinstance(value, dict):
        return {str(substitute(key, scope)): substitute(item, scope) for key, item in value.items()}
    if not isinstance(value, str) or "${" not in value:
        return value
    whole = _PLACEHOLDER.fullmatch(value)
    if whole and not whole[2]:
        return evaluate(whole[1], scope)
    return _PLACEHOLDER.sub(lambda match: format(evaluate(match[1], scope), match[2] or ""), value)


def with_values(values, scope):
    """`scope` plus `values`, each of which may use the ones before it."""
    scope = dict(scope)
    for name, value in values.items():
        scope[name] = substitute(value, scope)
    return scope


def _items(each):
    if isinstance(each, int):
        return list(range(1, each + 1))
    return list(each)


def repetitions(each, scope):
    """One scope for each turn of an "each": a count, a list, or {name: count or list} for every combination."""
    if each is None:
        return [scope]
    if isinstance(each, dict):
        scopes = [scope]
        for name, items in each.items():
            scopes = [{**outer, name: item} for outer in scopes for item in _items(substitute(items, outer))]
    else:
        scopes = [{**scope, "item": item, **(item if isinstance(item, dict) else {})}
                  for item in _items(substitute(each, scope))]
    return [{**turn, "i": index, "n": index + 1} for index, turn in enumerate(scopes)]
