"""Containers and what fills them: paper cups (sodas, floats, shakes), fries
cartons, sundae cups, the glass, the mug, the bowl (cereal and soups), the kids
snack tray. Each family shares one canvas; its back and front masks are drawn
on that canvas, and every finished picture is back + contents + front."""
import math

import artkit as ak
from items_food import SPRINKLE_COLOURS, bits, food, green_bits, shreds, sprinkles
from items_kit import (C, LINE, REGISTRY, THIN, arc_of, strokes, blob_points, body, curve, dots, ellipse, flat, in_ellipse, line, outline, poly,
                       register, rrect, scatter, shine, smooth, sphere, stick)
from items_meals import whip


def mask(rid, name, w, h, draw):
    return register(rid, name, w, h, draw)


def layers(*fns):
    def draw(ctx, it):
        for fn in fns:
            if fn is not None:
                fn(ctx, it)
    return draw


# ---------------------------------------------------------------------------
# Paper cups (clear plastic with a red band at the rim): CUP-S and CUP-L


def front_rim(ctx, cx, cy, rx, ry, rgb, width, line_w):
    """The front half of a container's rim: a coloured lip with a thin outline."""
    ctx.new_sub_path()
    arc_of(ctx, cx, cy, rx, ry, 0, math.pi)
    strokes(ctx, [(rgb, width)])
    arc_of(ctx, cx, cy, rx, ry, 0, math.pi)
    outline(ctx, line_w)


class Cup:
    def __init__(self, w, h, top, bottom, xt, xb, liquid, bubbles):
        self.w, self.h, self.top, self.bottom, self.xt, self.xb = w, h, top, bottom, xt, xb
        self.liquid, self.bubbles = liquid, bubbles
        self.cx = (xt[0] + xt[1]) / 2
        self.rx = (xt[1] - xt[0]) / 2
        self.ry = 3.0

    def body_path(self, ctx, inset=0.0):
        (a, b), (c, d) = self.xt, self.xb
        ctx.new_sub_path()
        ctx.move_to(a + inset, self.top)
        ctx.line_to(c + inset, self.bottom - 3)
        ctx.curve_to(c + inset, self.bottom, d - inset, self.bottom, d - inset, self.bottom - 3)
        ctx.line_to(b - inset, self.top)
        ctx.close_path()

    def x_at(self, y):
        t = (y - self.top) / (self.bottom - self.top)
        return (self.xt[0] + (self.xb[0] - self.xt[0]) * t, self.xt[1] + (self.xb[1] - self.xt[1]) * t)


CUP_S = Cup(46, 56, 16, 54, (9, 37), (13, 33), (11, 18), (16, 25, 30, 49))
CUP_L = Cup(36, 62, 12, 60, (2, 34), (6, 30), (3, 14), (8, 20, 28, 54))


def cup_back(cup):
    def draw(ctx, it):
        cup.body_path(ctx)
        ellipse(ctx, cup.cx, cup.top, cup.rx, cup.ry)
        ak.fill_shaded(ctx, ak.hex_rgb("#dfe8ee"), 0, cup.top, cup.w, cup.bottom, dark=-0.18, light=0.1)
        ctx.new_path()
        ellipse(ctx, cup.cx, cup.top, cup.rx, cup.ry)
        flat(ctx, ak.hex_rgb("#c3d0d8"))
    return draw


def cup_front(cup):
    def draw(ctx, it):
        # the clear wall: a light tint, a highlight stripe and the printed band
        cup.body_path(ctx)
        ctx.set_source_rgba(1, 1, 1, 0.18)
        ctx.fill()
        x0, x1 = cup.x_at(cup.top + 4)
        x2, x3 = cup.x_at(cup.bottom - 4)
        poly(ctx, [(x0 + 3, cup.top + 5), (x0 + 6, cup.top + 5), (x2 + 5, cup.bottom - 5), (x2 + 3, cup.bottom - 5)])
        ctx.set_source_rgba(1, 1, 1, 0.55)
        ctx.fill()
        ctx.save()
        cup.body_path(ctx)
        ctx.clip()
        band = cup.top + 2
        ctx.rectangle(0, band, cup.w, 5)
        flat(ctx, ak.KETCHUP)
        ctx.rectangle(0, band + 5, cup.w, 1.5)
        flat(ctx, ak.MUSTARD)
        ctx.rectangle(0, cup.bottom - 6, cup.w, 6)
        flat(ctx, ak.KETCHUP)
        ctx.restore()
        cup.body_path(ctx)
        outline(ctx, LINE)
        front_rim(ctx, cup.cx, cup.top, cup.rx, cup.ry, ak.WHITE, 1.6, 1.0)
        ellipse(ctx, cup.cx, cup.top, cup.rx, cup.ry)
        outline(ctx, 1.4)
    return draw


def liquid(cup, rgb, level=None, foam=None):
    """Liquid filling the cup from `level` down, with its surface ellipse."""
    def draw(ctx, it):
        lv = cup.top + 3 if level is None else level
        ctx.save()
        cup.body_path(ctx, 1.2)
        ctx.clip()
        ctx.rectangle(0, lv, cup.w, cup.h)
        ak.fill_shaded(ctx, rgb, 0, lv, cup.w, cup.bottom, dark=-0.3, light=0.15)
        ctx.new_path()
        ctx.restore()
        a, b = cup.x_at(lv)
        ellipse(ctx, (a + b) / 2, lv, (b - a) / 2 - 1.2, cup.ry * 0.9)
        flat(ctx, foam if foam else ak.shade(rgb, 0.3))
    return draw


def straw(cup, lean=0.28):
    def draw(ctx, it):
        x = cup.cx + 4
        ctx.save()
        ctx.translate(x, cup.top + 8)
        ctx.rotate(lean)
        rrect(ctx, -2, -cup.top - 6, 4, cup.top + 8, 1.5)
        body(ctx, ak.WHITE, (-2, -cup.top, 2, 0), THIN, dark=-0.1, light=0.0)
        for k in range(4):
            y = -cup.top - 4 + k * 5
            line(ctx, [(-1.3, y), (1.3, y + 2)], ak.KETCHUP, 1.4)
        ctx.restore()
    return draw


