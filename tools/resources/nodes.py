"""Expands a layout's nodes: repetition, conditions, templates and styles."""

from expressions import repetitions, substitute, with_values
from sources import SourceError, check_keys, within

_INSTRUCTIONS = ("each", "if", "use", "with", "style", "set", "children")


def walk(node):
    yield node
    for child in node.get("children", ()):
        yield from walk(child)


def _describe(source):
    return source.get("name", source.get("use", "node")) if isinstance(source, dict) else "node"


def _parent_of(root, name):
    """The parent of the node `name`, and that node."""
    for parent in walk(root):
        for child in parent.get("children", ()):
            if child.get("name") == name:
                return parent, child
    names = ", ".join(node["name"] for node in list(walk(root))[1:] if "name" in node)
    raise SourceError(f'"set" names no inner node "{name}" (there are: {names})')


class NodeExpander:
    """`library` has "values", "styles" and "templates", each a map by name."""

    def __init__(self, library):
        self._library = library
        self.values = with_values(library["values"], {})

    def expand(self, sources, scope):
        nodes = []
        for source in sources:
            with within(_describe(source)):
                for turn in repetitions(source.get("each"), scope):
                    if substitute(source.get("if", True), turn):
                        nodes.append(self.node(source, turn))
        return nodes

    def node(self, source, scope):
        node = {}
        if "use" in source:
            node = self._instantiate(substitute(source["use"], scope), substitute(source.get("with", {}), scope))
        self._apply(node, source, scope)
        return node

    def _look_up(self, kind, name):
        if name not in self._library[kind]:
            raise SourceError(f'"{name}" is none of the {kind} ({", ".join(sorted(self._library[kind]))})')
        return self._library[kind][name]

    def _instantiate(self, name, arguments):
        template = dict(self._look_up("templates", name))
        with within(f'template "{name}"'):
            defaults = template.pop("params", {})
            check_keys(arguments, defaults)
            unset = {key: value for key, value in defaults.items() if key not in arguments}
            return self.node(template, with_values(unset, {**self.values, **arguments}))

    def _style(self, names):
        properties = {}
        for name in names.split():
            style = substitute(self._look_up("styles", name), self.values)
            properties |= self._style(style.pop("style", "")) | style
        return properties

    def _apply(self, node, source, scope):
        """Lays `source` over `node`: its styles, its own properties, changes to inner nodes, more children."""
        node |= self._style(substitute(source.get("style", ""), scope))
        node |= substitute({key: value for key, value in source.items() if key not in _INSTRUCTIONS}, scope)
        for key in [key for key, value in node.items() if value is None]:
            del node[key]
        # An expression such as "${n}" gives a number, which these take as its digits.
        node |= {key: str(node[key]) for key in ("text", "name") if isinstance(node.get(key), (int, float))}
        # All are found before any is changed, so that renaming one does not hide another.
        targets = [(*_parent_of(node, name), change) for name, change in source.get("set", {}).items()]
        for parent, child, change in targets:
            if change is None or not substitute(change.get("if", True), scope):
                parent["children"] = [other for other in parent["children"] if other is not child]
            else:
                self._apply(child, change, scope)
        if "children" in source:
            node["children"] = node.get("children", []) + self.expand(source["children"], scope)
