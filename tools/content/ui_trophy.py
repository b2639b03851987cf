"""Trophies, flairs and relax badges, all drawn in gold (the game derives the
silver and bronze looks by shifting hue, saturation and lightness, so the art
keeps to one yellow-gold hue plus neutral whites); the fame screen's trophy
silhouettes, slot frames and light burst."""
import math

import cairo
import numpy as np

import artkit as ak
import ui_kit as k

G = k.GOLD
GD = k.GOLD_DARK
GL = k.GOLD_LIGHT
OUTG = ak.hex_rgb("#5a3f08")  # warm dark-gold outline (stays in the gold hue)


def gold_fill(ctx, x0, y0, x1, y1):
    g = cairo.LinearGradient(x0, y0, x1, y1)
    g.add_color_stop_rgb(0.0, *GL)
    g.add_color_stop_rgb(0.35, *G)
    g.add_color_stop_rgb(0.7, *ak.shade(G, -0.12))
    g.add_color_stop_rgb(1.0, *GD)
    ctx.set_source(g)
    ctx.fill_preserve()


def gstroke(ctx, lw=2.0):
    ak.stroke_outline(ctx, lw, OUTG)


def gold_shape(ctx, lw=2.0):
    x0, y0, x1, y1 = ctx.fill_extents()
    gold_fill(ctx, x0, y0, x1, y1)
    gstroke(ctx, lw)


def shine(ctx, x, y, w, h):
    k.rrect(ctx, x, y, w, h, min(w, h) / 2)
    k.set_rgb(ctx, ak.WHITE, 0.55)
    ctx.fill()


def plate(ctx, x, y, w, h):
    """Neutral engraving plate (stays white in every metal)."""
    k.rrect(ctx, x, y, w, h, 2)
    k.set_rgb(ctx, ak.hex_rgb("#f4f1ea"))
    ctx.fill_preserve()
    gstroke(ctx, 1.2)


def cup(ctx, cx, top, w, h, color=None, lw=2.0, handles=True, lid=False, stem=0.22, base_steps=2):
    """A two-handled cup whose rim is at `top`, centred on cx, w x h."""
    bowl_h = h * 0.5
    rw = w * 0.36
    if handles:
        for sgn in (-1, 1):
            ctx.new_path()
            ctx.arc(cx + sgn * rw * 0.98, top + bowl_h * 0.36, bowl_h * 0.3, -math.pi / 2, math.pi / 2) if sgn > 0 else \
                ctx.arc_negative(cx - rw * 0.98, top + bowl_h * 0.36, bowl_h * 0.3, -math.pi / 2, math.pi / 2)
            k.double_stroke(ctx, max(3.0, w * 0.07) + 2 * lw, OUTG, max(3.0, w * 0.07), G)
    # bowl
    ctx.new_path()
    ctx.move_to(cx - rw, top)
    ctx.line_to(cx + rw, top)
    ctx.curve_to(cx + rw, top + bowl_h * 0.8, cx + rw * 0.4, top + bowl_h, cx + w * 0.06, top + bowl_h * 1.02)
    ctx.line_to(cx - w * 0.06, top + bowl_h * 1.02)
    ctx.curve_to(cx - rw * 0.4, top + bowl_h, cx - rw, top + bowl_h * 0.8, cx - rw, top)
    ctx.close_path()
    gold_shape(ctx, lw)
    # rim lip
    k.ellipse(ctx, cx, top, rw, max(2.0, h * 0.035))
    k.set_rgb(ctx, GD)
    ctx.fill_preserve()
    gstroke(ctx, lw * 0.7)
    # stem and knot
    sy = top + bowl_h * 1.02
    sh = h * stem
    k.rrect(ctx, cx - w * 0.05, sy - 1, w * 0.1, sh, 2)
    gold_shape(ctx, lw)
    k.ellipse(ctx, cx, sy + sh * 0.45, w * 0.09, sh * 0.18)
    gold_shape(ctx, lw * 0.8)
    # base steps
    by = sy + sh - 1
    rest = top + h - by
    for i in range(base_steps):
        bw = w * (0.36 + 0.14 * i)
        bh = rest / base_steps
        k.rrect(ctx, cx - bw / 2, by + i * bh, bw, bh, 2.5)
        gold_shape(ctx, lw)
    if base_steps >= 2:
        plate(ctx, cx - w * 0.16, by + rest / base_steps + rest * 0.12, w * 0.32, rest / base_steps * 0.55)
    if lid:
        ctx.new_path()
        ctx.move_to(cx - rw * 0.95, top)
        ctx.curve_to(cx - rw * 0.8, top - h * 0.16, cx + rw * 0.8, top - h * 0.16, cx + rw * 0.95, top)
        ctx.close_path()
        gold_shape(ctx, lw)
        k.circle(ctx, cx, top - h * 0.16, w * 0.07)
        gold_shape(ctx, lw)
    shine(ctx, cx - rw * 0.7, top + bowl_h * 0.15, w * 0.06, bowl_h * 0.5)