def scoop(cup, rgb, cx=None, cy=None, r=None):
    def draw(ctx, it):
        rr = cup.rx * 0.72 if r is None else r
        x = cup.cx if cx is None else cx
        y = cup.top - 1 if cy is None else cy
        pts = blob_points(x, y, rr, rr * 0.78, 10, 0.07, 3)
        smooth(ctx, pts)
        body(ctx, rgb, (x - rr, y - rr, x + rr, y + rr), LINE, dark=-0.25, light=0.2)
        for k in range(4):
            ax = x - rr * 0.6 + k * rr * 0.4
            curve(ctx, [(ax - 2, y + rr * 0.55), (ax, y + rr * 0.7), (ax + 2, y + rr * 0.55)], ak.shade(rgb, -0.3), 1.0)
        shine(ctx, x - rr * 0.35, y - rr * 0.35, rr * 0.28, rr * 0.16, 0.7)
    return draw


def dome(cup, rgb):
    """A shake: its creamy top heaped under a clear domed lid, with a straw."""
    def draw(ctx, it):
        dh = cup.rx * 0.7
        ctx.new_sub_path()
        arc_of(ctx, cup.cx, cup.top, cup.rx, dh, math.pi, 2 * math.pi)
        ctx.close_path()
        path = ctx.copy_path()
        ctx.save()
        ctx.clip()
        smooth(ctx, [(cup.cx - cup.rx, cup.top + 1), (cup.cx - cup.rx * 0.6, cup.top - dh * 0.55),
                     (cup.cx - cup.rx * 0.1, cup.top - dh * 0.8), (cup.cx + cup.rx * 0.5, cup.top - dh * 0.6),
                     (cup.cx + cup.rx, cup.top + 1)])
        ak.fill_shaded(ctx, rgb, 0, cup.top - dh, cup.w, cup.top, dark=-0.2, light=0.25)
        ctx.new_path()
        ctx.restore()
        straw(cup, 0.22)(ctx, it)
        ctx.append_path(path)
        ctx.set_source_rgba(1, 1, 1, 0.3)
        ctx.fill_preserve()
        outline(ctx, THIN)
        ctx.new_sub_path()
        arc_of(ctx, cup.cx, cup.top, cup.rx * 0.8, dh * 0.82, math.pi * 1.15, math.pi * 1.45)
        ctx.set_source_rgba(1, 1, 1, 0.85)
        ctx.set_line_width(1.6)
        ctx.stroke()
        ellipse(ctx, cup.cx, cup.top, cup.rx + 1, cup.ry)
        body(ctx, ak.hex_rgb("#e9eef2"), (cup.cx - cup.rx, cup.top - 3, cup.cx + cup.rx, cup.top + 3), 1.2)
    return draw


FLAVOURS = {"Vanilla": C["vanilla"], "Chocolate": ak.hex_rgb("#8a5234"), "Strawberry": C["strawberry_ice"]}
SODAS = {"Cola": C["cola"], "OrangeSoda": C["orange"], "LemonLimeSoda": C["lemonlime"]}


# ---------------------------------------------------------------------------
# Fries cartons: SIDE-S and SIDE-L


class Carton:
    def __init__(self, w, h, oy):
        self.w, self.h, self.oy = w, h, oy
        self.back_top = h * 0.3
        self.front_top = h * 0.45
        self.dip = 4


SIDE_S = Carton(34, 44, 42)
SIDE_L = Carton(40, 52, 50)


def carton_front_path(ctx, k):
    w = k.w
    ctx.new_sub_path()
    ctx.move_to(2, k.front_top)
    ctx.curve_to(w * 0.3, k.front_top + k.dip, w * 0.7, k.front_top + k.dip, w - 2, k.front_top)
    ctx.line_to(w - 5, k.oy)
    ctx.line_to(5, k.oy)
    ctx.close_path()


def carton_back(k):
    def draw(ctx, it):
        w = k.w
        poly(ctx, [(2, k.front_top), (3.5, k.back_top + 2), (w / 2, k.back_top), (w - 3.5, k.back_top + 2),
                   (w - 2, k.front_top)])
        body(ctx, ak.shade(ak.KETCHUP, -0.35), (2, k.back_top, w - 2, k.front_top), LINE)
    return draw


def carton_front(k):
    def draw(ctx, it):
        carton_front_path(ctx, k)
        body(ctx, ak.KETCHUP, (2, k.front_top, k.w - 2, k.oy), None)
        ctx.save()
        carton_front_path(ctx, k)
        ctx.clip()
        for i in range(-2, 8):
            x = i * k.w / 5
            poly(ctx, [(x, k.oy), (x + 3, k.oy), (x + 3 + k.w * 0.15, k.front_top), (x + k.w * 0.15, k.front_top)])
            ctx.set_source_rgba(*ak.MUSTARD, 0.9)
            ctx.fill()
        ellipse(ctx, k.w / 2, (k.front_top + k.oy) / 2 + 2, k.w * 0.18, k.w * 0.18)
        flat(ctx, ak.CREAM)
        ellipse(ctx, k.w / 2, (k.front_top + k.oy) / 2 + 2, k.w * 0.1, k.w * 0.1)
        flat(ctx, ak.KETCHUP)
        ctx.restore()
        carton_front_path(ctx, k)
        outline(ctx, LINE)
        curve(ctx, [(4, k.front_top + 1.6), (k.w * 0.3, k.front_top + k.dip + 1.5), (k.w * 0.7, k.front_top + k.dip + 1.5),
                    (k.w - 4, k.front_top + 1.6)], ak.shade(ak.KETCHUP, 0.45), 1.2)
    return draw


