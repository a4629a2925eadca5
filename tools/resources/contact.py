"""Contact sheets: every frame of some built sheets with its name, for looking at art."""

import plistlib
import re

from PIL import Image, ImageDraw, ImageFont

_WIDTH = 1500
_GAP = 14
_CAPTION = 18
_BACKDROP = "#7189BD"


def _frames(out, sheet_name):
    description = plistlib.loads((out / f"pic/{sheet_name}.plist").read_bytes())
    sheet = Image.open(out / f"pic/{sheet_name}.png")
    scale = description["metadata"]["scale"]
    for name, frame in description["frames"].items():
        x, y, w, h = map(int, re.findall(r"\d+", frame["frame"]))
        picture = sheet.crop((x, y, x + w, y + h)).resize((max(1, round(w / scale)), max(1, round(h / scale))))
        yield name.rpartition("/")[2].removesuffix(".png"), picture


def write_contact_sheet(out, sheet_names, target):
    """One pixel a point, the smallest frames first."""
    font = ImageFont.truetype(str(out / "font/Nunito-Bold.ttf"), 13)
    frames = sorted((frame for name in sheet_names for frame in _frames(out, name)), key=lambda frame: frame[1].height)
    cells, x, y, bottom = [], _GAP, _GAP, 0
    for name, picture in frames:
        width = max(picture.width, round(font.getlength(name)))
        if x + width > _WIDTH:
            x, y = _GAP, bottom
        cells.append((name, picture, x, y))
        x, bottom = x + width + _GAP, max(bottom, y + picture.height + _CAPTION + _GAP)
    page = Image.new("RGBA", (_WIDTH, bottom), _BACKDROP)
    for name, picture, x, y in cells:
        page.alpha_composite(picture, (x, y))
        ImageDraw.Draw(page).text((x, y + picture.height), name, "white", font)
    page.save(target)
