#!/usr/bin/python3
"""Fails when an include in src/ points up a floor, into another feature, or at a library outside its wrapper."""
import re
import sys
from pathlib import Path

SOURCES = Path(__file__).resolve().parent.parent / "src"

FLOORS = ["base", "engine", "host", "data", "ui", "player", "flow", "screens", "app"]
ALLOWED = {floor: set(FLOORS[: index + 1]) for index, floor in enumerate(FLOORS)}
ALLOWED["sandbox"] = {"base", "engine", "sandbox"}
ALLOWED["app"].add("sandbox")

SHARED_FEATURES = {"common", "play", "Features.h"}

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


def main():
    failures = 0
    for path in sorted(SOURCES.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        own = path.relative_to(SOURCES).parts
        for bracket, included in re.findall(r'^#include ([<"])([^>"]+)', path.read_text(), re.M):
            if reason := complaint(own, bracket, included):
                print(f"src/{'/'.join(own)}: the include of {included} {reason}", file=sys.stderr)
                failures += 1
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