def fries_fill(k, kind):
    def draw(ctx, it):
        w = k.w
        base = k.front_top + 8
        if kind == "fries":
            n = 9 if w < 38 else 11
            for i in range(n):
                x = 5 + i * (w - 10) / (n - 1)
                top = k.back_top - 8 + (i * 7 % 5) * 1.5
                stick(ctx, x, top, base, 3.6, C["fries"], (i - n / 2) * 0.05, 1.1, ak.shade(C["fries"], -0.1))
        elif kind == "rings":
            pts = [(0.3, 0.1), (0.68, 0.05), (0.5, 0.35), (0.22, 0.5), (0.78, 0.45)]
            for fx, fy in pts:
                cx, cy = w * fx, k.back_top - 4 + fy * 16
                ellipse(ctx, cx, cy, 6.5, 5.5)
                strokes(ctx, [(ak.OUTLINE, 5.2), (C["breaded"], 3.4), (ak.shade(C["breaded"], 0.4), 1.0)])
        else:
            for i in range(6):
                cx = 6 + i * (w - 12) / 5
                pts = [(cx + 3 * math.sin(t * 1.4 + i), k.back_top - 7 + (i % 3) * 2 + t * 2.6) for t in range(8)]
                curve(ctx, pts, ak.OUTLINE, 4.4)
                curve(ctx, pts, ak.hex_rgb("#e9a93a"), 2.8)
                curve(ctx, pts, ak.shade(ak.hex_rgb("#e9a93a"), 0.4), 0.8)
    return draw


# ---------------------------------------------------------------------------
# Sundae cups: SUN-S and SUN-L. The soft-serve fill sits at (+1, 0).


class SundaeCup:
    def __init__(self, w, h, oy, rim_y, rx):
        self.w, self.h, self.oy, self.rim_y, self.rx = w, h, oy, rim_y, rx
        self.cx = w / 2
        self.ry = 3.5
        r = rx * 0.45 * 0.98
        self.tip = (self.cx + 1, round(rim_y - rx * 0.45 * 1.28 - r))  # top of the heap (fill at +1, 0)


SUN_S = SundaeCup(40, 36, 34, 19, 16)
SUN_L = SundaeCup(48, 42, 40, 22, 20)


def sundae_cup_path(ctx, s):
    ctx.new_sub_path()
    ctx.move_to(s.cx - s.rx, s.rim_y)
    ctx.curve_to(s.cx - s.rx + 1, s.rim_y + 9, s.cx - 6, s.oy - 8, s.cx - 3, s.oy - 6)
    ctx.line_to(s.cx - 3, s.oy - 3)
    ctx.line_to(s.cx - 9, s.oy - 1)
    ctx.curve_to(s.cx - 9, s.oy + 0.5, s.cx + 9, s.oy + 0.5, s.cx + 9, s.oy - 1)
    ctx.line_to(s.cx + 3, s.oy - 3)
    ctx.line_to(s.cx + 3, s.oy - 6)
    ctx.curve_to(s.cx + 6, s.oy - 8, s.cx + s.rx - 1, s.rim_y + 9, s.cx + s.rx, s.rim_y)
    ctx.close_path()


def sundae_back(s):
    def draw(ctx, it):
        ellipse(ctx, s.cx, s.rim_y, s.rx, s.ry)
        body(ctx, ak.hex_rgb("#c9dde6"), (s.cx - s.rx, s.rim_y - s.ry, s.cx + s.rx, s.rim_y + s.ry), THIN)
    return draw


def sundae_front(s):
    def draw(ctx, it):
        sundae_cup_path(ctx, s)
        body(ctx, ak.hex_rgb("#e4f1f6"), (s.cx - s.rx, s.rim_y, s.cx + s.rx, s.oy), None, dark=-0.3, light=0.2)
        ctx.save()
        sundae_cup_path(ctx, s)
        ctx.clip()
        for i in range(-4, 5):
            x = s.cx + i * 5
            line(ctx, [(x, s.rim_y), (s.cx + i * 1.2, s.oy - 6)], ak.hex_rgb("#b9d3de"), 1.0)
        ctx.restore()
        sundae_cup_path(ctx, s)
        outline(ctx, LINE)
        front_rim(ctx, s.cx, s.rim_y, s.rx, s.ry, ak.TEAL, 2.6, 0.8)
        shine(ctx, s.cx - s.rx * 0.55, s.rim_y + 5, 1.6, 3, 0.7)
    return draw


def scoops(s, dx=1.0):
    """The ice-cream scoops heaped in the cup (fill drawn one pixel to the right):
    two side by side on the rim and one on top; (cx, cy, r) each."""
    cx = s.cx + dx
    r = s.rx * 0.45
    return [(cx - s.rx * 0.42, s.rim_y - r * 0.45, r), (cx + s.rx * 0.42, s.rim_y - r * 0.45, r),
            (cx, s.rim_y - r * 1.28, r * 0.98)]


def scoop_path(ctx, cx, cy, r):
    """A round scoop with the wavy lip an ice-cream scoop leaves."""
    ctx.new_sub_path()
    ctx.arc(cx, cy, r, math.pi * 0.92, math.pi * 2.08)
    n = 5
    x0, x1 = cx + r * math.cos(math.pi * 0.08), cx + r * math.cos(math.pi * 0.92)
    for i in range(1, n + 1):
        x = x0 + (x1 - x0) * i / n
        xm = x0 + (x1 - x0) * (i - 0.5) / n
        ctx.curve_to(xm, cy + r * 0.62, xm, cy + r * 0.62, x, cy + r * 0.3)
    ctx.close_path()


def swirl_path(ctx, s, dx=1.0):
    """Silhouette of the heaped scoops."""
    for cx, cy, r in scoops(s, dx):
        scoop_path(ctx, cx, cy, r)


def swirl(s, rgb):
    def draw(ctx, it):
        for cx, cy, r in scoops(s):
            scoop_path(ctx, cx, cy, r)
            body(ctx, rgb, (cx - r, cy - r, cx + r, cy + r), LINE, dark=-0.3, light=0.25)
            shine(ctx, cx - r * 0.4, cy - r * 0.45, r * 0.28, r * 0.18, 0.65)
            dots(ctx, [(cx + r * 0.3, cy - r * 0.1), (cx - r * 0.1, cy + r * 0.15)], 0.6, ak.shade(rgb, -0.25))
    return draw


