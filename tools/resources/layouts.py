"""Layout sources to .csb files, in the form that docs/layouts.md describes."""

from jobs import Job
from nodes import NodeExpander, walk
from sources import SourceError, compact_json
from timelines import gather_animations

_DEFINITIONS = ("values", "styles", "templates", "animations")
_REFERENCES = {"frame": "frame", "pressed": "frame", "disabled": "frame", "checkedFrame": "frame", "lang": "text"}


def _library(sources):
    """A later source's definition replaces an earlier one's."""
    return {kind: {name: definition for source in sources for name, definition in source.get(kind, {}).items()}
            for kind in _DEFINITIONS}


def _references(root):
    for node in walk(root):
        yield from ((kind, node[key]) for key, kind in _REFERENCES.items() if node.get(key))
        if "file" in node:
            yield "particle file" if node.get("type") == "particles" else "layout", node["file"]
    for clip in (root.get("timeline"), *root.get("clips", {}).values()):
        if isinstance(clip, dict):
            for properties in clip.get("tracks", {}).values():
                yield from (("frame", key[1]) for key in properties.get("frame", ()))


def _make_layouts(context, path, library_paths):
    source = context.json(path)
    library = _library([*map(context.json, library_paths), source])
    body = {key: value for key, value in source.items() if key not in (*_DEFINITIONS, "layouts")}
    for name, values in source.get("layouts", {path.stem: {}}).items():
        expander = NodeExpander(library | {"values": library["values"] | values})
        root = expander.node(body, expander.values)
        if "type" in root or "animate" in root:
            raise SourceError('the root takes no "type" and no "animate": put the node in "children"')
        gather_animations(root, library["animations"], expander.values)
        for kind, reference in _references(root):
            context.need(kind, reference)
        context.write(f"csb/{name}.csb", compact_json(root))
        context.provide("layout", f"{name}.csb")


def jobs(root):
    top = root / "assets/layouts"
    paths = sorted(top.rglob("*.json"))
    libraries = sorted((path for path in paths if path.name.startswith("_")), key=lambda path: len(path.parts))
    for path in paths:
        if not path.name.startswith("_"):
            visible = [library for library in libraries if library.parent in path.parents]
            yield Job(str(path.relative_to(root)), _make_layouts, path, visible)
