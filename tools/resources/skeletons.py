"""Skeleton sources to a description and an atlas for each skeleton, in the form that docs/skeletons.md describes."""

from art import Family, art_files
from expressions import repetitions, substitute, with_values
from jobs import Job
from nodes import NodeExpander, walk
from sources import SourceError, check_keys, compact_json, within


def _animation(entry, moves, scope):
    """Lays the entry's moves over each other; of two tracks for one property, the later one holds."""
    tracks = {}
    for name in entry.get("moves", ()):
        if name not in moves:
            raise SourceError(f'"{name}" is none of the moves ({", ".join(sorted(moves))})')
        for node, properties in substitute(moves[name], scope).items():
            tracks.setdefault(node, {}).update(properties)
    return {"tracks": tracks, **{key: substitute(entry[key], scope) for key in ("length", "events") if key in entry}}


def _animations(entries, moves, values):
    animations = {}
    for pattern, entry in entries.items():
        with within(f'animation "{pattern}"'):
            check_keys(entry, ("each", "with", "moves", "length", "events"))
            for turn in repetitions(entry.get("each"), values):
                scope = with_values(entry.get("with", {}), turn)
                animations[substitute(pattern, scope)] = _animation(entry, moves, scope)
    return animations


def _make_skeletons(context, path, part_paths):
    source = context.json(path)
    check_keys(source, ("values", "templates", "bones", "moves", "skeletons"))
    for name, skeleton in source["skeletons"].items():
        with within(f'skeleton "{name}"'):
            check_keys(skeleton, ("zoom", "animations"))
            zoom = skeleton.get("zoom", 1)
            atlas = Family(context)
            atlas.add_files(part_paths)
            atlas.scale *= zoom
            parts = atlas.write_sheet(f"other/boy/{name}", "atlas", "{}")

            expander = NodeExpander({"values": source.get("values", {}), "templates": source.get("templates", {}),
                                     "styles": {}, "animations": {}})
            rig = expander.node({"scale": zoom, "children": source["bones"]}, expander.values)
            for slot in walk(rig):
                if "frame" in slot and slot["frame"] not in parts:
                    raise SourceError(f'there is no part "{slot["frame"]}"')
            rig["clips"] = _animations(skeleton["animations"], source.get("moves", {}), expander.values)
            context.write(f"other/boy/{name}.json", compact_json(rig))


def jobs(root):
    for path in sorted(root.glob("assets/skeletons/*.json")):
        yield Job(str(path.relative_to(root)), _make_skeletons, path, art_files(path.with_suffix("")))