def fudge(s):
    def draw(ctx, it):
        cx = s.cx + 1
        h = s.rim_y - s.tip[1]
        ctx.save()
        swirl_path(ctx, s)
        ctx.clip()
        ctx.new_sub_path()
        ctx.move_to(cx - s.rx * 0.6, s.rim_y - h * 0.55)
        ctx.curve_to(cx - s.rx * 0.4, s.tip[1] - 2, cx + s.rx * 0.4, s.tip[1] - 2, cx + s.rx * 0.6, s.rim_y - h * 0.55)
        for x, b in ((cx + s.rx * 0.45, s.rim_y - 2), (cx + s.rx * 0.1, s.rim_y - h * 0.25),
                     (cx - s.rx * 0.25, s.rim_y - 1), (cx - s.rx * 0.5, s.rim_y - h * 0.3)):
            ctx.line_to(x + 2, s.rim_y - h * 0.5)
            ctx.curve_to(x + 2, b + 2, x - 2, b + 2, x - 2, s.rim_y - h * 0.5)
        ctx.close_path()
        path = ctx.copy_path()
        ak.fill_shaded(ctx, C["fudge"], cx - s.rx, s.tip[1], cx + s.rx, s.rim_y, dark=-0.2, light=0.35)
        ctx.restore()
        ctx.new_path()
        ctx.append_path(path)
        ctx.save()
        swirl_path(ctx, s)
        ctx.clip()
        ctx.append_path(path)
        outline(ctx, THIN)
        ctx.restore()
        shine(ctx, cx - s.rx * 0.2, s.tip[1] + h * 0.3, 2.5, 1.1, 0.6)
    return draw


def sundae_sprinkles(s, on_fudge):
    def draw(ctx, it):
        cx = s.cx + 1
        h = s.rim_y - s.tip[1]
        pts = scatter(81 if on_fudge else 82, 18 if s.w > 44 else 14, cx - s.rx, s.tip[1] + 2, cx + s.rx, s.rim_y - 1,
                      lambda x, y: abs(x - cx) < (s.rx - 3) * ((y - s.tip[1]) / h) ** 0.6 + 1)
        sprinkles(ctx, pts, 3 if on_fudge else 4, 2.8, 1.3)
    return draw


# ---------------------------------------------------------------------------
# Glass, mug, bowl

GLASS = dict(xt=(3, 25), xb=(5.5, 22.5), top=4, bottom=42, ry=2.5)


def glass_path(ctx, inset=0.0):
    (a, b), (c, d) = GLASS["xt"], GLASS["xb"]
    ctx.new_sub_path()
    ctx.move_to(a + inset, GLASS["top"])
    ctx.line_to(c + inset, GLASS["bottom"] - 2)
    ctx.curve_to(c + inset, GLASS["bottom"], d - inset, GLASS["bottom"], d - inset, GLASS["bottom"] - 2)
    ctx.line_to(b - inset, GLASS["top"])
    ctx.close_path()


def glass_back(ctx, it):
    glass_path(ctx)
    ctx.set_source_rgba(*ak.hex_rgb("#cfe3ec"), 0.96)
    ctx.fill()
    ellipse(ctx, 14, GLASS["top"], 11, GLASS["ry"])
    ctx.set_source_rgba(*ak.hex_rgb("#a9c6d3"), 0.9)
    ctx.fill()


def glass_front(ctx, it):
    glass_path(ctx)
    ctx.set_source_rgba(1, 1, 1, 0.22)
    ctx.fill()
    poly(ctx, [(5.5, 8), (8, 8), (9, GLASS["bottom"] - 5), (7, GLASS["bottom"] - 5)])
    ctx.set_source_rgba(1, 1, 1, 0.7)
    ctx.fill()
    rrect(ctx, 6, GLASS["bottom"] - 5, 16, 3.5, 1.5)
    ctx.set_source_rgba(*ak.hex_rgb("#a9c6d3"), 0.9)
    ctx.fill()
    glass_path(ctx)
    outline(ctx, LINE)
    ellipse(ctx, 14, GLASS["top"], 11, GLASS["ry"])
    outline(ctx, 1.2)


def glass_liquid(rgb):
    def draw(ctx, it):
        top = GLASS["top"] + 4
        ctx.save()
        glass_path(ctx, 1.2)
        ctx.clip()
        ctx.rectangle(0, top, it.w, it.h)
        ak.fill_shaded(ctx, rgb, 0, top, it.w, it.h, dark=-0.25, light=0.15)
        ctx.new_path()
        ctx.restore()
        ellipse(ctx, 14, top, 10, 2.2)
        flat(ctx, ak.shade(rgb, 0.35))
    return draw


def banded(ctx, it, path, rgb, box, band, light):
    """A shaded, outlined wall (path draws it) with one painted band (y, height, colour)."""
    path(ctx)
    body(ctx, rgb, box, None, dark=-0.3, light=light)
    ctx.save()
    path(ctx)
    ctx.clip()
    ctx.rectangle(0, band[0], it.w, band[1])
    flat(ctx, band[2])
    ctx.restore()
    path(ctx)
    outline(ctx, LINE)


MUG = dict(x0=3, x1=31, top=7, bottom=34, ry=5.0)


def mug_body(ctx):
    """The mug's outer wall; its top edge is the front half of the rim, so the
    opening stays visible."""
    x0, x1, top, bot = MUG["x0"], MUG["x1"], MUG["top"], MUG["bottom"]
    ctx.new_sub_path()
    ctx.move_to(x0, top)
    ctx.line_to(x0 + 1, bot - 4)
    ctx.curve_to(x0 + 1.5, bot, x1 - 1.5, bot, x1 - 1, bot - 4)
    ctx.line_to(x1, top)
    arc_of(ctx, (x0 + x1) / 2, top, (x1 - x0) / 2, MUG["ry"], 0, math.pi)
    ctx.close_path()


