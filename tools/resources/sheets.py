"""Packs pictures into a sheet and describes it in a property list."""

import io
import math
import plistlib

from PIL import Image, ImageFilter

from sources import SourceError

MAX_SIDE = 4096
# Each picture's edge pixels are repeated this far, so that filtering never picks up a neighbour.
MARGIN = 2


def _pack_into(width, sizes):
    """Skyline packing: every box, tallest first, goes where its top edge comes lowest."""
    skyline = [(0, 0)]  # Each (x, level) holds up to the next x.
    places = {}
    for name, (w, h) in sorted(sizes.items(), key=lambda item: (-item[1][1], -item[1][0], item[0])):
        y, x = min((max(level for start, level in skyline[index:] if start < left + w), left)
                   for index, (left, _) in enumerate(skyline) if left + w <= width)
        places[name] = (x, y)
        beyond = [level for start, level in skyline if start <= x + w][-1]
        skyline = ([step for step in skyline if step[0] < x] + [(x, y + h), (x + w, beyond)]
                   + [step for step in skyline if step[0] > x + w])
    size = tuple(max(places[name][axis] + sizes[name][axis] for name in sizes) for axis in (0, 1))
    return size, places


def pack(sizes):
    """The smallest sheet found for {name: (w, h)}: its size, and {name: (x, y)}."""
    widest = max(w for w, _ in sizes.values())
    side = math.sqrt(sum(w * h for w, h in sizes.values()))
    widths = {max(widest, min(MAX_SIDE, round(side * tenths / 10))) for tenths in range(7, 17)}
    fitting = [sheet for sheet in (_pack_into(width, sizes) for width in sorted(widths)) if max(sheet[0]) <= MAX_SIDE]
    if not fitting:
        raise SourceError(f"the frames do not fit a sheet of {MAX_SIDE} pixels: split the family or lower its scale")
    return min(fitting, key=lambda sheet: sheet[0][0] * sheet[0][1])


def bleed(picture):
    """Gives transparent pixels the colour of visible ones nearby, which keeps dark fringes out of scaled sprites."""
    alpha = picture.getchannel("A")
    visible = alpha.point(lambda value: 255 if value else 0)
    colour = picture.convert("RGB")
    result = colour.copy()
    for reach in (2, 1):
        for dx, dy in ((-1, -1), (1, -1), (-1, 1), (1, 1), (0, -1), (0, 1), (-1, 0), (1, 0)):
            result.paste(colour, (dx * reach, dy * reach), visible)
    result.paste(colour, (0, 0), visible)
    result.putalpha(alpha)
    return result


def _extrude(picture):
    w, h = picture.size
    result = Image.new("RGBA", (w + 2 * MARGIN, h + 2 * MARGIN))
    result.paste(picture, (MARGIN, MARGIN))
    for step in range(MARGIN):
        result.paste(picture.crop((0, 0, 1, h)), (step, MARGIN))
        result.paste(picture.crop((w - 1, 0, w, h)), (MARGIN + w + step, MARGIN))
    for step in range(MARGIN):
        result.paste(result.crop((0, MARGIN, result.width, MARGIN + 1)), (0, step))
        result.paste(result.crop((0, MARGIN + h - 1, result.width, MARGIN + h)), (0, MARGIN + h + step))
    return result


def encode(picture, extension):
    stream = io.BytesIO()
    if extension == "jpg":
        picture.convert("RGB").save(stream, "JPEG", quality=94, subsampling=0)
    else:
        picture.save(stream, "PNG", compress_level=3)
    return stream.getvalue()


def has_opaque_middle(picture, insets, scale):
    """Whether the middle that a nine-slice stretches, and the ring of pixels that filtering reads around it, hide
    whatever lies beneath them."""
    left, top, right, bottom = (round(side * scale) for side in insets)
    w, h = picture.size
    box = (max(0, left - 1), max(0, top - 1), min(w, w - right + 1), min(h, h - bottom + 1))
    if box[0] >= box[2] or box[1] >= box[3]:
        return False
    return picture.getchannel("A").crop(box).getextrema()[0] == 255


