"""Reading source files, and saying what is wrong with them."""

import json
import os
import re
from contextlib import contextmanager
from pathlib import Path

_STRING = r'"(?:[^"\\\n]|\\.)*"'
_COMMENT = re.compile(rf"({_STRING})|//[^\n]*|/\*.*?\*/", re.S)
_TRAILING_COMMA = re.compile(rf"({_STRING})|,(?=\s*[\]}}])")


class SourceError(Exception):
    """A fault in a source. The message leads from the file down to the reason."""


@contextmanager
def within(place):
    """Puts `place` in front of any SourceError raised inside, and turns a value of the wrong shape into one."""
    try:
        yield
    except SourceError as error:
        raise SourceError(f"{place}: {error}") from None
    except (TypeError, ValueError, AttributeError, LookupError, RecursionError) as error:
        raise SourceError(f"{place}: malformed value ({type(error).__name__}: {error})") from None


def check_keys(mapping, allowed):
    unknown = sorted(set(mapping) - set(allowed))
    if unknown:
        raise SourceError(f'unknown key "{unknown[0]}" (known: {", ".join(sorted(allowed))})')


def _without_duplicates(pairs):
    result = {}
    for key, value in pairs:
        if key in result:
            raise SourceError(f'"{key}" appears twice')
        result[key] = value
    return result


def parse_json(text):
    """JSON with comments and trailing commas. Line numbers in errors are those of `text`."""
    text = _COMMENT.sub(lambda match: match[1] or "\n" * match[0].count("\n"), text)
    text = _TRAILING_COMMA.sub(lambda match: match[1] or "", text)
    try:
        return json.loads(text, object_pairs_hook=_without_duplicates)
    except json.JSONDecodeError as error:
        raise SourceError(f"line {error.lineno}: {error.msg}") from None


def compact_json(value):
    return json.dumps(value, ensure_ascii=False, separators=(",", ":")).encode()


def stamp(path):
    """Changes whenever the file does; None for a missing file."""
    try:
        status = os.stat(path)
    except OSError:
        return None
    return [status.st_mtime_ns, status.st_size]


class Sources:
    """One job's view of the project. It remembers each file looked at: those are the job's dependencies."""

    def __init__(self, root):
        self.root = Path(root)
        self.stamps = {}

    def label(self, path):
        return os.path.relpath(path, self.root)

    def exists(self, path):
        return self.stamps.setdefault(str(path), stamp(path)) is not None

    def bytes(self, path):
        if not self.exists(path):
            raise SourceError(f"{self.label(path)} is missing")
        return Path(path).read_bytes()

    def json(self, path):
        with within(self.label(path)):
            return parse_json(self.bytes(path).decode())
