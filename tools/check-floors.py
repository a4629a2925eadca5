#!/usr/bin/python3
"""Fails when an include in src/ points up a floor, into another feature, or at a library outside its wrapper, or when
the money ledger, the account backend's clients and the login reach one another against their one direction."""
import re
import sys
from pathlib import Path

SOURCES = Path(__file__).resolve().parent.parent / "src"

FLOORS = ["base", "engine", "host", "data", "ui", "player", "flow", "screens", "app"]
ALLOWED = {floor: set(FLOORS[: index + 1]) for index, floor in enumerate(FLOORS)}
ALLOWED["sandbox"] = {"base", "engine", "sandbox"}
ALLOWED["app"].add("sandbox")

SHARED_FEATURES = {"common", "play", "Features.h"}

# On the player floor, by the start of their paths: the ledger may use the clients, and nothing else of the three may
# use another. The login is handed the ledger and the clients by ports that the game makes where it is assembled.
PARTS = {"money": "player/money/", "net": "player/net/", "login": "player/user/Login"}
REACHES = {"money": {"net"}, "net": set(), "login": set()}

# The floors that may wrap each heavy library.
WRAPPERS = {
    "SDL": {"engine", "host"},
    "curl/": {"engine"},
    "google/protobuf/": {"engine"},
    "zip.h": {"engine"},
    "sqlite3.h": {"engine", "sandbox"},
    "sodium": {"host", "sandbox"},
    "httplib.h": {"sandbox"},
    "nlohmann/": {"base"},
}


def complaint(own, bracket, included):
    floor = own[0]
    if bracket == "<":
        for prefix, floors in WRAPPERS.items():
            if included.startswith(prefix) and floor not in floors:
                return "uses a library outside its wrapper"
        return None
    target = included.split("/")
    if target[0] not in ALLOWED[floor]:
        return "points up a floor" if target[0] in ALLOWED else "is not a path from src/"
    if floor == target[0] == "screens" and target[1] not in SHARED_FEATURES | {own[1]}:
        return "points into another feature"
    return None


def part_of(name):
    return next((part for part, start in PARTS.items() if name.startswith(start)), None)


def reached(name, includes, seen):
    """The headers that `name` reaches through its includes, itself and those below."""
    for included in includes.get(name, []):
        if included not in seen:
            seen.add(included)
            reached(included, includes, seen)
    return seen


def crossings(includes):
    """Where one of PARTS reaches another against REACHES, even through headers of neither."""
    for name in sorted(includes):
        own = part_of(name)
        if own is None:
            continue
        for included in includes[name]:
            told = set()
            # The include itself first, then what it reaches.
            for target in [included, *sorted(reached(included, includes, {included}) - {included})]:
                other = part_of(target)
                if other not in (None, own) and other not in REACHES[own] | told:
                    told.add(other)
                    yield f"src/{name}: the include of {included} reaches {target}, but {own} may not use {other}"


def main():
    failures = 0
    includes = {}
    for path in sorted(SOURCES.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        own = path.relative_to(SOURCES).parts
        includes["/".join(own)] = []
        for bracket, included in re.findall(r'^#include ([<"])([^>"]+)', path.read_text(), re.M):
            if bracket == '"':
                includes["/".join(own)].append(included)
            if reason := complaint(own, bracket, included):
                print(f"src/{'/'.join(own)}: the include of {included} {reason}", file=sys.stderr)
                failures += 1
    for line in crossings(includes):
        print(line, file=sys.stderr)
        failures += 1
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