def mug_handle(ctx):
    x1 = MUG["x1"]
    ctx.new_sub_path()
    ctx.move_to(x1 - 1, 11)
    ctx.curve_to(x1 + 9, 9, x1 + 9, 27, x1 - 1, 26)
    ctx.line_to(x1 - 1, 22)
    ctx.curve_to(x1 + 4.5, 22.5, x1 + 4.5, 13.5, x1 - 1, 15)
    ctx.close_path()


MUG_RGB = ak.hex_rgb("#e8503e")


def mug_front(ctx, it):
    mug_handle(ctx)
    body(ctx, MUG_RGB, (MUG["x1"], 9, MUG["x1"] + 9, 27))
    banded(ctx, it, mug_body, MUG_RGB, (MUG["x0"], MUG["top"], MUG["x1"], MUG["bottom"]), (18, 4, ak.CREAM), 0.25)
    cx, rx = (MUG["x0"] + MUG["x1"]) / 2, (MUG["x1"] - MUG["x0"]) / 2
    ctx.new_sub_path()
    arc_of(ctx, cx, MUG["top"], rx, MUG["ry"], 0, math.pi)
    outline(ctx, 1.4)
    shine(ctx, MUG["x0"] + 5, 14, 1.5, 4, 0.45)


def mug_empty(ctx, it):
    cx, rx = (MUG["x0"] + MUG["x1"]) / 2, (MUG["x1"] - MUG["x0"]) / 2
    ellipse(ctx, cx, MUG["top"], rx, MUG["ry"])
    body(ctx, ak.shade(MUG_RGB, 0.55), (cx - rx, MUG["top"] - 4, cx + rx, MUG["top"] + 4), LINE)
    ellipse(ctx, cx, MUG["top"] + 0.8, rx - 2.2, MUG["ry"] - 1.6)
    ak.fill_shaded(ctx, ak.hex_rgb("#b9a49a"), cx - rx, MUG["top"] - 4, cx + rx, MUG["top"] + 4, dark=0.25, light=-0.3)
    ctx.new_path()


def mug_top(rgb, extra=None, level=0.8):
    def draw(ctx, it):
        cx, rx = (MUG["x0"] + MUG["x1"]) / 2, (MUG["x1"] - MUG["x0"]) / 2
        ellipse(ctx, cx, MUG["top"] + level, rx - 2.2, MUG["ry"] - 1.6)
        ak.fill_shaded(ctx, rgb, cx - rx, MUG["top"] - 2, cx + rx, MUG["top"] + 3, dark=-0.2, light=0.25)
        ctx.new_path()
        if extra:
            extra(ctx, cx, MUG["top"] + level)
    return draw


def marshmallows(ctx, cx, cy):
    for x, y in ((cx - 5, cy - 0.5), (cx + 1, cy - 1), (cx + 6, cy + 0.3)):
        rrect(ctx, x - 2, y - 1.6, 4, 3, 1)
        body(ctx, ak.WHITE, (x - 2, y - 2, x + 2, y + 2), 0.8)


def fudge_ribbon(ctx, cx, cy):
    rrect(ctx, cx - 11, cy - 1, 3, 7, 1.5)
    body(ctx, C["fudge"], (cx - 11, cy, cx - 8, cy + 6), 1.0)


BOWL = dict(cx=28, cy=6, rx=26, ry=5, bottom=28)


def bowl_outer(ctx):
    cx, cy, rx, bot = BOWL["cx"], BOWL["cy"], BOWL["rx"], BOWL["bottom"]
    ctx.new_sub_path()
    ctx.move_to(cx - rx, cy)
    ctx.curve_to(cx - rx, cy + 14, cx - 14, bot - 3, cx - 10, bot - 3)
    ctx.line_to(cx - 11, bot)
    ctx.line_to(cx + 11, bot)
    ctx.line_to(cx + 10, bot - 3)
    ctx.curve_to(cx + 14, bot - 3, cx + rx, cy + 14, cx + rx, cy)
    arc_of(ctx, cx, cy, rx, BOWL["ry"], 0, math.pi)
    ctx.close_path()


BOWL_RGB = ak.hex_rgb("#f5f3ee")


def bowl_back(ctx, it):
    ellipse(ctx, BOWL["cx"], BOWL["cy"], BOWL["rx"], BOWL["ry"])
    body(ctx, ak.hex_rgb("#d9dcd8"), (2, 0, 54, 11), LINE, dark=0.1, light=-0.15)


def bowl_front(ctx, it):
    banded(ctx, it, bowl_outer, BOWL_RGB, (2, 6, 54, 28), (14, 3, ak.TEAL), 0.15)
    ctx.new_sub_path()
    arc_of(ctx, BOWL["cx"], BOWL["cy"], BOWL["rx"], BOWL["ry"], 0.05, math.pi - 0.05)
    strokes(ctx, [(ak.WHITE, 1.4)])
    shine(ctx, 10, 12, 3, 1.4, 0.6)


def bowl_surface(rgb, level=1.5, texture=None, seed=1):
    def draw(ctx, it):
        cx, cy, rx, ry = BOWL["cx"], BOWL["cy"] + level, BOWL["rx"] - 2.5, BOWL["ry"] - 1
        ellipse(ctx, cx, cy, rx, ry)
        ak.fill_shaded(ctx, rgb, cx - rx, cy - ry, cx + rx, cy + ry, dark=-0.25, light=0.25)
        ctx.new_path()
        if texture:
            texture(ctx, cx, cy, rx, ry, seed)
    return draw


def flakes(ctx, cx, cy, rx, ry, seed, heap=3.5):
    pts = scatter(seed, 26, cx - rx, cy - ry - heap, cx + rx, cy + ry, in_ellipse(cx, cy - heap / 2, rx - 2, ry + 1))
    for k, (x, y) in enumerate(sorted(pts, key=lambda p: p[1])):
        smooth(ctx, blob_points(x, y, 3.2, 2.0, 6, 0.25, seed * 100 + k))
        body(ctx, ak.hex_rgb("#e9b44c"), (x - 3, y - 2, x + 3, y + 2), 0.8, dark=-0.3, light=0.3)


