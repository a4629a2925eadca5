"""Runs the jobs whose sources changed, and keeps the output folder equal to what the jobs make."""

import difflib
import json
import os
from concurrent.futures import ProcessPoolExecutor
from functools import partial
from pathlib import Path

from sources import SourceError, Sources, stamp, within

_STATE_FILE = ".state.json"


class Job:
    """`make(context, *arguments)`. It runs again when its arguments or a file that it read have changed."""

    def __init__(self, name, make, *arguments):
        self.name = name
        self.make = make
        self.arguments = arguments


class Context(Sources):
    """What a job reads from and writes to."""

    def __init__(self, root, out):
        super().__init__(root)
        self.out = out
        self.outputs = []
        self.provided = []
        self.needed = []

    def write(self, name, content):
        path = self.out / name
        path.parent.mkdir(parents=True, exist_ok=True)
        write_whole(path, content)
        self.outputs.append(name)

    def provide(self, kind, name):
        self.provided.append([kind, name])

    def need(self, kind, name):
        """Some job must provide this, or the build fails."""
        if [kind, name] not in self.needed:
            self.needed.append([kind, name])


def write_whole(path, content):
    """A running game or another build never sees half a file."""
    draft = path.with_name(f".{path.name}.{os.getpid()}.{id(content)}")
    draft.write_bytes(content)
    draft.replace(path)


def _tool_stamps():
    return [stamp(path) for path in sorted(Path(__file__).parent.glob("*.py"))]


def _load_state(out):
    try:
        return json.loads((out / _STATE_FILE).read_bytes())
    except (OSError, ValueError):
        return {"tool": None, "jobs": {}}


def _is_fresh(job, record, out):
    return (record is not None and record["arguments"] == repr(job.arguments)
            and all(stamp(path) == seen for path, seen in record["read"].items())
            and all(os.path.exists(f"{out}/{name}") for name in record["outputs"]))


def _run(job, root, out):
    context = Context(root, out)
    error = None
    try:
        with within(job.name):
            job.make(context, *job.arguments)
    except SourceError as failure:
        error = str(failure).replace(f"{job.name}: {job.name}", job.name)
    return {"arguments": None if error else repr(job.arguments), "error": error, "read": context.stamps,
            "outputs": context.outputs, "provided": context.provided, "needed": context.needed}


def _remove_stale_outputs(records, out):
    wanted = {name for record in records.values() for name in record["outputs"]} | {_STATE_FILE}
    for folder, _, files in os.walk(out):
        for file in files:
            if os.path.relpath(f"{folder}/{file}", out) not in wanted:
                os.remove(f"{folder}/{file}")


def _clashes(records):
    makers = {}
    for job, record in records.items():
        for name in record["outputs"]:
            if makers.setdefault(name, job) != job:
                yield job, name, makers[name]


def _broken_references(records):
    known = {}
    for record in records.values():
        for kind, name in record["provided"]:
            known.setdefault(kind, set()).add(name)
    for job, record in records.items():
        for kind, name in record["needed"]:
            if name not in known.get(kind, ()):
                close = difflib.get_close_matches(name, known.get(kind, ()), 1, 0.8)
                yield f'{job}: unknown {kind} "{name}"' + (f' (did you mean "{close[0]}"?)' if close else "")


def run_jobs(jobs, root, out):
    """Brings `out` up to date and returns the errors, one line each."""
    out.mkdir(parents=True, exist_ok=True)
    state, tool = _load_state(out), _tool_stamps()
    before = state["jobs"] if state["tool"] == tool else {}
    records = {job.name: before.get(job.name) for job in jobs}
    # A file that two jobs wrote holds either's work, so neither counts as done.
    for job, _, other in _clashes(before):
        records.update((name, None) for name in (job, other) if name in records)
    due = [job for job in jobs if not _is_fresh(job, records[job.name], out)]
    if due:
        with ProcessPoolExecutor(min(len(due), os.cpu_count())) as pool:
            records.update(zip((job.name for job in due), pool.map(partial(_run, root=root, out=out), due)))
    if due or records.keys() != before.keys():
        _remove_stale_outputs(records, out)
        write_whole(out / _STATE_FILE, json.dumps({"tool": tool, "jobs": records}).encode())
    # A failed job provides nothing, so references are only worth checking when all went well.
    errors = [record["error"] for record in records.values() if record["error"]]
    errors += [f"{job}: {name} is also made by {other}" for job, name, other in _clashes(records)]
    return errors or list(_broken_references(records))