def _bowl(ctx, cx, rim, half, depth, foot, ctrl, lip):
    """A gold bowl whose rim (half width `half`) is at y `rim`, `depth` deep,
    narrowing to a foot of half width `foot`; `ctrl` shapes its sides."""
    c1x, c1y, c2x, c2y = ctrl
    ctx.new_path()
    ctx.move_to(cx - half, rim)
    ctx.line_to(cx + half, rim)
    ctx.curve_to(cx + c1x, rim + c1y, cx + c2x, rim + c2y, cx + foot, rim + depth)
    ctx.line_to(cx - foot, rim + depth)
    ctx.curve_to(cx - c2x, rim + c2y, cx - c1x, rim + c1y, cx - half, rim)
    ctx.close_path()
    gold_shape(ctx, 2.2)
    k.ellipse(ctx, cx, rim, half, lip)
    k.set_rgb(ctx, GD)
    ctx.fill_preserve()
    gstroke(ctx, 1.4)


def trophy(shape, w, h):
    """Trophy picture of one of the seven shapes (rim at the reference
    point of the flair table: axis x = w / 2, y = 10 + the shape's shift)."""
    surf, ctx = k.new(w, h)
    cx = w / 2
    if shape == 1:
        cup(ctx, cx, 10, 80, h - 12, lw=2.2)
    elif shape == 2:
        # medium cup on a round base
        cup(ctx, cx, 15, 66, h - 17, lw=2.0, base_steps=1, stem=0.2)
        k.ellipse(ctx, cx, h - 6, 22, 4.5)
        gold_shape(ctx, 1.8)
    elif shape == 3:
        cup(ctx, cx, 28, 74, h - 30, lw=2.2, lid=True)
        # finial spike above the lid
        ctx.move_to(cx, 6)
        ctx.line_to(cx + 4, 14)
        ctx.line_to(cx - 4, 14)
        ctx.close_path()
        gold_shape(ctx, 1.5)
    elif shape == 4:
        # slim column with a star on top
        k.star(ctx, cx, 13, 12, G, 1.8)
        ctx.save()
        ctx.new_path()
        k.star_path(ctx, cx, 13, 12, 0.5)
        gold_shape(ctx, 1.8)
        ctx.restore()
        k.rrect(ctx, cx - 8, 24, 16, h - 42, 3)
        gold_shape(ctx, 2)
        for xx in (-3.5, 0, 3.5):
            ctx.move_to(cx + xx, 28)
            ctx.line_to(cx + xx, h - 22)
        ctx.set_line_width(1)
        k.set_rgb(ctx, GD)
        ctx.stroke()
        k.rrect(ctx, cx - 20, h - 20, 40, 8, 2)
        gold_shape(ctx, 2)
        k.rrect(ctx, cx - 25, h - 12, 50, 10, 2)
        gold_shape(ctx, 2)
        plate(ctx, cx - 12, h - 10, 24, 6)
        shine(ctx, cx - 6, 28, 2.5, h - 56)
    elif shape == 5:
        # tall goblet: narrow deep bowl on a long stem
        rim = 28
        _bowl(ctx, cx, rim, 24, 38, 4, (22, 30, 10, 36), 3)
        k.rrect(ctx, cx - 3.5, rim + 37, 7, h - rim - 52, 2)
        gold_shape(ctx, 2)
        k.ellipse(ctx, cx, rim + 48, 7, 3.5)
        gold_shape(ctx, 1.6)
        ctx.new_path()
        ctx.move_to(cx - 6, h - 16)
        ctx.curve_to(cx - 10, h - 10, cx - 24, h - 9, cx - 26, h - 4)
        ctx.line_to(cx + 26, h - 4)
        ctx.curve_to(cx + 24, h - 9, cx + 10, h - 10, cx + 6, h - 16)
        ctx.close_path()
        gold_shape(ctx, 2)
        shine(ctx, cx - 16, rim + 6, 4, 18)
        # two wing-like handles
        for sgn in (-1, 1):
            ctx.new_path()
            ctx.move_to(cx + sgn * 22, rim + 8)
            ctx.curve_to(cx + sgn * 36, rim + 2, cx + sgn * 36, rim + 22, cx + sgn * 12, rim + 32)
            k.double_stroke(ctx, 6, OUTG, 3, G)
    elif shape == 6:
        # very wide bowl
        rim = 17
        for sgn in (-1, 1):
            ctx.new_path()
            ctx.arc(cx + sgn * 46, rim + 12, 8, 0, 2 * math.pi)
            k.double_stroke(ctx, 8, OUTG, 4.5, G)
        _bowl(ctx, cx, rim, 50, 40, 8, (46, 34, 20, 40), 3.5)
        k.rrect(ctx, cx - 6, rim + 39, 12, 12, 2)
        gold_shape(ctx, 2)
        k.rrect(ctx, cx - 30, rim + 50, 60, 9, 2)
        gold_shape(ctx, 2)
        k.rrect(ctx, cx - 36, h - 12, 72, 10, 2)
        gold_shape(ctx, 2)
        plate(ctx, cx - 14, h - 10, 28, 6)
        shine(ctx, cx - 36, rim + 6, 16, 4)
    elif shape == 7:
        # shield plaque on a stand
        top = 16
        ctx.new_path()
        ctx.move_to(cx - 28, top)
        ctx.line_to(cx + 28, top)
        ctx.line_to(cx + 28, top + 26)
        ctx.curve_to(cx + 28, top + 42, cx + 10, top + 50, cx, top + 55)
        ctx.curve_to(cx - 10, top + 50, cx - 28, top + 42, cx - 28, top + 26)
        ctx.close_path()
        gold_shape(ctx, 2.2)
        ctx.new_path()
        ctx.move_to(cx - 21, top + 6)
        ctx.line_to(cx + 21, top + 6)
        ctx.line_to(cx + 21, top + 25)
        ctx.curve_to(cx + 21, top + 37, cx + 8, top + 43, cx, top + 47)
        ctx.curve_to(cx - 8, top + 43, cx - 21, top + 37, cx - 21, top + 25)
        ctx.close_path()
        k.set_rgb(ctx, GD)
        ctx.set_line_width(1.5)
        ctx.stroke()
        k.star(ctx, cx, top + 24, 11, GL, 1.5)
        k.rrect(ctx, cx - 4, top + 52, 8, h - top - 64, 2)
        gold_shape(ctx, 1.8)
        k.rrect(ctx, cx - 24, h - 12, 48, 10, 2)
        gold_shape(ctx, 2)
        plate(ctx, cx - 10, h - 10, 20, 6)
        shine(ctx, cx - 24, top + 4, 4, 22)
    return surf


