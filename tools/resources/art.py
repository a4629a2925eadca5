"""Families of frames and loose pictures, from SVG files and tables."""

import os
from concurrent.futures import ThreadPoolExecutor

from expressions import repetitions, substitute, with_values
from jobs import Job
from plain import FONTS
from render import Renderer
from sheets import bleed, encode, make_sheet
from sources import SourceError, check_keys, within
from svg import SvgExpander, to_text

DEFAULT_SCALE = 1.5
_RENDERS_AT_ONCE = 4  # For each family; the families run side by side as well.
_TABLE_KEYS = ("frames", "values", "scale", "bare", "family", "each")
_FRAME_KEYS = ("svg", "noto", "draw", "size", "with", "each", "insets", "format")


class Picture:
    """Plain SVG, ready to render. Sizes are in points."""

    def __init__(self, root, entry):
        size = _listed(entry.get("size"), 2) or [float(root.get("width")), float(root.get("height"))]
        root.attrib.update(width=str(size[0]), height=str(size[1]))
        self.size = size
        self.insets = _listed(entry.get("insets"), 4) or [float(inset) for inset in root.get("data-insets", "").split()]
        self.format = entry.get("format", root.get("data-format", "png"))
        self.svg = to_text(root)
        if self.insets and (self.insets[0] + self.insets[2] >= size[0] or self.insets[1] + self.insets[3] >= size[1]):
            raise SourceError("the insets leave nothing to stretch")


def _listed(value, count):
    return [value] * count if isinstance(value, (int, float)) else value


class Family:
    """The pictures that will share a sheet."""

    def __init__(self, context):
        self.context = context
        self.pictures = {}
        self.scale = DEFAULT_SCALE
        self.bare = False

    def add_files(self, paths):
        for path in paths:
            if path.suffix == ".json":
                table = self.context.json(path)
                with within(self.context.label(path)):
                    self.add_table(table, path.parent, with_values(table.get("values", {}), {}))
        # A table entry of the same name stands for the file, to give it insets or a size.
        for path in paths:
            if path.suffix == ".svg" and not path.name.startswith("_") and path.stem not in self.pictures:
                self.pictures[path.stem] = self._picture({"svg": path.stem}, path.parent, {})

    def add_table(self, table, folder, scope):
        check_keys(table, _TABLE_KEYS)
        self.scale = table.get("scale", self.scale)
        self.bare = table.get("bare", self.bare)
        for pattern, entry in table.get("frames", {}).items():
            with within(f'frame "{pattern}"'):
                check_keys(entry, _FRAME_KEYS)
                for turn in repetitions(entry.get("each"), scope):
                    name = str(substitute(pattern, turn))
                    if name in self.pictures:
                        raise SourceError(f'"{name}" is defined twice')
                    self.pictures[name] = self._picture({"svg": name, **entry}, folder, turn)

    def _picture(self, entry, folder, scope):
        expander = SvgExpander(self.context)
        scope = with_values(entry.get("with", {}), scope)
        drawing = "".join(entry.get("draw", ""))
        entry = substitute({key: value for key, value in entry.items() if key not in ("draw", "each", "with")}, scope)
        if "noto" in entry:
            return Picture(expander.from_noto(entry["noto"]), entry)
        if drawing:
            width, height = _listed(entry["size"], 2)
            text = f'<svg width="{width}" height="{height}">{drawing}</svg>'
            return Picture(expander.from_text(text, folder, scope), entry)
        return Picture(expander.from_file(entry["svg"], folder, scope), entry)

    def render(self, scale):
        renderer = Renderer(self.context, [self.context.root / font for font in FONTS.values()])

        def render_one(name):
            with within(f'frame "{name}"'):
                picture = self.pictures[name]
                return name, renderer.render(picture.svg, *(max(1, round(side * scale)) for side in picture.size))

        with ThreadPoolExecutor(_RENDERS_AT_ONCE) as pool:
            return dict(pool.map(render_one, self.pictures))

    def write_sheet(self, stem, list_extension, frame_pattern):
        """Returns the names of the frames."""
        if not self.pictures:
            raise SourceError("there are no pictures")
        images = {frame_pattern.format(name): image for name, image in self.render(self.scale).items()}
        insets = {frame_pattern.format(name): picture.insets for name, picture in self.pictures.items()}
        description, png = make_sheet(images, insets, f"{os.path.basename(stem)}.png", self.scale)
        self.context.write(f"{stem}.{list_extension}", description)
        self.context.write(f"{stem}.png", png)
        return list(images)

    def write(self, name):
        for frame in self.write_sheet(f"pic/{name}", "plist", "{}.png" if self.bare else name + "/{}.png"):
            self.context.provide("frame", frame)
        self.context.provide("sheet", name)
        # The game stops looking at the first missing number.
        prefix = name.rstrip("0123456789")
        if prefix == name:
            raise SourceError(f'a sheet\'s name ends in its number, as in "{name}1"')
        if int(name[len(prefix):]) > 1:
            self.context.need("sheet", f"{prefix}{int(name[len(prefix):]) - 1}")


def _make_family(context, name, paths):
    family = Family(context)
    family.add_files(paths)
    family.write(name)


def _make_families(context, path):
    table = context.json(path)
    for scope in repetitions(table.get("each"), with_values(table.get("values", {}), {})):
        family = Family(context)
        family.add_table(table, path.parent, scope)
        family.write(substitute(table["family"], scope))


def _make_loose_pictures(context, path):
    family = Family(context)
    family.add_files([path])
    for name, image in family.render(1).items():
        extension = family.pictures[name].format
        context.write(f"pic/{name}.{extension}", encode(image if extension == "jpg" else bleed(image), extension))
        context.provide("frame", f"{name}.{extension}")


def art_files(folder):
    return sorted(path for path in folder.glob("*") if path.suffix in (".svg", ".json"))


def jobs(root):
    for path in sorted(root.glob("assets/art/*")):
        label = f"assets/art/{path.name}"
        if path.suffix == ".json":
            yield Job(label, _make_families, path)
        elif path.name == "pictures":
            yield from (Job(f"{label}/{file.name}", _make_loose_pictures, file) for file in art_files(path))
        elif path.name != "templates" and art_files(path):
            yield Job(label, _make_family, path.name, art_files(path))
