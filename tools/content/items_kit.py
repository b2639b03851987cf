"""Drawing helpers of the item pictures: the registry of item images and the
small shape vocabulary (slabs, blobs, sticks, dots) the food is built from.

Every item image is registered with its canvas, its origin and the geometry
numbers the game reads from the item geometry file. The drawing functions take
those same numbers, so a picture and its coordinates cannot drift apart.
"""
import math
import random

import cairo

import artkit as ak

# Food colours (natural hues, tuned to keep light/dark contrast in greyscale).
C = {
    "bun": ak.BUN,
    "bun_cut": ak.hex_rgb("#f6dca4"),
    "beef": ak.hex_rgb("#7a4326"),
    "grill": ak.hex_rgb("#3f2214"),
    "breaded": ak.hex_rgb("#d98d35"),
    "cheese": ak.hex_rgb("#f7c531"),
    "lettuce": ak.LETTUCE,
    "tomato": ak.KETCHUP,
    "bacon": ak.hex_rgb("#b8463a"),
    "fat": ak.hex_rgb("#f4d3bd"),
    "onion": ak.hex_rgb("#efe6f2"),
    "onion_edge": ak.hex_rgb("#a779a8"),
    "olive": ak.hex_rgb("#3b3138"),
    "crouton": ak.hex_rgb("#d79a4a"),
    "pepper": ak.hex_rgb("#3f9a36"),
    "mushroom": ak.hex_rgb("#d9c3a4"),
    "mush_dark": ak.hex_rgb("#8c6a4c"),
    "pepperoni": ak.hex_rgb("#b8322b"),
    "dough": ak.hex_rgb("#f2d59b"),
    "crust": ak.hex_rgb("#d9953f"),
    "sauce": ak.hex_rgb("#c9362a"),
    "egg_white": ak.hex_rgb("#fbf7ee"),
    "yolk": ak.hex_rgb("#f6a91c"),
    "sausage": ak.hex_rgb("#8a4a2c"),
    "potato": ak.hex_rgb("#e3b65e"),
    "potato_skin": ak.hex_rgb("#a8723d"),
    "fries": ak.hex_rgb("#f5c542"),
    "butter": ak.hex_rgb("#fbe58a"),
    "syrup": ak.hex_rgb("#9a4f16"),
    "cream": ak.CREAM,
    "apple": ak.hex_rgb("#e7c35a"),
    "blueberry": ak.hex_rgb("#3d4d9e"),
    "strawberry": ak.hex_rgb("#e0393e"),
    "jam": ak.hex_rgb("#b5213a"),
    "bread": ak.hex_rgb("#f3e2bb"),
    "bread_crust": ak.hex_rgb("#c78a43"),
    "toast": ak.hex_rgb("#e2a95a"),
    "waffle": ak.hex_rgb("#e2a447"),
    "waffle_raw": ak.hex_rgb("#f1dba0"),
    "pancake": ak.hex_rgb("#e3ab5a"),
    "muffin": ak.hex_rgb("#efdcae"),
    "muffin_toast": ak.hex_rgb("#d9a35a"),
    "hash_raw": ak.hex_rgb("#efe1b4"),
    "hash": ak.hex_rgb("#dc9a35"),
    "donut": ak.hex_rgb("#d38f46"),
    "fudge": ak.hex_rgb("#5a2e1a"),
    "chocolate": ak.hex_rgb("#6e3b22"),
    "vanilla": ak.hex_rgb("#fff4d6"),
    "strawberry_ice": ak.hex_rgb("#f49ab0"),
    "cola": ak.hex_rgb("#4a2414"),
    "orange": ak.hex_rgb("#f28a1e"),
    "lemonlime": ak.hex_rgb("#bfe06a"),
    "milk": ak.hex_rgb("#fbfbf6"),
    "oj": ak.hex_rgb("#f6a623"),
    "coffee": ak.hex_rgb("#3a2016"),
    "cocoa": ak.hex_rgb("#7b4a2e"),
    "plate": ak.hex_rgb("#f7f5f0"),
    "plate_rim": ak.hex_rgb("#c9d6dd"),
    "raw_meat": ak.hex_rgb("#e9908d"),
    "raw_chicken": ak.hex_rgb("#f2c2ae"),
    "salmon_raw": ak.hex_rgb("#f59a78"),
    "salmon": ak.hex_rgb("#e98855"),
    "ham": ak.hex_rgb("#e07a79"),
    "steak": ak.hex_rgb("#7b3c26"),
    "chicken": ak.hex_rgb("#dba55a"),
    "gravy": ak.hex_rgb("#7a4a25"),
    "carrot": ak.hex_rgb("#f07f23"),
    "pea": ak.hex_rgb("#76b83a"),
    "celery": ak.hex_rgb("#9ccf62"),
    "parsley": ak.hex_rgb("#3c8f2c"),
    "corn": ak.hex_rgb("#f6cf3a"),
    "pasta": ak.hex_rgb("#f3d88a"),
    "pie": ak.hex_rgb("#e0a457"),
    "cardboard": ak.hex_rgb("#d7b27a"),
    "paper_red": ak.KETCHUP,
    "cup": ak.hex_rgb("#f4f7f9"),
    "mustard": ak.MUSTARD,
    "ranch": ak.hex_rgb("#f7f3e6"),
    "green_onion": ak.hex_rgb("#4aa83a"),
}

