"""Shared drawing kit of the picture generators.

One palette, one outline style and one way of writing PNG files, so that every
family of pictures reads as one world. Light comes from the upper left; the
outline is a dark warm brown, never black.

Cairo draws into premultiplied ARGB surfaces; `save_png` turns them into 8-bit
RGBA PNG files with straight alpha (what the game's image reader expects).
"""
import math
import pathlib

import cairo
import numpy as np

# Anchor colours (0..1 floats), named for what they are used for.
OUTLINE = (0x3B / 255, 0x2A / 255, 0x20 / 255)
KETCHUP = (0xD8 / 255, 0x40 / 255, 0x2F / 255)
MUSTARD = (0xF2 / 255, 0xB6 / 255, 0x32 / 255)
LETTUCE = (0x6C / 255, 0xB3 / 255, 0x3F / 255)
BUN = (0xE8 / 255, 0xA9 / 255, 0x4B / 255)
CREAM = (0xFB / 255, 0xF1 / 255, 0xDC / 255)
TEAL = (0x3A / 255, 0xA6 / 255, 0xA0 / 255)
NIGHT = (0x2C / 255, 0x3E / 255, 0x66 / 255)
CHROME = (0xB8 / 255, 0xC2 / 255, 0xCC / 255)
WHITE = (1.0, 1.0, 1.0)

# Outline widths by scale.
LINE_ITEM = 2.0  # items of about 60 px
LINE_BIG = 3.0  # machines, customers, big pieces
LINE_ICON = 1.25  # tiny icons


def hex_rgb(text):
    """'#d8402f' -> (r, g, b) floats."""
    text = text.lstrip("#")
    return tuple(int(text[i:i + 2], 16) / 255 for i in (0, 2, 4))


def shade(rgb, amount):
    """Darker (amount < 0) or lighter (amount > 0) version of a colour; amount in -1..1."""
    if amount < 0:
        return tuple(c * (1 + amount) for c in rgb)
    return tuple(c + (1 - c) * amount for c in rgb)


def mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def surface(width, height):
    """A transparent ARGB surface and its context, with round joins and caps."""
    surf = cairo.ImageSurface(cairo.FORMAT_ARGB32, int(width), int(height))
    ctx = cairo.Context(surf)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    return surf, ctx


def fill_shaded(ctx, rgb, x0, y0, x1, y1, dark=-0.25, light=0.25):
    """Fills the current path with the two-tone look: the base colour, lighter
    toward the upper left and darker toward the lower right of the box
    (x0, y0)-(x1, y1). Keeps the path."""
    grad = cairo.LinearGradient(x0, y0, x1, y1)
    grad.add_color_stop_rgb(0.0, *shade(rgb, light))
    grad.add_color_stop_rgb(0.45, *rgb)
    grad.add_color_stop_rgb(1.0, *shade(rgb, dark))
    ctx.set_source(grad)
    ctx.fill_preserve()


def stroke_outline(ctx, width=LINE_ITEM, rgb=OUTLINE):
    """Strokes the current path with the outline colour and clears the path."""
    ctx.set_source_rgb(*rgb)
    ctx.set_line_width(width)
    ctx.stroke()


def rounded_rect(ctx, x, y, w, h, r):
    r = max(0.0, min(r, w / 2, h / 2))
    ctx.new_sub_path()
    ctx.arc(x + w - r, y + r, r, -math.pi / 2, 0)
    ctx.arc(x + w - r, y + h - r, r, 0, math.pi / 2)
    ctx.arc(x + r, y + h - r, r, math.pi / 2, math.pi)
    ctx.arc(x + r, y + r, r, math.pi, 3 * math.pi / 2)
    ctx.close_path()


def ellipse(ctx, cx, cy, rx, ry):
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(max(rx, 1e-6), max(ry, 1e-6))
    ctx.new_sub_path()
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()


def highlight(ctx, cx, cy, rx, ry, alpha=0.45):
    """A small soft-edged light spot (upper left of a shape)."""
    ellipse(ctx, cx, cy, rx, ry)
    ctx.set_source_rgba(1, 1, 1, alpha)
    ctx.fill()


def _unpremultiply_formula(colour, alpha):
    """Straight colour of premultiplied channel values (float32 arrays), rounded:
    the colour scaled up by 255 / alpha, nothing where alpha is 0."""
    rgb = np.where(alpha > 0, np.clip(colour * 255.0 / np.maximum(alpha, 1), 0, 255), 0)
    return np.rint(rgb).astype(np.uint8)