TROPHY_SIZES = {1: (110, 80), 2: (90, 80), 3: (96, 98), 4: (56, 82), 5: (80, 98), 6: (118, 86), 7: (72, 86)}


# ---------------------------------------------------------------- flairs

def _wing(ctx, x, y, length, height, sgn, feathers=4, lw=1.8):
    """One bird wing from the root (x, y) sweeping up and out to side sgn:
    a curved leading edge and a scalloped row of feathers underneath."""
    tip = (x + sgn * length, y - height * 0.55)
    ctx.new_path()
    ctx.move_to(x, y)
    ctx.curve_to(x + sgn * length * 0.25, y - height * 0.6, x + sgn * length * 0.7, y - height * 0.75, *tip)
    # feather scallops back toward the root along the lower edge
    px, py = tip
    for i in range(feathers):
        t0 = i / feathers
        t1 = (i + 1) / feathers
        ex = x + sgn * length * (1 - t1)
        ey = y - height * 0.55 * (1 - t1) + height * 0.25 * math.sin(math.pi * t1)
        mx = (px + ex) / 2 + sgn * 2
        my = max(py, ey) + height * 0.22
        ctx.curve_to(mx, my, mx, my, ex, ey)
        px, py = ex, ey
    ctx.close_path()
    gold_shape(ctx, lw)
    # feather lines
    for i in range(1, feathers):
        t = i / feathers
        fx = x + sgn * length * (1 - t)
        fy = y - height * 0.55 * (1 - t) + height * 0.25 * math.sin(math.pi * t)
        ctx.move_to(fx, fy)
        ctx.line_to(fx + sgn * length * 0.12, fy - height * 0.35)
    ctx.set_line_width(1)
    k.set_rgb(ctx, GD)
    ctx.stroke()