# An outline is kept where it leaves out at least this share of the frame; less is not worth its triangles.
LEAST_OUTLINE_SAVING = 0.1


def _clip(polygon, a, b, c):
    """What of a convex polygon lies where a * x + b * y <= c."""
    kept = []
    for index, point in enumerate(polygon):
        after = polygon[(index + 1) % len(polygon)]
        here, there = (a * p[0] + b * p[1] - c for p in (point, after))
        if here <= 0:
            kept.append(point)
        if (here < 0 < there) or (there < 0 < here):
            t = here / (here - there)
            kept.append((point[0] + t * (after[0] - point[0]), point[1] + t * (after[1] - point[1])))
    return kept


def _area(polygon):
    return abs(sum(p[0] * q[1] - q[0] * p[1] for p, q in zip(polygon, polygon[1:] + polygon[:1]))) / 2


def outline(picture):
    """The corners, in pixels from the top left, of an octagon that holds every visible pixel of the picture and the
    ring around each that filtering reads from it; None where it would leave out too little of the picture.

    Drawn as this octagon, a picture looks the same and costs fewer pixels: its glow's or its badge's empty corners
    are not drawn."""
    w, h = picture.size
    alpha = picture.getchannel("A")
    rows = [(y, box[0], box[2]) for y in range(h) if (box := alpha.crop((0, y, w, y + 1)).getbbox())]
    if not rows:
        return None
    # Each visible pixel, grown by one on every side, as filtering reads it from that far.
    boxes = [(left - 1, y - 1, right + 1, y + 2) for y, left, right in rows]
    limits = ((-1, 0, -min(b[0] for b in boxes)), (1, 0, max(b[2] for b in boxes)),
              (0, -1, -min(b[1] for b in boxes)), (0, 1, max(b[3] for b in boxes)),
              (1, 1, max(b[2] + b[3] for b in boxes)), (-1, -1, -min(b[0] + b[1] for b in boxes)),
              (1, -1, max(b[2] - b[1] for b in boxes)), (-1, 1, -min(b[0] - b[3] for b in boxes)))
    polygon = [(0, 0), (w, 0), (w, h), (0, h)]
    for a, b, c in limits:
        polygon = _clip(polygon, a, b, c)
    if _area(polygon) > (1 - LEAST_OUTLINE_SAVING) * w * h:
        return None
    return polygon


# A star's triangles are many, and the game draws it only for a picture drawn large: so it is told only for a picture
# this large on both sides, and only where it leaves out this much more of the frame than the octagon does.
STAR_LEAST_SIDE = 128
STAR_LEAST_SAVING = 0.15
# What a triangle of a star costs a software GPU, in pixels drawn, and from how many pixels the game draws a picture as
# its star (the renderer's kLeastStarred): the star's shape weighs its triangles against the pixels that they leave out
# at that size.
PIXELS_PER_TRIANGLE = 1000
STAR_DRAWN_FROM = 448 * 448
# The directions from the middle that a star's edges may take, and the most of them that one triangle may span.
STAR_SECTORS = 360
STAR_WIDEST_SECTORS = 40


def star_hub(picture):
    """The point, in pixels from the top left, that a star's triangles fan out from: the picture's middle."""
    return picture.width / 2, picture.height / 2


def _reach_by_sector(picture):
    """For each sector of directions from the picture's middle, how far from it the farthest corner of a visible pixel,
    or of the ring around one that filtering reads, lies in that sector."""
    w, h = picture.size
    hub = star_hub(picture)
    step = 2 * math.pi / STAR_SECTORS
    # Not too near the middle, where a corner that rounding moves would turn its edges the other way.
    reach = [12.0] * STAR_SECTORS
    grown = picture.getchannel("A").filter(ImageFilter.MaxFilter(3)).tobytes()
    # Short pieces of a row, so that each spans few sectors at a distance near its own.
    piece = 4
    for y in range(h):
        row = grown[y * w:(y + 1) * w]
        x = 0
        while x < w:
            if not row[x]:
                x += 1
                continue
            end = min(x + piece, w)
            while end > x + 1 and not row[end - 1]:
                end -= 1
            corners = [(cx - hub[0], cy - hub[1]) for cx in (x, end) for cy in (y, y + 1)]
            farthest = max(math.hypot(dx, dy) for dx, dy in corners)
            if x <= hub[0] <= end and y <= hub[1] <= y + 1:
                sectors = range(STAR_SECTORS)
            else:
                middle = math.atan2(y + 0.5 - hub[1], (x + end) / 2 - hub[0])
                turns = [math.remainder(math.atan2(dy, dx) - middle, 2 * math.pi) for dx, dy in corners]
                first, last = (math.floor((middle + turn) / step) for turn in (min(turns), max(turns)))
                sectors = (sector % STAR_SECTORS for sector in range(first, last + 1))
            for sector in sectors:
                reach[sector] = max(reach[sector], farthest)
            x = end
    return reach