LINE = ak.LINE_ITEM
THIN = 1.5
ICON = ak.LINE_ICON


class ItemImage:
    """One image of the item family: resource id, name (without IMAGE_), canvas
    size, cel count (a single row), origin and its drawing function; plus the
    geometry record for the item geometry file when the image is an item type's."""

    def __init__(self, rid, name, w, h, draw, cels=1, origin=None, record=None):
        self.rid, self.name, self.w, self.h, self.draw, self.cels = rid, name, w, h, draw, cels
        self.post = None  # optional array filter applied after drawing
        self.origin = origin
        self.record = record

    @property
    def ox(self):
        return self.origin[0] if self.origin else 0

    @property
    def oy(self):
        return self.origin[1] if self.origin else 0

    @property
    def file(self):
        return "images/%s.png" % self.name.lower()


REGISTRY = []


def register(rid, name, w, h, draw, cels=1, origin=None, record=None):
    img = ItemImage(rid, name, w, h, draw, cels, origin, record)
    REGISTRY.append(img)
    return img


def canvas(w, h):
    return ak.surface(w, h)


# ---------------------------------------------------------------------------
# Paths


def poly(ctx, pts, close=True):
    ctx.new_sub_path()
    ctx.move_to(*pts[0])
    for p in pts[1:]:
        ctx.line_to(*p)
    if close:
        ctx.close_path()


def smooth(ctx, pts, close=True, tension=0.5):
    """A smooth curve through the points (Catmull-Rom turned into Beziers)."""
    n = len(pts)
    ctx.new_sub_path()
    ctx.move_to(*pts[0])
    last = n if close else n - 1
    for i in range(last):
        p0 = pts[(i - 1) % n] if (close or i > 0) else pts[i]
        p1 = pts[i % n]
        p2 = pts[(i + 1) % n]
        p3 = pts[(i + 2) % n] if (close or i + 2 < n) else p2
        t = tension / 3 * 2
        c1 = (p1[0] + (p2[0] - p0[0]) * t / 2, p1[1] + (p2[1] - p0[1]) * t / 2)
        c2 = (p2[0] - (p3[0] - p1[0]) * t / 2, p2[1] - (p3[1] - p1[1]) * t / 2)
        ctx.curve_to(c1[0], c1[1], c2[0], c2[1], p2[0], p2[1])
    if close:
        ctx.close_path()


def blob_points(cx, cy, rx, ry, n=9, wobble=0.15, seed=1, phase=0.0):
    rnd = random.Random(seed)
    pts = []
    for i in range(n):
        a = phase + 2 * math.pi * i / n
        f = 1 + rnd.uniform(-wobble, wobble)
        pts.append((cx + math.cos(a) * rx * f, cy + math.sin(a) * ry * f))
    return pts


def ellipse(ctx, cx, cy, rx, ry):
    ak.ellipse(ctx, cx, cy, rx, ry)


def arc_of(ctx, cx, cy, rx, ry, a0, a1):
    """Adds an elliptic arc (angles in radians, clockwise on screen) to the path."""
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(rx, ry)
    ctx.arc(0, 0, 1, a0, a1)
    ctx.restore()


def strokes(ctx, layers):
    """Strokes the current path once per (rgb, width), widest first, then clears it."""
    for rgb, width in layers:
        ctx.set_source_rgb(*rgb)
        ctx.set_line_width(width)
        ctx.stroke_preserve()
    ctx.new_path()


def rrect(ctx, x, y, w, h, r):
    ak.rounded_rect(ctx, x, y, w, h, r)


# ---------------------------------------------------------------------------
# Fills