def flair(name, w, h):
    surf, ctx = k.new(w, h)
    cx = w / 2
    if name == "BIGRIBBON":
        # big rosette ribbon: loops out to the sides and tails down
        for sgn in (-1, 1):
            ctx.new_path()
            ctx.move_to(cx, h * 0.35)
            ctx.curve_to(cx + sgn * w * 0.2, h * 0.0, cx + sgn * w * 0.5, h * 0.05, cx + sgn * w * 0.47, h * 0.4)
            ctx.curve_to(cx + sgn * w * 0.44, h * 0.7, cx + sgn * w * 0.2, h * 0.6, cx, h * 0.45)
            ctx.close_path()
            gold_shape(ctx, 2)
            ctx.new_path()
            ctx.move_to(cx + sgn * 6, h * 0.45)
            ctx.line_to(cx + sgn * w * 0.28, h * 0.95)
            ctx.line_to(cx + sgn * w * 0.2, h * 0.85)
            ctx.line_to(cx + sgn * w * 0.13, h * 0.98)
            ctx.line_to(cx - sgn * 2, h * 0.5)
            ctx.close_path()
            gold_shape(ctx, 1.8)
        k.circle(ctx, cx, h * 0.4, h * 0.16)
        gold_shape(ctx, 2)
    elif name == "BIGSTAR":
        k.star_path(ctx, cx, h / 2 + 2, w / 2 - 3, 0.5)
        gold_shape(ctx, 2.4)
        k.star_path(ctx, cx, h / 2 + 3, w / 2 - 16, 0.5)
        k.set_rgb(ctx, GL, 0.8)
        ctx.fill()
    elif name in ("BIRDWINGS", "BIRDWINGSWIDE"):
        for sgn in (-1, 1):
            _wing(ctx, cx + sgn * 8, h * 0.8, w / 2 - 10, h * 0.92, sgn, 4 if name == "BIRDWINGS" else 5)
    elif name == "BUTTERFLYWINGS":
        for sgn in (-1, 1):
            ctx.new_path()
            ctx.move_to(cx + sgn * 4, h * 0.5)
            ctx.curve_to(cx + sgn * w * 0.2, h * 0.0, cx + sgn * w * 0.5, h * 0.02, cx + sgn * w * 0.47, h * 0.35)
            ctx.curve_to(cx + sgn * w * 0.45, h * 0.55, cx + sgn * w * 0.25, h * 0.55, cx + sgn * 6, h * 0.55)
            ctx.close_path()
            gold_shape(ctx, 1.8)
            ctx.new_path()
            ctx.move_to(cx + sgn * 5, h * 0.55)
            ctx.curve_to(cx + sgn * w * 0.3, h * 0.6, cx + sgn * w * 0.38, h * 0.95, cx + sgn * w * 0.2, h * 0.95)
            ctx.curve_to(cx + sgn * w * 0.1, h * 0.95, cx + sgn * 6, h * 0.75, cx + sgn * 5, h * 0.55)
            ctx.close_path()
            gold_shape(ctx, 1.8)
            k.circle(ctx, cx + sgn * w * 0.3, h * 0.3, h * 0.09)
            k.set_rgb(ctx, GL)
            ctx.fill()
    elif name == "CROWN":
        ctx.move_to(3, h - 4)
        ctx.line_to(3, 7)
        ctx.line_to(10, 14)
        ctx.line_to(cx, 3)
        ctx.line_to(w - 10, 14)
        ctx.line_to(w - 3, 7)
        ctx.line_to(w - 3, h - 4)
        ctx.close_path()
        gold_shape(ctx, 1.6)
        for (x, y) in ((3, 6), (cx, 3), (w - 3, 6)):
            k.circle(ctx, x, y, 2.3)
            gold_shape(ctx, 1)
        k.rrect(ctx, 5, h - 9, w - 10, 4, 1)
        k.set_rgb(ctx, ak.WHITE, 0.6)
        ctx.fill()
    elif name == "HORSESHOE":
        hc, hr, hw = h * 0.56, h * 0.42, 11
        ctx.new_path()
        ctx.arc(cx, hc + 4, hr, math.pi * 0.82, math.pi * 2.18)
        ctx.set_line_cap(cairo.LINE_CAP_BUTT)
        k.double_stroke(ctx, hw + 4, OUTG, hw, G)
        for i in range(7):
            a = math.pi * (0.9 + i * 1.2 / 6)
            x, y = cx + hr * math.cos(a), hc + 4 + hr * math.sin(a)
            k.circle(ctx, x, y, 1.8)
            k.set_rgb(ctx, OUTG)
            ctx.fill()
    elif name == "LAUREL":
        for sgn in (-1, 1):
            pts = []
            for i in range(9):
                t = i / 8
                a = math.radians(172 - 78 * t)
                pts.append((cx - sgn * 52 * math.cos(a),
                            6 + 58 * math.sin(a) - 4 * t))
            ctx.new_path()
            ctx.move_to(*pts[0])
            for p in pts[1:]:
                ctx.line_to(*p)
            k.double_stroke(ctx, 4, OUTG, 2, GD)
            for i, (x, y) in enumerate(pts[:-1]):
                x1, y1 = pts[i + 1]
                a = math.atan2(y1 - y, x1 - x)
                for side in (-1, 1):
                    ctx.save()
                    ctx.translate(x, y)
                    ctx.rotate(a + side * 0.7)
                    k.ellipse(ctx, 7, 0, 7, 3)
                    gold_shape(ctx, 1.1)
                    ctx.restore()
    elif name == "RIBBON":
        ctx.new_path()
        ctx.move_to(6, h * 0.2)
        ctx.curve_to(w * 0.3, h * 0.05, w * 0.7, h * 0.05, w - 6, h * 0.2)
        ctx.line_to(w - 16, h * 0.45)
        ctx.line_to(w - 4, h * 0.7)
        ctx.curve_to(w * 0.7, h * 0.5, w * 0.3, h * 0.5, 4, h * 0.7)
        ctx.line_to(16, h * 0.45)
        ctx.close_path()
        gold_shape(ctx, 1.8)
        for sgn in (-1, 1):
            ctx.new_path()
            ctx.move_to(cx + sgn * 6, h * 0.4)
            ctx.line_to(cx + sgn * 20, h * 0.98)
            ctx.line_to(cx + sgn * 12, h * 0.88)
            ctx.line_to(cx + sgn * 4, h * 0.98)
            ctx.line_to(cx - sgn * 2, h * 0.45)
            ctx.close_path()
            gold_shape(ctx, 1.6)
    elif name == "RING":
        k.ellipse(ctx, cx, h / 2, w / 2 - 4, h / 2 - 4)
        k.ellipse(ctx, cx, h / 2, w / 2 - 13, h / 2 - 12)
        ctx.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)
        gold_shape(ctx, 2)
        ctx.set_fill_rule(cairo.FILL_RULE_WINDING)
        for i in range(8):
            a = 2 * math.pi * i / 8
            k.sparkle_path(ctx, cx + (w / 2 - 8.5) * math.cos(a), h / 2 + (h / 2 - 8) * math.sin(a), 4, 0.3)
            k.set_rgb(ctx, ak.WHITE, 0.8)
            ctx.fill()
    elif name == "THREESTARS":
        for i, (x, y, r) in enumerate(((16, 20, 12), (cx, 15, 14), (w - 16, 20, 12))):
            k.star_path(ctx, x, y, r, 0.5)
            gold_shape(ctx, 1.8)
    return surf