def star(picture, octagon):
    """The corners, in pixels from the top left, of a polygon about the picture's middle that holds every visible pixel
    and the ring around each that filtering reads, drawn as triangles fanned out from the middle; None where it leaves
    out too little more than the `octagon`, or than the whole frame where that is None.

    Drawn as this star, a picture of rays from its middle costs the pixels of its rays, not those of the gaps between
    them."""
    w, h = picture.size
    if min(w, h) < STAR_LEAST_SIDE or picture.getchannel("A").getextrema()[0] == 255:
        return None
    reach = _reach_by_sector(picture)
    step = 2 * math.pi / STAR_SECTORS
    # Round from the sector that reaches least, so that no triangle need span it and its neighbours both.
    start = min(range(STAR_SECTORS), key=lambda sector: reach[sector])
    ordered = reach[start:] + reach[:start]
    triangle = PIXELS_PER_TRIANGLE * w * h / STAR_DRAWN_FROM
    # The least area and triangles to cover the first n sectors, and the run of sectors that the last triangle spans.
    best = [(0.0, 0)] + [(math.inf, 0)] * STAR_SECTORS
    for end in range(1, STAR_SECTORS + 1):
        farthest = 0
        for span in range(1, min(STAR_WIDEST_SECTORS, end) + 1):
            farthest = max(farthest, ordered[end - span])
            # A triangle that holds a sector of that radius: its far corners lie beyond it by the half angle's cosine.
            cost = best[end - span][0] + farthest ** 2 * math.tan(span * step / 2) + triangle
            if cost < best[end][0]:
                best[end] = (cost, span)
    runs = []
    end = STAR_SECTORS
    while end > 0:
        span = best[end][1]
        runs.append((end - span, end, max(ordered[end - span:end])))
        end -= span
    # Where two triangles meet, the nearer corner moves a quarter of its own triangle's angle away from the other, so
    # that no edge runs in line with the middle, which could turn the wrong way once rounded. The edge between them
    # still holds the sliver that the move leaves, as far out as the half angle's cosine reaches beyond the sectors.
    runs.reverse()
    far = [radius / math.cos((last - first) * step / 2) for first, last, radius in runs]
    hub = star_hub(picture)
    polygon = []
    for index, (first, last, _) in enumerate(runs):
        for at, neighbour, away in ((first, index - 1, 1), (last, (index + 1) % len(runs), -1)):
            angle = (at + start + (away * (last - first) / 4 if far[index] < far[neighbour] else 0)) * step
            polygon.append((hub[0] + far[index] * math.cos(angle), hub[1] + far[index] * math.sin(angle)))
    for a, b, c in ((-1, 0, 0), (1, 0, w), (0, -1, 0), (0, 1, h)):
        polygon = _clip(polygon, a, b, c)
    kept = []
    for point in polygon:
        if not kept or math.dist(point, kept[-1]) > 1e-6:
            kept.append(point)
    if len(kept) > 1 and math.dist(kept[0], kept[-1]) <= 1e-6:
        kept.pop()
    if _area(kept) > (_area(octagon) if octagon else w * h) - STAR_LEAST_SAVING * w * h:
        return None
    return kept


