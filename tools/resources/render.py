"""SVG to pixels with rsvg-convert. Results are cached by content, so checkouts share them."""

import hashlib
import io
import os
import subprocess
import tempfile
from html import escape
from pathlib import Path

from PIL import Image

from jobs import write_whole
from sources import SourceError


def _cache_folder():
    folder = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "quillmere/pictures"
    try:
        folder.mkdir(parents=True, exist_ok=True)
    except OSError:
        return None
    return folder if os.access(folder, os.W_OK) else None


class Renderer:
    """Sees the given fonts and no others, so that a picture is the same on every machine."""

    def __init__(self, sources, fonts):
        self._fonts = fonts
        self._font_hash = hashlib.sha256(b"".join(sources.bytes(font) for font in fonts)).hexdigest()
        self._cache = _cache_folder()

    def render(self, svg, width, height):
        key = hashlib.sha256(f"{self._font_hash} {width} {height} {svg}".encode()).hexdigest()
        cached = self._cache and self._cache / f"{key}.png"
        if cached and cached.exists():
            try:
                return Image.open(cached).convert("RGBA")
            except OSError:
                pass  # A damaged entry is simply made again.
        png = self._convert(svg, width, height)
        if cached:
            write_whole(cached, png)
        return Image.open(io.BytesIO(png)).convert("RGBA")

    def _convert(self, svg, width, height):
        with tempfile.TemporaryDirectory() as scratch:
            config = Path(scratch, "fonts.conf")
            folders = "".join(f"<dir>{escape(str(font.parent))}</dir>" for font in self._fonts)
            config.write_text(f"<fontconfig>{folders}<cachedir>{scratch}</cachedir></fontconfig>")
            try:
                result = subprocess.run(["rsvg-convert", "-w", str(width), "-h", str(height)], input=svg.encode(),
                                        capture_output=True, env={**os.environ, "FONTCONFIG_FILE": str(config)})
            except FileNotFoundError:
                raise SourceError("rsvg-convert is not installed (package librsvg2-bin)") from None
        if result.returncode != 0:
            raise SourceError(result.stderr.decode().strip())
        return result.stdout