FLAIRS = {
    "BIGRIBBON": (146, 60), "BIGSTAR": (70, 70), "BIRDWINGS": (114, 50), "BIRDWINGSWIDE": (126, 56),
    "BUTTERFLYWINGS": (116, 44), "CROWN": (36, 26), "HORSESHOE": (96, 64), "LAUREL": (124, 70),
    "RIBBON": (122, 50), "RING": (88, 60), "THREESTARS": (88, 34),
}


# ---------------------------------------------------------------- relax badges

BADGES = {1: (80, 80), 2: (80, 82), 3: (82, 86), 4: (84, 86), 5: (92, 86), 6: (92, 90), 7: (90, 94),
          8: (96, 96), 9: (100, 98), 10: (100, 100)}


def _medallion_edge(ctx, cx, cy, r, scallops):
    if scallops:
        n = scallops
        ctx.new_path()
        for i in range(n * 2 + 1):
            a = 2 * math.pi * i / (n * 2)
            rr = r if i % 2 == 0 else r * 0.9
            ctx.line_to(cx + rr * math.cos(a), cy + rr * math.sin(a))
        ctx.close_path()
    else:
        k.circle(ctx, cx, cy, r)


def badge(n, w, h):
    surf, ctx = k.new(w, h)
    cx = w / 2
    r = min(w, h) * 0.38
    cy = h - r - 3
    if n in (6, 9, 10):
        # laurel half-wreath around the lower half
        for sgn in (-1, 1):
            for i in range(6):
                a = math.pi / 2 + sgn * (0.5 + i * 0.36)
                x, y = cx + (r + 5) * math.cos(a), cy + (r + 5) * math.sin(a)
                ctx.save()
                ctx.translate(x, y)
                ctx.rotate(a)
                k.ellipse(ctx, 0, 0, 4, 7.5)
                gold_shape(ctx, 1.1)
                ctx.restore()
    if n == 5:
        for sgn in (-1, 1):
            _wing(ctx, cx + sgn * r * 0.7, cy - r * 0.05, w / 2 - r * 0.7 - 1, r * 1.0, sgn, 3, 1.4)
    if n == 3:
        # ribbon bow on top
        for sgn in (-1, 1):
            ctx.new_path()
            ctx.move_to(cx, cy - r + 2)
            ctx.curve_to(cx + sgn * 10, cy - r - 14, cx + sgn * 24, cy - r - 8, cx + sgn * 16, cy - r + 4)
            ctx.close_path()
            gold_shape(ctx, 1.4)
    if n in (8, 9, 10):
        # star-burst behind
        k.star_path(ctx, cx, cy, r + 8 if n == 8 else r + 6, 0.82, 16, rot=0)
        gold_shape(ctx, 1.6)
    if n == 7:
        top = 4
        ctx.new_path()
        ctx.move_to(cx - r, top + 6)
        ctx.line_to(cx + r, top + 6)
        ctx.line_to(cx + r, cy + r * 0.1)
        ctx.curve_to(cx + r, cy + r * 0.7, cx + 8, cy + r * 0.95, cx, h - 3)
        ctx.curve_to(cx - 8, cy + r * 0.95, cx - r, cy + r * 0.7, cx - r, cy + r * 0.1)
        ctx.close_path()
        gold_shape(ctx, 2)
        for i in range(3):
            k.star_path(ctx, cx + (i - 1) * r * 0.55, top + 19 - (5 if i == 1 else 0), 7, 0.5)
            k.set_rgb(ctx, GL)
            ctx.fill_preserve()
            gstroke(ctx, 1.1)
    else:
        _medallion_edge(ctx, cx, cy, r, 22 if n == 4 else 0)
        gold_shape(ctx, 2)
        k.circle(ctx, cx, cy, r * 0.8)
        ctx.set_line_width(1.4)
        k.set_rgb(ctx, GD)
        ctx.stroke()
        if n in (2, 4, 8, 9, 10):
            k.star_path(ctx, cx, cy - r * 0.3, r * 0.34, 0.5)
            k.set_rgb(ctx, GL)
            ctx.fill_preserve()
            gstroke(ctx, 1.2)
        elif n == 1 or n == 3 or n == 5 or n == 6:
            k.circle(ctx, cx, cy - r * 0.33, r * 0.22)
            k.set_rgb(ctx, GL)
            ctx.fill_preserve()
            gstroke(ctx, 1.1)
    if n == 10:
        # crown on top
        ctx.save()
        ctx.translate(cx - 14, 1)
        ctx.move_to(2, 18)
        ctx.line_to(2, 5)
        ctx.line_to(8, 11)
        ctx.line_to(14, 2)
        ctx.line_to(20, 11)
        ctx.line_to(26, 5)
        ctx.line_to(26, 18)
        ctx.close_path()
        gold_shape(ctx, 1.4)
        ctx.restore()
    # plain band across the lower third for the amount (neutral light)
    bw = r * 1.7
    by = cy + r * 0.12
    k.rrect(ctx, cx - bw / 2, by, bw, r * 0.52, 3)
    k.set_rgb(ctx, ak.shade(GD, -0.1))
    ctx.fill_preserve()
    gstroke(ctx, 1.3)
    ak.highlight(ctx, cx - r * 0.5, cy - r * 0.6, r * 0.2, r * 0.1, 0.6)
    return surf