def rings(ctx, cx, cy, rx, ry, seed, heap=3.5):
    cols = [ak.hex_rgb(c) for c in ("#e8453c", "#f2b632", "#6cb33f", "#8e5bd1", "#f08a2a")]
    pts = scatter(seed, 24, cx - rx, cy - ry - heap, cx + rx, cy + ry, in_ellipse(cx, cy - heap / 2, rx - 2, ry + 1))
    for k, (x, y) in enumerate(sorted(pts, key=lambda p: p[1])):
        ellipse(ctx, x, y, 2.3, 1.8)
        ctx.set_source_rgb(*ak.OUTLINE)
        ctx.set_line_width(2.4)
        ctx.stroke_preserve()
        ctx.set_source_rgb(*cols[k % len(cols)])
        ctx.set_line_width(1.3)
        ctx.stroke()


def oats(ctx, cx, cy, rx, ry, seed):
    dots(ctx, scatter(seed, 30, cx - rx, cy - ry, cx + rx, cy + ry, in_ellipse(cx, cy, rx - 1, ry - 0.5)), 0.8,
         ak.hex_rgb("#b99a62"))


def soup_bits(kind):
    def draw(ctx, cx, cy, rx, ry, seed):
        pts = scatter(seed, 9, cx - rx, cy - ry, cx + rx, cy + ry, in_ellipse(cx, cy, rx - 3, ry - 1))
        if kind == "chicken":
            for k, (x, y) in enumerate(pts):
                if k % 3 == 0:
                    rrect(ctx, x - 1.6, y - 1.2, 3.2, 2.4, 0.8)
                    body(ctx, ak.hex_rgb("#f0d6a8"), (x - 2, y - 1, x + 2, y + 1), 0.7)
                elif k % 3 == 1:
                    curve(ctx, [(x - 3, y), (x - 1, y - 1), (x + 1, y + 0.5), (x + 3, y - 0.5)], ak.hex_rgb("#f8e7a3"),
                          1.3)
                else:
                    ellipse(ctx, x, y, 1.3, 0.9)
                    flat(ctx, C["carrot"])
        elif kind == "potato":
            for k, (x, y) in enumerate(pts[:6]):
                rrect(ctx, x - 1.5, y - 1.1, 3, 2.2, 0.7)
                body(ctx, ak.hex_rgb("#f3e2b0"), (x - 2, y - 1, x + 2, y + 1), 0.7)
        else:
            curve(ctx, [(cx - 10, cy), (cx - 3, cy - 1.5), (cx + 4, cy + 0.5), (cx + 10, cy - 1)], ak.hex_rgb("#f6cfb8"),
                  1.2)
            dots(ctx, [(cx - 4, cy - 1.5), (cx + 6, cy + 1)], 0.8, C["parsley"])
    return draw


def soup_topping(kind):
    def draw(ctx, it):
        cx, cy, rx, ry = BOWL["cx"], BOWL["cy"] + 1.5, BOWL["rx"] - 2.5, BOWL["ry"] - 1
        pts = scatter({"cheese": 91, "bacon": 92, "onion": 93}[kind], 12, cx - rx, cy - ry, cx + rx, cy + ry,
                      in_ellipse(cx, cy, rx - 5, ry - 1))
        if kind == "cheese":
            shreds(ctx, pts, C["cheese"], 9, 3.6, 1.2)
        elif kind == "bacon":
            bits(ctx, pts, C["bacon"], 2.3)
        else:
            green_bits(ctx, pts)
    return draw


# ---------------------------------------------------------------------------
# Kids snack tray (open box seen from above the front)

TRAY = dict(x0=4, x1=68, back=6, floor_top=12, front_top=29, bottom=38)


def tray_box(ctx, it):
    t = TRAY
    poly(ctx, [(t["x0"], t["front_top"]), (t["x0"] + 3, t["back"]), (t["x1"] - 3, t["back"]),
               (t["x1"], t["front_top"]), (t["x1"], t["bottom"] - 2), (t["x0"], t["bottom"] - 2)])
    body(ctx, C["cardboard"], (t["x0"], t["back"], t["x1"], t["bottom"]))
    poly(ctx, [(t["x0"] + 4, t["floor_top"]), (t["x1"] - 4, t["floor_top"]), (t["x1"] - 2.5, t["front_top"]),
               (t["x0"] + 2.5, t["front_top"])])
    ak.fill_shaded(ctx, ak.shade(C["cardboard"], 0.2), t["x0"], t["floor_top"], t["x1"], t["front_top"], dark=-0.2,
                   light=0.15)
    ctx.new_path()
    line(ctx, [(t["x0"] + 3, t["back"]), (t["x0"] + 4, t["floor_top"])], ak.shade(C["cardboard"], -0.4), 1.0)
    line(ctx, [(t["x1"] - 3, t["back"]), (t["x1"] - 4, t["floor_top"])], ak.shade(C["cardboard"], -0.4), 1.0)
    line(ctx, [(t["x0"] + 4, t["floor_top"]), (t["x1"] - 4, t["floor_top"])], ak.shade(C["cardboard"], -0.4), 1.0)
    line(ctx, [(50, t["floor_top"] + 1), (51.5, t["front_top"])], ak.shade(C["cardboard"], -0.3), 1.0)
    tray_front(ctx, it)


def tray_front(ctx, it):
    t = TRAY
    rrect(ctx, t["x0"] - 1.5, t["front_top"], t["x1"] - t["x0"] + 3, t["bottom"] - t["front_top"], 2)
    body(ctx, ak.KETCHUP, (t["x0"], t["front_top"], t["x1"], t["bottom"]), None)
    ctx.save()
    rrect(ctx, t["x0"] - 1.5, t["front_top"], t["x1"] - t["x0"] + 3, t["bottom"] - t["front_top"], 2)
    ctx.clip()
    for i in range(9):
        x = t["x0"] + 3 + i * 8
        ellipse(ctx, x, (t["front_top"] + t["bottom"]) / 2, 1.8, 1.8)
        flat(ctx, ak.MUSTARD if i % 2 else ak.CREAM)
    ctx.restore()
    rrect(ctx, t["x0"] - 1.5, t["front_top"], t["x1"] - t["x0"] + 3, t["bottom"] - t["front_top"], 2)
    outline(ctx, LINE)
    line(ctx, [(t["x0"], t["front_top"] + 1.5), (t["x1"], t["front_top"] + 1.5)], ak.shade(ak.KETCHUP, 0.45), 1.0)


