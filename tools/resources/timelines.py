"""Gathers the "animate" properties of a layout's nodes into its clips."""

import math

from expressions import repetitions, substitute, with_values
from sources import SourceError, check_keys, within


def _animated(node, path):
    """Each node that is animated, with the (parent, child) steps that lead to it."""
    for child in node.get("children", ()):
        steps = [*path, (node, child)]
        if "animate" in child:
            yield child, steps
        yield from _animated(child, steps)


def _path(steps):
    for parent, child in steps:
        siblings = parent["children"]
        child.setdefault("name", f"node_{next(index for index, other in enumerate(siblings) if other is child)}")
        if sum(other.get("name") == child["name"] for other in siblings) > 1:
            raise SourceError(f'two siblings are named "{child["name"]}", so an animation cannot tell them apart')
    return "/".join(child["name"] for _, child in steps)


def _resolve(request, animations, values):
    """A request's clip name (None for the main timeline), its tracks, whether they repeat, and its events."""
    check_keys(request, ("use", "with", "clip", "delay", "tracks", "loop", "each", "events"))
    if "use" in request:
        if request["use"] not in animations:
            raise SourceError(f'"{request["use"]}" is none of the animations ({", ".join(sorted(animations))})')
        animation = dict(animations[request["use"]])
        defaults = animation.pop("params", {})
        check_keys(request.get("with", {}), defaults)
        request = substitute(animation, with_values(defaults | request.get("with", {}), values)) | request
    delay = request.get("delay", 0)
    tracks = {name: [[round(key[0] + delay), *key[1:]] for key in keys] for name, keys in request["tracks"].items()}
    events = [[round(frame + delay), text] for frame, text in request.get("events", ())]
    return request.get("clip"), tracks, request.get("loop", False), events


def _resolve_all(requests, animations, values):
    for request in requests if isinstance(requests, list) else [requests]:
        request = {"use": request} if isinstance(request, str) else request
        yield from (_resolve(request, animations, turn) for turn in repetitions(request.get("each"), values))


def _clip(root, name):
    return root.setdefault("clips", {}).setdefault(name, {}) if name else root.setdefault("timeline", {})


def _repeat(name, keys, length):
    """The keys, over and over up to `length`. A rotation goes on from where it got to."""
    period = keys[-1][0]
    result = list(keys)
    for lap in range(1, length // period):
        turned = lap * (keys[-1][1] - keys[0][1]) if name == "rotation" else None
        for frame, value, *ease in keys:
            value = value if turned is None else value + turned
            if frame > 0:
                result.append([lap * period + frame, value, *ease])
            elif value != result[-1][1] and keys[1][0] > 1:
                result.append([lap * period + 1, value, "hold"])
    return result


def _fill(clip, entries):
    """Adds (path, property, keys, loops) entries. The clip grows until all of its loops end together."""
    tracks = clip.setdefault("tracks", {})
    for path, name, keys, _ in entries:
        if name in tracks.setdefault(path, {}):
            raise SourceError(f'"{name}" of "{path}" is animated twice')
        tracks[path][name] = keys
    loops = [entry for entry in entries if entry[3] and entry[2][-1][0] > 0]
    if not loops:
        return
    common = math.lcm(*(keys[-1][0] for _, _, keys, _ in loops))
    last = max(keys[-1][0] for properties in tracks.values() for keys in properties.values())
    length = clip.get("length", common * math.ceil(last / common))
    for path, name, keys, _ in loops:
        tracks[path][name] = _repeat(name, keys, length)


def gather_animations(root, animations, values):
    clips = {}
    main = root.get("timeline") if isinstance(root.get("timeline"), str) else None
    for node, steps in list(_animated(root, [])):
        path, requests = _path(steps), node.pop("animate")
        with within(path):
            for clip, tracks, loops, events in _resolve_all(requests, animations, values):
                if events:
                    target = _clip(root, clip or main)
                    target["events"] = sorted(target.get("events", []) + events, key=lambda event: event[0])
                clips.setdefault(clip or main, []).extend((path, name, keys, loops) for name, keys in tracks.items())
    for name, entries in clips.items():
        _fill(_clip(root, name), entries)