# ---------------------------------------------------------------- fame

def cutout(shape):
    """A trophy shape not yet won, in 90 x 95 (bottom aligned): the shape's
    own picture faded to a cool grey-blue, its details (handles, lid, star,
    shield, plinth) still drawn, so that the seven shapes read apart and a
    player sees what each trophy will look like."""
    w, h = TROPHY_SIZES[shape]
    rgba = ak.to_rgba(trophy(shape, w, h)).astype(np.float32)
    s = min(86 / w, 91 / h, 1.0)
    surf, ctx = k.new(90, 95)
    lum = rgba[:, :, :3].mean(axis=2, keepdims=True)
    tint = np.array([150, 160, 178], dtype=np.float32)
    dim = np.clip(tint * (0.55 + 0.6 * lum / 255.0), 0, 255)
    out = rgba.copy()
    out[:, :, 0:3] = dim
    out[:, :, 3] = rgba[:, :, 3] * 0.85
    k.paste_scaled(ctx, out.astype(np.uint8), (90 - w * s) / 2, 93 - h * s, w * s, h * s)
    return surf


def trophy_border(complete):
    """170 x 170 slot frame: 12-px border, light inside."""
    surf, ctx = k.new(170, 170)
    rim = ak.TEAL if complete else ak.hex_rgb("#a6a39e")
    inner = ak.hex_rgb("#fffaf0") if complete else ak.hex_rgb("#ecebe8")
    k.rrect(ctx, 1.5, 1.5, 167, 167, 14)
    k.fill_stroke(ctx, rim, 2.2, (0, 0, 170, 170))
    k.rrect(ctx, 12, 12, 146, 146, 6)
    k.set_rgb(ctx, inner)
    ctx.fill_preserve()
    ak.stroke_outline(ctx, 1.5)
    for (x, y) in ((6.5, 6.5), (163.5, 6.5), (6.5, 163.5), (163.5, 163.5)):
        k.circle(ctx, x, y, 2.3)
        k.fill_stroke(ctx, ak.MUSTARD if complete else ak.CHROME, 1)
    return surf