# The formula's result for every pair of 8-bit values, at alpha * 256 + colour:
# a picture is converted by looking its pixels up, with the same bytes.
_UNPREMULTIPLY = _unpremultiply_formula(np.arange(256, dtype=np.float32)[None, :],
                                        np.arange(256, dtype=np.float32)[:, None]).ravel()


def to_rgba(surf):
    """Straight-alpha RGBA array (height, width, 4) of uint8 from a cairo surface."""
    surf.flush()
    w, h, stride = surf.get_width(), surf.get_height(), surf.get_stride()
    bgra = np.frombuffer(surf.get_data(), dtype=np.uint8).reshape(h, stride)[:, : w * 4].reshape(h, w, 4)
    row = bgra[:, :, 3].astype(np.intp) << 8
    out = np.empty((h, w, 4), dtype=np.uint8)
    for channel in range(3):
        np.take(_UNPREMULTIPLY, row + bgra[:, :, 2 - channel], out=out[:, :, channel])
    out[:, :, 3] = bgra[:, :, 3]
    return out


def read_png(path):
    """Straight-alpha RGBA array of a PNG file."""
    return to_rgba(cairo.ImageSurface.create_from_png(str(path)))


def from_rgba(rgba):
    """A cairo surface holding a straight-alpha RGBA array (for composing)."""
    h, w = rgba.shape[:2]
    surf = cairo.ImageSurface(cairo.FORMAT_ARGB32, w, h)
    stride = surf.get_stride()
    a = rgba[:, :, 3:4].astype(np.float32) / 255.0
    bgra = np.concatenate([rgba[:, :, 2::-1].astype(np.float32) * a, rgba[:, :, 3:4].astype(np.float32)], axis=2)
    data = np.zeros((h, stride), dtype=np.uint8)
    data[:, : w * 4] = np.rint(bgra).astype(np.uint8).reshape(h, w * 4)
    surf.get_data()[:] = data.tobytes()
    surf.mark_dirty()
    return surf


def save_png(rgba_or_surface, path):
    """Writes an 8-bit RGBA PNG with straight alpha. Accepts a cairo surface or
    a (h, w, 4) uint8 array. Creates the folder. Fully transparent pixels are
    written as transparent black, so the files are deterministic."""
    import zlib
    import struct

    rgba = to_rgba(rgba_or_surface) if isinstance(rgba_or_surface, cairo.ImageSurface) else rgba_or_surface
    rgba = np.ascontiguousarray(rgba, dtype=np.uint8).copy()
    rgba[rgba[:, :, 3] == 0] = 0
    h, w = rgba.shape[:2]
    raw = b"".join(b"\x00" + rgba[y].tobytes() for y in range(h))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 6)) + chunk(b"IEND", b"")
    path = pathlib.Path(path)
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(png)


def strip(cels, rows=1):
    """Joins equally sized RGBA cels into one sheet: a single row (rows=1) or a
    single column (rows=len(cels)), as the manifest's rows/cols cut it."""
    if rows == 1:
        return np.concatenate(cels, axis=1)
    return np.concatenate(cels, axis=0)


def contact_sheet(entries, path, cell=128, columns=10, background=(0.93, 0.9, 0.84)):
    """A review sheet: each entry is (label, rgba array); pictures are scaled to
    fit a cell, with the label under them."""
    rows = max(1, (len(entries) + columns - 1) // columns)
    label_h = 14
    surf, ctx = surface(columns * cell, rows * (cell + label_h))
    ctx.set_source_rgb(*background)
    ctx.paint()
    for i, (label, rgba) in enumerate(entries):
        cx, cy = (i % columns) * cell, (i // columns) * (cell + label_h)
        img = from_rgba(rgba)
        h, w = rgba.shape[:2]
        s = min(1.0, (cell - 4) / max(w, 1), (cell - 4) / max(h, 1))
        ctx.save()
        ctx.translate(cx + (cell - w * s) / 2, cy + (cell - h * s) / 2)
        ctx.scale(s, s)
        ctx.set_source_surface(img, 0, 0)
        ctx.paint()
        ctx.restore()
        ctx.set_source_rgb(*OUTLINE)
        ctx.select_font_face("DejaVu Sans", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_NORMAL)
        ctx.set_font_size(9)
        ctx.move_to(cx + 2, cy + cell + 10)
        ctx.show_text(str(label)[:24])
    save_png(surf, path)