def body(ctx, rgb, box, line=LINE, dark=-0.28, light=0.22):
    """Fills the current path with the two-tone shade over box and outlines it."""
    x0, y0, x1, y1 = box
    ak.fill_shaded(ctx, rgb, x0, y0, x1, y1, dark=dark, light=light)
    if line:
        ak.stroke_outline(ctx, line)
    else:
        ctx.new_path()


def flat(ctx, rgb, alpha=1.0, keep=False):
    ctx.set_source_rgba(*rgb, alpha)
    if keep:
        ctx.fill_preserve()
    else:
        ctx.fill()


def outline(ctx, line=LINE, rgb=ak.OUTLINE):
    ak.stroke_outline(ctx, line, rgb)


def line(ctx, pts, rgb, width, alpha=1.0):
    poly(ctx, pts, close=False)
    ctx.set_source_rgba(*rgb, alpha)
    ctx.set_line_width(width)
    ctx.stroke()


def curve(ctx, pts, rgb, width, alpha=1.0):
    smooth(ctx, pts, close=False)
    ctx.set_source_rgba(*rgb, alpha)
    ctx.set_line_width(width)
    ctx.stroke()


def shine(ctx, cx, cy, rx, ry, alpha=0.5):
    ak.highlight(ctx, cx, cy, rx, ry, alpha)


def dots(ctx, pts, r, rgb, alpha=1.0, ring=None):
    for x, y in pts:
        ellipse(ctx, x, y, r, r * 0.8)
        ctx.set_source_rgba(*rgb, alpha)
        if ring:
            ctx.fill_preserve()
            ctx.set_source_rgba(*ring, alpha)
            ctx.set_line_width(0.8)
            ctx.stroke()
        else:
            ctx.fill()


def scatter(seed, n, x0, y0, x1, y1, inside=None):
    """n deterministic points in a box (optionally only those inside(x, y))."""
    rnd = random.Random(seed)
    pts = []
    tries = 0
    while len(pts) < n and tries < n * 50:
        tries += 1
        p = (rnd.uniform(x0, x1), rnd.uniform(y0, y1))
        if inside is None or inside(*p):
            pts.append(p)
    return pts


def in_ellipse(cx, cy, rx, ry):
    return lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0


def clip_ellipse(ctx, cx, cy, rx, ry):
    ellipse(ctx, cx, cy, rx, ry)
    ctx.clip()


# ---------------------------------------------------------------------------
# Shapes that many items share


def slab(ctx, x0, x1, ytop, ybot, rgb, face=None, r=None, line=LINE, face_h=None):
    """A flat disc seen from the side and a little above: a rounded band from
    ytop to ybot with a lighter elliptic top face (patties, pancakes, buns)."""
    r = (ybot - ytop) / 2 if r is None else r
    rrect(ctx, x0, ytop, x1 - x0, ybot - ytop, r)
    body(ctx, rgb, (x0, ytop, x1, ybot), line)
    if face is not None:
        fh = (ybot - ytop) * 0.45 if face_h is None else face_h
        ellipse(ctx, (x0 + x1) / 2, ytop + fh / 2 + 0.6, (x1 - x0) / 2 - 2.2, fh / 2)
        flat(ctx, face)


def stick(ctx, x, y0, y1, w, rgb, angle=0.0, line=THIN, tip=None):
    """A rounded stick (fry, celery, carrot) from (x, y1) up to y0, leaning by angle."""
    ctx.save()
    ctx.translate(x, y1)
    ctx.rotate(angle)
    rrect(ctx, -w / 2, -(y1 - y0), w, y1 - y0, w / 2.6)
    body(ctx, rgb, (-w / 2, -(y1 - y0), w / 2, 0), line, dark=-0.3, light=0.3)
    if tip is not None:
        rrect(ctx, -w / 2 + 0.8, -(y1 - y0) + 0.8, w - 1.6, 3, 1)
        flat(ctx, tip)
    ctx.restore()


def sphere(ctx, cx, cy, r, rgb, line=THIN, glint=True, ry=None):
    ry = r if ry is None else ry
    ellipse(ctx, cx, cy, r, ry)
    body(ctx, rgb, (cx - r, cy - ry, cx + r, cy + ry), line, dark=-0.35, light=0.3)
    if glint:
        shine(ctx, cx - r * 0.35, cy - ry * 0.4, r * 0.3, ry * 0.22, 0.7)


def grill_marks(ctx, x0, x1, y0, y1, step=8, rgb=None, width=1.6, slope=0.6):
    rgb = C["grill"] if rgb is None else rgb
    x = x0
    while x < x1:
        line(ctx, [(x, y1), (x + (y1 - y0) * slope, y0)], rgb, width, 0.85)
        x += step