def starburst():
    """The light behind a won trophy: soft mustard rays round a warm glow,
    fading out before the slot's rim so that the trophy and its shelf stand
    in front of it (the game turns it about its middle)."""
    surf = k.radial_burst(210, 210, ak.hex_rgb("#ffcf4a"), n=16, alpha=0.6)
    ctx = cairo.Context(surf)
    g = cairo.RadialGradient(105, 105, 0, 105, 105, 78)
    g.add_color_stop_rgba(0, 1, 0.98, 0.82, 0.95)
    g.add_color_stop_rgba(0.45, 1, 0.93, 0.62, 0.55)
    g.add_color_stop_rgba(1, 1, 0.9, 0.5, 0.0)
    ctx.set_source(g)
    ctx.paint()
    return surf


def draw(save):
    for s, (w, h) in TROPHY_SIZES.items():
        save(f"TROPHY_TROPHY{s}", trophy(s, w, h))
        save(f"FAME_TROPHY{s}_CUTOUT", cutout(s))
    for name, (w, h) in FLAIRS.items():
        save("TROPHY_" + name, flair(name, w, h))
    for n, (w, h) in BADGES.items():
        save(f"TROPHY_BADGE{n}", badge(n, w, h))
    save("FAME_TROPHY_BORDER_COMPLETE", trophy_border(True))
    save("FAME_TROPHIES_BORDER_INCOMPLETE", trophy_border(False))
    save("FAME_TROPHY_STARBURST", starburst())
