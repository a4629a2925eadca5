"""The resources that need little work: fonts, sounds, tables, texts, particles and messages."""

import plistlib
import subprocess
import tempfile
from pathlib import Path

from jobs import Job
from sources import SourceError, check_keys, compact_json, within

FONTS = {
    "Baloo2-ExtraBold.ttf": "node_modules/@expo-google-fonts/baloo-2/800ExtraBold/Baloo2_800ExtraBold.ttf",
    "Nunito-Bold.ttf": "node_modules/@expo-google-fonts/nunito/700Bold/Nunito_700Bold.ttf",
    "Nunito-ExtraBold.ttf": "node_modules/@expo-google-fonts/nunito/800ExtraBold/Nunito_800ExtraBold.ttf",
}
# For the game's texts only; the art does not use it.
FALLBACK_FONT = Path("/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf")
LANGUAGES = ("EN", "FR", "GE")


def _copy(context, path, target):
    context.write(target, context.bytes(path))


def _make_particles(context, path):
    context.write(f"particle/{path.stem}.plist", plistlib.dumps(context.json(path)))
    context.provide("particle file", f"{path.stem}.plist")


def _make_texts(context, paths):
    texts, homes = {}, {}
    for path in paths:
        label = context.label(path)
        for key, row in context.json(path).items():
            if key in texts:
                raise SourceError(f'{label}: "{key}" is already in {homes[key]}')
            # A list, such as the players' names, is the same in every language.
            if not isinstance(row, list):
                with within(f'{label}: "{key}"'):
                    check_keys(row, LANGUAGES)
                    if not isinstance(row.get("EN"), str):
                        raise SourceError("there is no EN text, which the other languages fall back on")
            texts[key], homes[key] = row, label
            context.provide("text", key)
    context.write("tables/TableLanguage.json", compact_json(texts))


def _make_descriptors(context, path, importable):
    for source in importable:
        context.exists(source)
    with tempfile.TemporaryDirectory() as scratch:
        target = Path(scratch, "set.pb")
        try:
            result = subprocess.run(["protoc", "--include_imports", f"--descriptor_set_out={target}", path.name],
                                    cwd=path.parent, capture_output=True, text=True)
        except FileNotFoundError:
            raise SourceError("protoc is not installed (package protobuf-compiler)") from None
        if result.returncode != 0:
            raise SourceError(result.stderr.strip())
        context.write(f"pb/{path.stem}.pb", target.read_bytes())


def jobs(root):
    def sources(pattern):
        return [(str(path.relative_to(root)), path) for path in sorted(root.glob(f"assets/{pattern}"))
                if path.is_file() and path.suffix != ".md"]

    for name, source in FONTS.items():
        yield Job(source, _copy, root / source, f"font/{name}")
    yield Job(FALLBACK_FONT.name, _copy, FALLBACK_FONT, "font/DroidSansFallback.ttf")
    for label, path in sources("sounds/*.mp3"):
        yield Job(label, _copy, path, f"sound/{path.name}")
    for label, path in sources("tables/**/*"):
        yield Job(label, _copy, path, label.removeprefix("assets/"))
    for label, path in sources("particles/*.json"):
        yield Job(label, _make_particles, path)
    messages = sources("protocol/*.proto")
    for label, path in messages:
        yield Job(label, _make_descriptors, path, [path for _, path in messages])
    yield Job("assets/texts", _make_texts, [path for _, path in sources("texts/*.json")])
