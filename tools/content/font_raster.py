"""Glyph rasterising and packing for the font family.

Each glyph is drawn with cairo at its integer pen position (grey anti-aliasing,
slight hinting, hinted metrics), so that its pixels are what the game's pen
puts on the screen. An outline layer is the glyph's coverage grown by a round
pen of the outline radius. Glyph cells are cropped to their ink with one pixel
of padding and packed left to right in rows."""
import math

import cairo
import numpy as np

FACE_FILES = {
    ("DejaVu Sans", False): "DejaVuSans.ttf",
    ("DejaVu Sans", True): "DejaVuSans-Bold.ttf",
    ("DejaVu Sans Condensed", False): "DejaVuSansCondensed.ttf",
    ("DejaVu Sans Condensed", True): "DejaVuSansCondensed-Bold.ttf",
    ("DejaVu Serif", False): "DejaVuSerif.ttf",
    ("DejaVu Serif", True): "DejaVuSerif-Bold.ttf",
}
FONT_DIRS = ("/usr/share/fonts/truetype/dejavu",)

# Rows of packed cells never get wider than this.
MAX_ROW_WIDTH = 1024


def face_file(family, bold):
    import pathlib

    name = FACE_FILES[(family, bold)]
    for folder in FONT_DIRS:
        path = pathlib.Path(folder) / name
        if path.exists():
            return path
    raise FileNotFoundError(f"{name} not found (package fonts-dejavu-core / fonts-dejavu-extra)")


def _context(family, bold, size, hinted=True):
    surf = cairo.ImageSurface(cairo.FORMAT_A8, 4, 4)
    ctx = cairo.Context(surf)
    weight = cairo.FONT_WEIGHT_BOLD if bold else cairo.FONT_WEIGHT_NORMAL
    ctx.select_font_face(family, cairo.FONT_SLANT_NORMAL, weight)
    ctx.set_font_size(size)
    options = cairo.FontOptions()
    options.set_antialias(cairo.ANTIALIAS_GRAY)
    options.set_hint_style(cairo.HINT_STYLE_SLIGHT if hinted else cairo.HINT_STYLE_NONE)
    options.set_hint_metrics(cairo.HINT_METRICS_ON if hinted else cairo.HINT_METRICS_OFF)
    ctx.set_font_options(options)
    return ctx


def check_face(family, bold, ttf):
    """Fails when the face cairo found under this name is not the font file we
    read kerning from (a substituted face would give wrong metrics)."""
    ctx = _context(family, bold, ttf.units_per_em, hinted=False)
    for char in "AMW0ai":
        got = ctx.text_extents(char).x_advance
        if abs(got - ttf.advance(char)) > 1.0:
            raise RuntimeError(f"cairo's '{family}' (bold={bold}) is not {ttf.path}: {char} {got} != {ttf.advance(char)}")


def round_pen(radius):
    """Offsets (dy, dx) and weights of an anti-aliased disc of the radius."""
    reach = int(math.ceil(radius + 0.5))
    taps = []
    for dy in range(-reach, reach + 1):
        for dx in range(-reach, reach + 1):
            weight = min(1.0, max(0.0, radius + 0.5 - math.hypot(dx, dy)))
            if weight > 0:
                taps.append((dy, dx, weight))
    return taps, reach


def grow(alpha, radius):
    """Coverage grown by a round pen: the largest weighted neighbour."""
    taps, reach = round_pen(radius)
    h, w = alpha.shape
    padded = np.zeros((h + 2 * reach, w + 2 * reach), dtype=np.float32)
    padded[reach:reach + h, reach:reach + w] = alpha
    out = np.zeros_like(alpha)
    for dy, dx, weight in taps:
        view = padded[reach + dy:reach + dy + h, reach + dx:reach + dx + w]
        np.maximum(out, view * weight, out=out)
    return out


class Glyph:
    """One character: advance width and, per layer, the ink cell (alpha array)
    with its offset from the pen position on the baseline to the cell's top-left."""

    def __init__(self, char, advance):
        self.char = char
        self.advance = advance
        self.cells = {}  # layer key -> (alpha array float 0..1, (dx, dy) from pen/baseline)


def rasterise(family, bold, size, chars, outline_radius=0.0):
    """Glyphs of the characters at the pixel size; the font's ascent and
    descent in whole pixels. Layer keys: "main" and, with a radius, "outline"."""
    ctx = _context(family, bold, size)
    # The face's own line metrics (hinted ones round both ends up).
    ascent, descent = _context(family, bold, size, hinted=False).font_extents()[:2]
    margin = int(math.ceil(outline_radius)) + 2
    width = int(size * 2.5) + 2 * margin
    height = int(math.ceil(ascent + descent)) + 2 * margin + 4
    origin_x, baseline = margin + int(size * 0.5), margin + int(math.ceil(ascent)) + 2
    glyphs = []
    for char in chars:
        surf = cairo.ImageSurface(cairo.FORMAT_A8, width, height)
        gc = cairo.Context(surf)
        gc.set_font_face(ctx.get_font_face())
        gc.set_font_size(size)
        gc.set_font_options(ctx.get_font_options())
        gc.move_to(origin_x, baseline)
        gc.show_text(char)
        surf.flush()
        stride = surf.get_stride()
        alpha = np.frombuffer(surf.get_data(), dtype=np.uint8).reshape(height, stride)[:, :width]
        alpha = alpha.astype(np.float32) / 255.0
        glyph = Glyph(char, int(round(gc.text_extents(char).x_advance)))
        layers = {"main": alpha}
        if outline_radius > 0:
            layers["outline"] = grow(alpha, outline_radius)
        for key, cover in layers.items():
            glyph.cells[key] = _crop(cover, origin_x, baseline)
        glyphs.append(glyph)
    return glyphs, int(round(ascent)), int(round(descent))


def _crop(cover, origin_x, baseline):
    ys, xs = np.nonzero(cover > 1.0 / 255)
    if len(xs) == 0:
        return np.zeros((0, 0), dtype=np.float32), (0, 0)
    x0, x1 = max(xs.min() - 1, 0), min(xs.max() + 2, cover.shape[1])
    y0, y1 = max(ys.min() - 1, 0), min(ys.max() + 2, cover.shape[0])
    return cover[y0:y1, x0:x1], (int(x0 - origin_x), int(y0 - baseline))


def pack(cells):
    """Packs alpha cells left to right in rows no wider than MAX_ROW_WIDTH.
    Returns the white RGBA sheet and each cell's rectangle (x, y, w, h)."""
    rects = []
    x = y = row_h = sheet_w = 0
    for cell in cells:
        h, w = cell.shape
        if x > 0 and x + w > MAX_ROW_WIDTH:
            x, y, row_h = 0, y + row_h, 0
        rects.append((x, y, w, h))
        x += w
        row_h = max(row_h, h)
        sheet_w = max(sheet_w, x)
    sheet = np.zeros((max(y + row_h, 1), max(sheet_w, 1), 4), dtype=np.uint8)
    sheet[:, :, :3] = 255
    for cell, (cx, cy, w, h) in zip(cells, rects):
        if w and h:
            sheet[cy:cy + h, cx:cx + w, 3] = np.rint(np.clip(cell, 0, 1) * 255).astype(np.uint8)
    return sheet, rects