def _premultiplied(colour):
    r, g, b, a = colour
    return tuple((channel * a + 127) // 255 for channel in (r, g, b)) + (a,)


def _corners_text(corners):
    return "{%s}" % ",".join("{%g,%g}" % (round(x, 2), round(y, 2)) for x, y in corners)


def _rows_text(rows):
    return "{%s}" % ",".join("{%d,%d,%d,%d,%d}" % (y, *colour) for y, colour in rows)


def gradient_rows(picture):
    """For a picture each of whose rows is of one colour, as a sky's gradient: some of its rows from the top, each as
    (row, premultiplied colour), between which every other row is as the two nearest make it, to a step of a channel;
    None for any other picture.

    Such a picture is drawn as a band of shaded triangles, which costs a fraction of a filtered picture's pixels."""
    w, h = picture.size
    colours = []
    for y in range(h):
        row = picture.crop((0, y, w, y + 1)).getcolors(1)
        if row is None:
            return None
        colours.append(_premultiplied(row[0][1]))

    def between(first, last):
        return all(abs(colours[first][c] + (colours[last][c] - colours[first][c]) * (y - first) / (last - first)
                       - colours[y][c]) <= 1 for y in range(first + 1, last) for c in range(4))

    rows = [0]
    while rows[-1] < h - 1:
        last = rows[-1] + 1
        while last + 1 < h and between(rows[-1], last + 1):
            last += 1
        rows.append(last)
    return [(y, colours[y]) for y in rows]


def middle_rows(picture, insets, scale):
    """For a nine-slice whose middle, and the ring of pixels that filtering reads around it, has rows each of one colour,
    as a card's or a button's: those of its rows that gradient_rows keeps, counted from the picture's top, from the
    ring's row above the middle to its row below; None for any other.

    Such a middle is drawn as a band of shaded triangles, and only the borders are filtered."""
    left, top, right, bottom = (side * scale for side in insets)
    w, h = picture.size
    if left + right >= w or top + bottom >= h:
        return None
    box = (max(0, math.floor(left) - 1), max(0, math.floor(top) - 1),
           min(w, math.ceil(w - right) + 1), min(h, math.ceil(h - bottom) + 1))
    rows = gradient_rows(picture.crop(box))
    return rows and [(y + box[1], colour) for y, colour in rows]


def make_sheet(pictures, insets, texture_name, scale):
    """The property list and the PNG, as bytes, for {frame name: image}. Frames that look the same share their pixels."""
    first = {}
    twins = {name: first.setdefault((picture.size, picture.tobytes()), name) for name, picture in pictures.items()}
    padded = {name: _extrude(bleed(pictures[name])) for name in first.values()}
    outlines = {name: outline(pictures[name]) for name in first.values()}
    stars = {name: star(pictures[name], outlines[name]) for name in first.values()}
    gradients = {name: gradient_rows(pictures[name]) for name in first.values()}
    size, places = pack({name: picture.size for name, picture in padded.items()})
    sheet = Image.new("RGBA", size)
    frames = {}
    for name, place in places.items():
        sheet.paste(padded[name], place)
    for name, twin in twins.items():
        x, y = places[twin]
        frames[name] = {"frame": "{{%d,%d},{%d,%d}}" % (x + MARGIN, y + MARGIN, *pictures[name].size)}
        if insets.get(name):
            frames[name]["insets"] = "{%g,%g,%g,%g}" % tuple(insets[name])
            if has_opaque_middle(pictures[name], insets[name], scale):
                frames[name]["opaqueMiddle"] = True
            if rows := middle_rows(pictures[name], insets[name], scale):
                frames[name]["middleRows"] = _rows_text(rows)
        elif rows := gradients[twin]:
            frames[name]["rows"] = _rows_text(rows)
        else:
            if corners := outlines[twin]:
                frames[name]["outline"] = _corners_text(corners)
            if corners := stars[twin]:
                frames[name]["star"] = _corners_text(corners)
                frames[name]["hub"] = "{%g,%g}" % star_hub(pictures[name])
    description = {"frames": frames, "metadata": {"textureFileName": texture_name, "scale": float(scale)}}
    return plistlib.dumps(description), encode(sheet, "png")