# ---------------------------------------------------------------------------


def register_all():
    # cups
    for size, cup, rid_cont, rid_back, rid_front in (("Small", CUP_S, 487, 735, 699), ("Large", CUP_L, 488, 734, 698)):
        tag = "SM" if size == "Small" else "LG"
        back, front = cup_back(cup), cup_front(cup)
        mask(rid_back, "CONT_DRINKBACK_" + tag, cup.w, cup.h, back)
        mask(rid_front, "CONT_DRINKFRONT_" + tag, cup.w, cup.h, front)
        o = (cup.w // 2, cup.bottom)
        food(rid_cont, size + "DrinkCont", cup.w, cup.h, o, layers(back, front), price=0, layer=0)
        for k, (name, rgb) in enumerate(SODAS.items()):
            food((533 if size == "Small" else 534) + 2 * k, size + name, cup.w, cup.h, o,
                 layers(back, liquid(cup, rgb), straw(cup), front), price=2 if size == "Small" else 3, conveyor=False)
        food(539 if size == "Small" else 540, size + "VanillaColaFloat", cup.w, cup.h, o,
             layers(back, liquid(cup, ak.mix(C["cola"], C["vanilla"], 0.25), foam=C["vanilla"]), straw(cup, -0.3),
                    front, scoop(cup, C["vanilla"])), price=5, conveyor=False)
        for k, (flav, rgb) in enumerate(FLAVOURS.items()):
            base = 547 if size == "Small" else 548
            food(base + 2 * k, size + flav + "ShakePre", cup.w, cup.h, o, layers(back, front, scoop(cup, rgb)),
                 price=4, conveyor=False)
            food(base + 6 + 2 * k, size + flav + "Shake", cup.w, cup.h, o,
                 layers(back, liquid(cup, rgb, cup.top + 1), front, dome(cup, rgb)), price=5, conveyor=False)
    # fries cartons (no back mask: the carton's own picture holds its back)
    for size, k, rid_cont, rid_front in (("Small", SIDE_S, 489, 703), ("Large", SIDE_L, 490, 702)):
        tag = "SM" if size == "Small" else "LG"
        back, front = carton_back(k), carton_front(k)
        mask(rid_front, "CONT_SIDESFRONT_" + tag, k.w, k.h, front)
        o = (k.w // 2, k.oy)
        food(rid_cont, size + "SideCont", k.w, k.h, o, layers(back, front), price=0, layer=0, condimenticon=True)
        base = 541 if size == "Small" else 542
        for j, (name, kind) in enumerate((("Fries", "fries"), ("OnionRings", "rings"), ("CurlyFries", "curly"))):
            food(base + 2 * j, size + name, k.w, k.h, o, layers(back, fries_fill(k, kind), front),
                 price=2 if size == "Small" else 3, layer=0, conveyor=False, condimenticon=True)
    # sundaes
    for size, s, rid_cont, rid_back, rid_front in (("Small", SUN_S, 491, 737, 701), ("Large", SUN_L, 492, 736, 700)):
        tag = "SM" if size == "Small" else "LG"
        back, front = sundae_back(s), sundae_front(s)
        mask(rid_back, "CONT_SUNDAEBACK_" + tag, s.w, s.h, back)
        mask(rid_front, "CONT_SUNDAEFRONT_" + tag, s.w, s.h, front)
        o = (s.w // 2, s.oy)
        food(rid_cont, size + "SundaeCont", s.w, s.h, o, layers(back, front), price=0, layer=0)
        base = 559 if size == "Small" else 560
        for j, (flav, rgb) in enumerate(FLAVOURS.items()):
            food(base + 2 * j, size + flav + "Sundae", s.w, s.h, o, layers(back, swirl(s, rgb), front), price=4,
                 layer=0, conveyor=False, condimenticon=True)
    fudge_l, fudge_s = fudge(SUN_L), fudge(SUN_S)
    food(499, "HotFudge", SUN_L.w, SUN_L.h, (0, 0), fudge_l, price=1, layer=10, conveyor=False,
         subs=[dict(id="Large", absx=0, absy=0), dict(id="Small", absx=0, absy=0),
               dict(id="Donut", absx=0, absy=0)])
    # sundae toppings: the cherry sits on the swirl's tip, a little higher over fudge or sprinkles
    by_name = {it.name: it for it in REGISTRY}
    cherry = by_name["FOOD_Cherry"]
    subs = []
    for tag, s in (("Large", SUN_L), ("Small", SUN_S)):
        ax, ay = int(s.tip[0]) - cherry.ox, int(s.tip[1]) + 2 - cherry.oy
        subs += [dict(id=tag, absx=ax, absy=ay), dict(id=tag + "WithTopping", absx=ax, absy=ay - 2)]
    cherry.record["subs"] = subs
    by_name["FOOD_Sprinkles"].record["subs"] = [dict(id=k, absx=0, absy=0) for k in
                                                ("Large", "Small", "LargeFudge", "SmallFudge", "Donut")]
    food(675, "HotFudge_SM", SUN_S.w, SUN_S.h, (0, 0), fudge_s, price=1, layer=10, conveyor=False)
    food(671, "Sprinkles_SM", SUN_S.w, SUN_S.h, (0, 0), sundae_sprinkles(SUN_S, False), price=1, layer=11,
         conveyor=False)
    food(672, "Sprinkles_Fudge_SM", SUN_S.w, SUN_S.h, (0, 0), sundae_sprinkles(SUN_S, True), price=1, layer=11,
         conveyor=False)
    food(673, "Sprinkles_LG", SUN_L.w, SUN_L.h, (0, 0), sundae_sprinkles(SUN_L, False), price=1, layer=11,
         conveyor=False)
    food(674, "Sprinkles_Fudge_LG", SUN_L.w, SUN_L.h, (0, 0), sundae_sprinkles(SUN_L, True), price=1, layer=11,
         conveyor=False)
    # glass
    mask(705, "GLASS_BACK", 28, 44, glass_back)
    mask(704, "GLASS_FRONT", 28, 44, glass_front)
    food(503, "Glass", 28, 44, (14, 42), layers(glass_back, glass_front), price=0)
    food(576, "MilkGlass", 28, 44, (14, 42), layers(glass_back, glass_liquid(C["milk"]), glass_front), price=2,
         conveyor=False)
    food(577, "OJ", 28, 44, (14, 42), layers(glass_back, glass_liquid(C["oj"]), glass_front), price=3,
         conveyor=False)
    # mug (no back mask: the empty mug is the base)
    mask(728, "COFFEEMUG_FRONT", 40, 36, mug_front)
    food(504, "CoffeeMug", 40, 36, (18, 34), layers(mug_empty, mug_front), price=0, layer=0)
    food(572, "Coffee", 40, 36, (18, 34), layers(mug_empty, mug_top(C["coffee"]), mug_front), price=2,
         conveyor=False)
    food(573, "MilkMug", 40, 36, (18, 34), layers(mug_empty, mug_top(C["milk"]), mug_front), price=2, conveyor=False)
    food(574, "FudgeMug", 40, 36, (18, 34), layers(mug_empty, mug_top(C["fudge"], fudge_ribbon, 2.0), mug_front),
         price=2, conveyor=False)
    food(575, "HotChocolate", 40, 36, (18, 34), layers(mug_empty, mug_top(C["cocoa"], marshmallows), mug_front),
         price=3, layer=0, conveyor=False)
    # bowls, cereals, soups
    mask(729, "BOWL_BACK", 56, 30, bowl_back)
    mask(730, "BOWL_FRONT", 56, 30, bowl_front)
    o = (BOWL["cx"], BOWL["bottom"])
    milk = bowl_surface(C["milk"], 2.0)
    food(661, "Bowl", 56, 30, o, layers(bowl_back, bowl_front), price=0, layer=0, condimenticon=True)
    food(565, "MilkBowl", 56, 30, o, layers(bowl_back, milk, bowl_front), price=1, conveyor=False)
    food(566, "FlakesBowl", 56, 30, o, layers(bowl_back, bowl_surface(ak.hex_rgb("#d9a443"), 2.5, flakes, 1),
                                               bowl_front), price=1, conveyor=False)
    food(567, "FruityOsBowl", 56, 30, o, layers(bowl_back, bowl_surface(ak.hex_rgb("#e9b44c"), 2.5, rings, 2),
                                                 bowl_front), price=1, conveyor=False)
    food(568, "OatmealBowl", 56, 30, o, layers(bowl_back, bowl_surface(ak.hex_rgb("#e6cf98"), 1.5, oats, 3),
                                                bowl_front), price=2, conveyor=False, layer=0)
    food(569, "FlakesMilkBowl", 56, 30, o,
         layers(bowl_back, milk, lambda c, it: flakes(c, 28, 8, 21, 3, 4, 1.0), bowl_front), price=2, conveyor=False)
    food(570, "FruityOsMilkBowl", 56, 30, o,
         layers(bowl_back, milk, lambda c, it: rings(c, 28, 8, 21, 3, 5, 1.0), bowl_front), price=2, conveyor=False)
    food(571, "OatmealMilkBowl", 56, 30, o,
         layers(bowl_back, bowl_surface(ak.hex_rgb("#ecdcb0"), 1.5, oats, 6),
                lambda c, it: curve(c, [(9, 8), (18, 10.5), (30, 9.5), (44, 10.5), (48, 8)], C["milk"], 1.6),
                bowl_front), price=2, conveyor=False, layer=0)
    for rid, name, rgb, kind in ((662, "ChickenSoup", ak.hex_rgb("#e9c35c"), "chicken"),
                                 (663, "PotatoSoup", ak.hex_rgb("#efe0b4"), "potato"),
                                 (664, "TomatoSoup", ak.hex_rgb("#d8452f"), "tomato")):
        food(rid, name, 56, 30, o, layers(bowl_back, bowl_surface(rgb, 1.5, soup_bits(kind), rid), bowl_front),
             price=3, layer=0, conveyor=False, condimenticon=True, height=BOWL["bottom"] - BOWL["cy"] - 2)
    for rid, name, kind, layer in ((609, "ShreddedCheese_Soup", "cheese", 1), (610, "BaconBits_Soup", "bacon", 2),
                                   (611, "GreenOnions_Soup", "onion", 3)):
        food(rid, name, 56, 30, (0, 0), soup_topping(kind), price=1, layer=layer, conveyor=False, absx=0, absy=0)
    food(532, "WhipCream_Mug", 30, 18, (15, 16), lambda c, it: whip(c, 15, 16, 12, 14), price=1, conveyor=False,
         layer=10, absx=(MUG["x0"] + MUG["x1"]) // 2 - 15, absy=MUG["top"] + 2 - 16)
    # snack tray: the pieces' rows begin at (35, 18) and (50, 22) of this canvas
    food(470, "SnackTray", 72, 40, (36, 36), tray_box, price=0, layer=0, condimenticon=True)
    food(479, "SnackTrayFront", 72, 40, (36, 36), tray_front, price=0, layer=50, conveyor=False)
    for rid, name, rgb, pos in ((480, "SnackDipKetchup", ak.KETCHUP, (53, 10)),
                                (481, "SnackDipMustard", ak.MUSTARD, (55, 16)),
                                (482, "SnackDipRanch", C["ranch"], (53, 22))):
        from items_food import dip_cup
        food(rid, name, 16, 10, (0, 0), dip_cup(rgb), price=1, layer=30, conveyor=False, absx=pos[0], absy=pos[1])
