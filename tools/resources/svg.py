"""Turns our SVG sources, with their parameters, repetition and placed pictures, into plain SVG."""

import functools
import json
import re
from xml.etree import ElementTree

from expressions import evaluate, substitute
from sources import SourceError, within

_NOTO = "node_modules/@iconify-json/noto/icons.json"
_NOTO_SIZE = 128
_BOX = ("x", "y", "width", "height")
_PAINT = ("transform", "opacity", "filter", "mask", "clip-path")


@functools.cache
def _load_noto(path):
    return json.loads(path.read_bytes())


def _parse(text):
    try:
        root = ElementTree.fromstring(text)
    except ElementTree.ParseError as error:
        raise SourceError(str(error)) from None
    for element in root.iter():
        element.tag = element.tag.rpartition("}")[2]
        element.attrib = {key.rpartition("}")[2]: value for key, value in element.attrib.items()}
    return root


def _typed(value):
    """An attribute's text as the number, flag or list that it spells, if any."""
    try:
        return json.loads(value) if isinstance(value, str) else value
    except ValueError:
        return value


def _prefix_ids(root, prefix):
    """Keeps a placed picture's gradients apart from those around it."""
    own = {element.get("id") for element in root.iter()}

    def rename(match):
        return match[1] + prefix + match[2] if match[2] in own else match[0]

    for element in root.iter():
        for key, value in element.items():
            if key == "id":
                element.set(key, prefix + value)
            elif "#" in value:
                element.set(key, re.sub(r"(^#)(.+)" if key == "href" else r"(url\(#)([^)]+)", rename, value))


def to_text(root):
    root.set("xmlns", "http://www.w3.org/2000/svg")
    return ElementTree.tostring(root, encoding="unicode")


class SvgExpander:
    """Makes one picture. Each method returns an <svg> element with a width, a height and a viewBox."""

    def __init__(self, sources):
        self._sources = sources
        self._placed = 0

    def from_file(self, name, folder, parameters):
        path = self._find(name, folder)
        with within(self._sources.label(path)):
            return self.from_text(self._sources.bytes(path).decode(), path.parent, parameters)

    def from_text(self, text, folder, parameters):
        source = _parse(text)
        scope = dict(parameters)
        for defaults in source.findall("params"):
            source.remove(defaults)
            for name, value in defaults.items():
                if name not in scope:
                    scope[name] = _typed(substitute(value, scope))
        root = self._expand(source, folder, scope)
        size = root.get("viewBox", "").split()[2:] or [root.get("width"), root.get("height")]
        if None in size:
            raise SourceError("<svg> needs a width and a height, or a viewBox")
        root.attrib = {"width": size[0], "height": size[1], "viewBox": f"0 0 {size[0]} {size[1]}", **root.attrib}
        return root

    def from_noto(self, name):
        path = self._sources.root / _NOTO
        if not self._sources.exists(path):
            raise SourceError(f"{_NOTO} is missing: run npm ci")
        noto = _load_noto(path)
        icon = noto["icons"].get(noto.get("aliases", {}).get(name, {}).get("parent", name))
        if icon is None:
            similar = sorted((key for key in noto["icons"] if name.split("-")[-1] in key), key=len)[:6]
            raise SourceError(f'no Noto icon "{name}" (similar: {", ".join(similar) or "none"})')
        width, height = icon.get("width", _NOTO_SIZE), icon.get("height", _NOTO_SIZE)
        return _parse(f'<svg xmlns:xlink="http://www.w3.org/1999/xlink" width="{width}" height="{height}" '
                      f'viewBox="0 0 {width} {height}">{icon["body"]}</svg>')

    def _find(self, name, folder):
        art = self._sources.root / "assets/art"
        for path in (folder / f"{name}.svg", folder / f"_{name}.svg", art / f"templates/{name}.svg",
                     art / f"{name}.svg"):
            if self._sources.exists(path):
                return path
        raise SourceError(f'no SVG "{name}" in this folder, in assets/art/templates or below assets/art')

    def _expand(self, source, folder, scope):
        attributes = {key: substitute(value, scope) for key, value in source.items() if key not in ("each", "if")}
        if source.tag in ("noto", "place"):
            return self._place(source.tag, attributes, folder)
        if attributes.get("font-family") == "Baloo 2":
            attributes["font-family"] = "'Baloo 2'"  # Without quotes, CSS drops a name with a number in it.
        element = ElementTree.Element(source.tag, {key: str(value) for key, value in attributes.items()})
        element.text = str(substitute(source.text or "", scope))
        element.tail = str(substitute(source.tail or "", scope))
        for child in source:
            element.extend(self._expand(child, folder, turn) for turn in self._turns(child, scope))
        return element

    @staticmethod
    def _turns(element, scope):
        turns = [scope]
        if element.get("each"):
            name, _, items = element.get("each").partition(" in ")
            turns = [{**scope, name.strip(): item} for item in evaluate(items, scope)]
        return [turn for turn in turns if evaluate(element.get("if", "true"), turn)]

    def _place(self, tag, attributes, folder):
        if "size" in attributes:
            attributes["width"] = attributes["height"] = attributes.pop("size")
        box = {key: str(attributes.pop(key)) for key in _BOX if key in attributes}
        group = ElementTree.Element("g", {key: str(attributes.pop(key)) for key in _PAINT if key in attributes})
        if tag == "noto":
            picture = self.from_noto(attributes["icon"])
        else:
            name = attributes.pop("svg")
            picture = self.from_file(name, folder, {key: _typed(value) for key, value in attributes.items()})
        self._placed += 1
        _prefix_ids(picture, f"p{self._placed}-")
        picture.attrib.update(box, overflow="visible")
        group.append(picture)
        return group
