"""Drawing helpers shared by the interface pictures: panels, rims, stars,
medals, lettering, padlocks, check marks and the like.

Everything is drawn with Cairo in the one style of the game (artkit): flat
shapes, a soft two-tone shade with light from the upper left, dark warm
outlines with round joins.
"""
import math

import cairo
import numpy as np

import artkit as ak

OUT = ak.OUTLINE
RED = ak.KETCHUP
MUSTARD = ak.MUSTARD
GREEN = ak.LETTUCE
CREAM = ak.CREAM
TEAL = ak.TEAL
NIGHT = ak.NIGHT
CHROME = ak.CHROME
BUN = ak.BUN
WHITE = ak.WHITE

GOLD = ak.hex_rgb("#f0b81c")
GOLD_DARK = ak.hex_rgb("#b47a0c")
GOLD_LIGHT = ak.hex_rgb("#ffe98a")
SILVER = ak.hex_rgb("#c9d1d9")
BRONZE = ak.hex_rgb("#c9803f")
SKY = ak.hex_rgb("#8fd3f0")
SEA = ak.hex_rgb("#2f8fc4")
GRASS = ak.hex_rgb("#8cc84b")
SAND = ak.hex_rgb("#f1d99a")
ROAD = ak.hex_rgb("#d9c7a6")
WOOD = ak.hex_rgb("#9a6a3f")
PURPLE = ak.hex_rgb("#8b5fbf")
ORANGE = ak.hex_rgb("#f08a24")
PINK = ak.hex_rgb("#f29bb3")
BLUE = ak.hex_rgb("#4a7fd0")

FONT = "DejaVu Sans"


def new(w, h):
    return ak.surface(int(w), int(h))


def rgba(surf):
    return ak.to_rgba(surf)


def set_rgb(ctx, c, a=1.0):
    ctx.set_source_rgba(c[0], c[1], c[2], a)


def fill_stroke(ctx, color, lw=ak.LINE_ITEM, bbox=None, dark=-0.22, light=0.22, outline=OUT):
    """Fills the current path with the two-tone shade and strokes it."""
    if bbox is None:
        bbox = ctx.fill_extents()
    ak.fill_shaded(ctx, color, *bbox, dark=dark, light=light)
    if lw > 0:
        ak.stroke_outline(ctx, lw, outline)
    else:
        ctx.new_path()


def double_stroke(ctx, outer_w, outer_color, inner_w, inner_color):
    """Strokes the current path twice, wide in one colour and narrower in
    another over it (an outlined line), and clears the path."""
    ctx.set_line_width(outer_w)
    set_rgb(ctx, outer_color)
    ctx.stroke_preserve()
    ctx.set_line_width(inner_w)
    set_rgb(ctx, inner_color)
    ctx.stroke()


def flat(ctx, color, a=1.0, keep=False):
    set_rgb(ctx, color, a)
    if keep:
        ctx.fill_preserve()
    else:
        ctx.fill()


def rrect(ctx, x, y, w, h, r):
    ak.rounded_rect(ctx, x, y, w, h, r)


def circle(ctx, cx, cy, r):
    ctx.new_sub_path()
    ctx.arc(cx, cy, r, 0, 2 * math.pi)


def ellipse(ctx, cx, cy, rx, ry):
    ak.ellipse(ctx, cx, cy, rx, ry)


def star_path(ctx, cx, cy, r, inner=0.48, n=5, rot=-math.pi / 2, round_r=0.0):
    pts = []
    for i in range(2 * n):
        rr = r if i % 2 == 0 else r * inner
        a = rot + i * math.pi / n
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    ctx.new_sub_path()
    ctx.move_to(*pts[0])
    for p in pts[1:]:
        ctx.line_to(*p)
    ctx.close_path()


def star(ctx, cx, cy, r, color=MUSTARD, lw=ak.LINE_ITEM, inner=0.5, n=5, rot=-math.pi / 2):
    star_path(ctx, cx, cy, r, inner, n, rot)
    fill_stroke(ctx, color, lw, (cx - r, cy - r, cx + r, cy + r))
    # small light facet on the upper-left arm
    star_path(ctx, cx - r * 0.12, cy - r * 0.12, r * 0.42, inner, n, rot)
    set_rgb(ctx, WHITE, 0.28)
    ctx.fill()


def check_mark(ctx, x, y, s, color=GREEN, lw=None):
    """A bold tick inside the box (x, y, s, s)."""
    lw = lw or max(1.0, s * 0.08)
    ctx.save()
    ctx.new_path()
    ctx.move_to(x + s * 0.12, y + s * 0.55)
    ctx.line_to(x + s * 0.40, y + s * 0.82)
    ctx.line_to(x + s * 0.90, y + s * 0.18)
    ctx.set_line_width(s * 0.26 + 2 * lw)
    set_rgb(ctx, OUT)
    ctx.stroke_preserve()
    ctx.set_line_width(s * 0.26)
    set_rgb(ctx, color)
    ctx.stroke_preserve()
    ctx.set_line_width(s * 0.08)
    ctx.translate(-s * 0.03, -s * 0.04)
    set_rgb(ctx, WHITE, 0.35)
    ctx.stroke()
    ctx.restore()


def cross_mark(ctx, cx, cy, s, color=RED):
    ctx.save()
    for sgn in (1, -1):
        ctx.move_to(cx - s, cy - s * sgn)
        ctx.line_to(cx + s, cy + s * sgn)
    ctx.set_line_width(s * 0.7 + 2)
    set_rgb(ctx, OUT)
    ctx.stroke_preserve()
    ctx.set_line_width(s * 0.7)
    set_rgb(ctx, color)
    ctx.stroke()
    ctx.restore()


def padlock(ctx, x, y, w, h, body=MUSTARD, lw=ak.LINE_ITEM):
    """A padlock filling the box (x, y, w, h)."""
    sh_w = w * 0.56
    sh_h = h * 0.42
    cx = x + w / 2
    # shackle
    ctx.new_path()
    ctx.arc(cx, y + sh_w / 2 + lw, sh_w / 2, math.pi, 2 * math.pi)
    ctx.line_to(cx + sh_w / 2, y + sh_h + h * 0.1)
    ctx.move_to(cx - sh_w / 2, y + sh_w / 2 + lw)
    ctx.line_to(cx - sh_w / 2, y + sh_h + h * 0.1)
    t = max(2.0, w * 0.14)
    ctx.set_line_width(t + 2 * lw)
    set_rgb(ctx, OUT)
    ctx.stroke_preserve()
    ctx.set_line_width(t)
    set_rgb(ctx, CHROME)
    ctx.stroke()
    # body
    by = y + sh_h
    rrect(ctx, x + lw, by, w - 2 * lw, h - sh_h - lw, w * 0.16)
    fill_stroke(ctx, body, lw, (x, by, x + w, y + h))
    # keyhole
    kh = (h - sh_h) * 0.5
    ky = by + (h - sh_h) * 0.28
    circle(ctx, cx, ky + kh * 0.25, max(1.2, w * 0.09))
    ctx.move_to(cx - w * 0.05, ky + kh * 0.3)
    ctx.line_to(cx + w * 0.05, ky + kh * 0.3)
    ctx.line_to(cx + w * 0.07, ky + kh)
    ctx.line_to(cx - w * 0.07, ky + kh)
    ctx.close_path()
    set_rgb(ctx, OUT)
    ctx.fill()
    ak.highlight(ctx, x + w * 0.3, by + (h - sh_h) * 0.2, w * 0.12, (h - sh_h) * 0.08, 0.5)


def heart_path(ctx, cx, cy, w, h):
    ctx.new_sub_path()
    ctx.move_to(cx, cy + h * 0.5)
    ctx.curve_to(cx - w * 0.15, cy + h * 0.3, cx - w * 0.5, cy + h * 0.05, cx - w * 0.5, cy - h * 0.18)
    ctx.curve_to(cx - w * 0.5, cy - h * 0.5, cx - w * 0.08, cy - h * 0.55, cx, cy - h * 0.22)
    ctx.curve_to(cx + w * 0.08, cy - h * 0.55, cx + w * 0.5, cy - h * 0.5, cx + w * 0.5, cy - h * 0.18)
    ctx.curve_to(cx + w * 0.5, cy + h * 0.05, cx + w * 0.15, cy + h * 0.3, cx, cy + h * 0.5)
    ctx.close_path()


# ---------------------------------------------------------------- lettering

def text_path(ctx, text, size, x=0.0, y=0.0, bold=True, family=FONT, italic=False):
    ctx.select_font_face(family, cairo.FONT_SLANT_ITALIC if italic else cairo.FONT_SLANT_NORMAL,
                         cairo.FONT_WEIGHT_BOLD if bold else cairo.FONT_WEIGHT_NORMAL)
    ctx.set_font_size(size)
    ctx.move_to(x, y)
    ctx.text_path(text)


def text_box(text, size, bold=True, family=FONT, italic=False):
    """(x_bearing, y_bearing, width, height) of a text at a size."""
    surf, ctx = new(4, 4)
    ctx.select_font_face(family, cairo.FONT_SLANT_ITALIC if italic else cairo.FONT_SLANT_NORMAL,
                         cairo.FONT_WEIGHT_BOLD if bold else cairo.FONT_WEIGHT_NORMAL)
    ctx.set_font_size(size)
    e = ctx.text_extents(text)
    return e.x_bearing, e.y_bearing, e.width, e.height


def fit_text(text, w, h, bold=True, family=FONT, italic=False, align=0):
    """Font size and origin that fit `text` inside w x h: centred, or against
    the left (align -1) or the right (align 1) edge."""
    xb, yb, tw, th = text_box(text, 100, bold, family, italic)
    s = min(w / max(tw, 1), h / max(th, 1)) * 100
    xb, yb, tw, th = text_box(text, s, bold, family, italic)
    return s, (w - tw) * (align + 1) / 2 - xb, (h - th) / 2 - yb


def lettering(ctx, text, x, y, w, h, color, outline=OUT, lw=None, round_w=None, shade_amt=0.25,
              bold=True, family=FONT, italic=False, rim=None, rim_w=0.0, align=0):
    """Chunky rounded lettering fitted in the box (x, y, w, h): the glyphs are
    fattened by a round-joined stroke (rounded corners), shaded from the
    upper left and outlined. `rim` draws an extra outer band (e.g. cream
    plate colour) behind the outline."""
    lw = lw if lw is not None else max(1.0, h * 0.06)
    round_w = round_w if round_w is not None else max(1.0, h * 0.07)
    pad = lw + round_w / 2 + rim_w
    s, ox, oy = fit_text(text, w - 2 * pad, h - 2 * pad, bold, family, italic, align)
    ctx.save()
    ctx.new_path()
    text_path(ctx, text, s, x + pad + ox, y + pad + oy, bold, family, italic)
    path = ctx.copy_path()
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    if rim is not None and rim_w > 0:
        ctx.set_line_width(round_w + 4 * lw + 2 * rim_w)
        set_rgb(ctx, OUT)
        ctx.stroke_preserve()
        ctx.set_line_width(round_w + 2 * lw + 2 * rim_w)
        set_rgb(ctx, rim)
        ctx.stroke_preserve()
    ctx.set_line_width(round_w + 2 * lw)
    set_rgb(ctx, outline)
    ctx.stroke_preserve()
    grad = cairo.LinearGradient(x, y + pad, x, y + h - pad)
    grad.add_color_stop_rgb(0.0, *ak.shade(color, shade_amt))
    grad.add_color_stop_rgb(0.5, *color)
    grad.add_color_stop_rgb(1.0, *ak.shade(color, -shade_amt))
    ctx.set_source(grad)
    ctx.set_line_width(round_w)
    ctx.stroke_preserve()
    ctx.fill()
    # a thin light line near the top of each glyph
    ctx.append_path(path)
    ctx.clip()
    ctx.append_path(path)
    ctx.translate(-h * 0.02, -h * 0.04)
    ctx.set_line_width(max(0.8, h * 0.03))
    set_rgb(ctx, WHITE, 0.35)
    ctx.stroke()
    ctx.restore()


def glow_image(rgba, radius, color, strength=1.0):
    """A soft glow of the alpha of an RGBA picture (numpy box blur passes),
    coloured `color`; returns a float alpha array 0..1 of the same size."""
    a = rgba[:, :, 3].astype(np.float32) / 255.0
    r = max(1, int(radius))
    for _ in range(3):
        a = _box_blur(a, r)
    return np.clip(a * strength, 0, 1)


def _box_blur(a, r):
    k = 2 * r + 1
    pad = np.pad(a, r, mode="constant")
    c = np.cumsum(pad, axis=0)
    c = np.vstack([np.zeros((1, c.shape[1]), np.float32), c])
    v = (c[k:, :] - c[:-k, :]) / k
    c = np.cumsum(v, axis=1)
    c = np.hstack([np.zeros((c.shape[0], 1), np.float32), c])
    h = (c[:, k:] - c[:, :-k]) / k
    return h


def over(dst, src):
    """Straight-alpha 'over' of two RGBA uint8 arrays of one size."""
    sa = src[:, :, 3:4].astype(np.float32) / 255
    da = dst[:, :, 3:4].astype(np.float32) / 255
    oa = sa + da * (1 - sa)
    sc = src[:, :, :3].astype(np.float32)
    dc = dst[:, :, :3].astype(np.float32)
    oc = np.where(oa > 0, (sc * sa + dc * da * (1 - sa)) / np.maximum(oa, 1e-6), 0)
    return np.concatenate([np.clip(oc, 0, 255), oa * 255], axis=2).round().astype(np.uint8)


def with_glow(rgba, radius, color, strength=1.6):
    """Puts a soft coloured glow behind a picture (neon look)."""
    g = glow_image(rgba, radius, color, strength)
    glow = np.zeros_like(rgba)
    glow[:, :, 0] = int(color[0] * 255)
    glow[:, :, 1] = int(color[1] * 255)
    glow[:, :, 2] = int(color[2] * 255)
    glow[:, :, 3] = np.clip(g * 200, 0, 255).astype(np.uint8)
    return over(glow, rgba)


def paste(ctx, rgba, x, y, alpha=1.0):
    img = ak.from_rgba(np.ascontiguousarray(rgba))
    ctx.save()
    ctx.set_source_surface(img, x, y)
    ctx.paint_with_alpha(alpha)
    ctx.restore()


def paste_scaled(ctx, rgba, x, y, w, h, alpha=1.0):
    img = ak.from_rgba(np.ascontiguousarray(rgba))
    ih, iw = rgba.shape[:2]
    ctx.save()
    ctx.translate(x, y)
    ctx.scale(w / iw, h / ih)
    ctx.set_source_surface(img, 0, 0)
    ctx.get_source().set_filter(cairo.FILTER_GOOD)
    ctx.paint_with_alpha(alpha)
    ctx.restore()


def desaturate(rgba, amount=0.7, darken=0.0):
    out = rgba.astype(np.float32)
    grey = out[:, :, 0] * 0.3 + out[:, :, 1] * 0.59 + out[:, :, 2] * 0.11
    for i in range(3):
        out[:, :, i] = out[:, :, i] * (1 - amount) + grey * amount
        out[:, :, i] *= (1 - darken)
    return np.clip(out, 0, 255).round().astype(np.uint8)


# ---------------------------------------------------------------- panels

def checker_band(ctx, x, y, w, h, cell, c1=RED, c2=CREAM, offset=0):
    """A checkered strip of square cells (two rows when h = 2 cell)."""
    ctx.save()
    ctx.rectangle(x, y, w, h)
    ctx.clip()
    set_rgb(ctx, c2)
    ctx.paint()
    set_rgb(ctx, c1)
    rows = int(math.ceil(h / cell))
    cols = int(math.ceil(w / cell)) + 1
    for r in range(rows):
        for c in range(cols):
            if (r + c + offset) % 2 == 0:
                ctx.rectangle(x + c * cell, y + r * cell, cell, cell)
    ctx.fill()
    ctx.restore()


def cream_panel(ctx, x, y, w, h, r, rim=TEAL, rim_w=6, lw=ak.LINE_ITEM, fill=CREAM):
    """Rounded cream panel with a coloured rim band and dark outline."""
    rrect(ctx, x, y, w, h, r)
    set_rgb(ctx, rim)
    ctx.fill_preserve()
    ak.stroke_outline(ctx, lw)
    rrect(ctx, x + rim_w, y + rim_w, w - 2 * rim_w, h - 2 * rim_w, max(1, r - rim_w))
    set_rgb(ctx, fill)
    ctx.fill_preserve()
    ak.stroke_outline(ctx, max(1.0, lw * 0.6))


def vgrad(ctx, x0, y0, y1, stops):
    g = cairo.LinearGradient(x0, y0, x0, y1)
    for t, c in stops:
        if len(c) == 4:
            g.add_color_stop_rgba(t, *c)
        else:
            g.add_color_stop_rgb(t, *c)
    ctx.set_source(g)


def medal_disc(ctx, cx, cy, r, color, lw=ak.LINE_ITEM, star_in=True, ridge=True):
    """A round medal: rim, inner disc, a star in the middle."""
    circle(ctx, cx, cy, r)
    fill_stroke(ctx, color, lw, (cx - r, cy - r, cx + r, cy + r), dark=-0.3, light=0.3)
    if ridge:
        circle(ctx, cx, cy, r * 0.76)
        g = cairo.LinearGradient(cx - r, cy - r, cx + r, cy + r)
        g.add_color_stop_rgb(0, *ak.shade(color, -0.2))
        g.add_color_stop_rgb(1, *ak.shade(color, 0.25))
        ctx.set_source(g)
        ctx.fill_preserve()
        set_rgb(ctx, ak.shade(color, -0.45))
        ctx.set_line_width(max(0.8, lw * 0.5))
        ctx.stroke()
    if star_in:
        star(ctx, cx, cy + r * 0.04, r * 0.5, ak.shade(color, 0.15), max(0.8, lw * 0.6))
    ak.highlight(ctx, cx - r * 0.45, cy - r * 0.5, r * 0.22, r * 0.12, 0.55)


def ribbon_tails(ctx, cx, top, w, h, color, lw=ak.LINE_ITEM):
    """Two ribbon tails hanging down from (cx, top)."""
    for sgn in (-1, 1):
        ctx.new_path()
        x0 = cx + sgn * w * 0.08
        ctx.move_to(x0, top)
        ctx.line_to(x0 + sgn * w * 0.42, top)
        ctx.line_to(x0 + sgn * w * 0.42, top + h)
        ctx.line_to(x0 + sgn * w * 0.25, top + h * 0.8)
        ctx.line_to(x0 + sgn * w * 0.08, top + h)
        ctx.close_path()
        fill_stroke(ctx, color, lw)


def cloud(ctx, x, y, w, h, color=WHITE, lw=0.0, alpha=1.0, seed=0):
    """A puffy cloud in the box (x, y, w, h): bumps on a flat base."""
    rng = np.random.RandomState(seed)
    n = max(3, int(w / h * 2.2))
    ctx.new_path()
    base = y + h * 0.78
    ctx.save()
    for i in range(n):
        t = (i + 0.5) / n
        cx = x + w * (0.12 + 0.76 * t)
        rr = h * (0.28 + 0.18 * math.sin(math.pi * t) + 0.06 * rng.rand())
        ctx.new_sub_path()
        ctx.arc(cx, base - rr * 0.55, rr, 0, 2 * math.pi)
    rrect(ctx, x + w * 0.06, base - h * 0.3, w * 0.88, h * 0.3, h * 0.15)
    ctx.set_fill_rule(cairo.FILL_RULE_WINDING)
    path = ctx.copy_path()
    if lw > 0:
        ctx.set_line_width(lw * 2)
        set_rgb(ctx, ak.shade(color, -0.35), alpha)
        ctx.stroke_preserve()
    set_rgb(ctx, color, alpha)
    ctx.fill()
    # shade of the base
    ctx.append_path(path)
    ctx.clip()
    g = cairo.LinearGradient(0, y, 0, y + h)
    g.add_color_stop_rgba(0.55, 0.7, 0.78, 0.9, 0)
    g.add_color_stop_rgba(1.0, 0.7, 0.78, 0.9, 0.55 * alpha)
    ctx.set_source(g)
    ctx.paint()
    ctx.restore()


def sparkle_path(ctx, cx, cy, r, thin=0.22):
    """Four-pointed twinkle star."""
    ctx.new_sub_path()
    for i in range(8):
        a = -math.pi / 2 + i * math.pi / 4
        rr = r if i % 2 == 0 else r * thin
        x, y = cx + rr * math.cos(a), cy + rr * math.sin(a)
        if i == 0:
            ctx.move_to(x, y)
        else:
            ctx.line_to(x, y)
    ctx.close_path()


def rays(ctx, cx, cy, r, n, color, alpha=0.6, width=0.5, rot=0.0):
    for i in range(n):
        a0 = rot + 2 * math.pi * i / n
        a1 = a0 + 2 * math.pi / n * width
        ctx.move_to(cx, cy)
        ctx.arc(cx, cy, r, a0, a1)
        ctx.close_path()
    set_rgb(ctx, color, alpha)
    ctx.fill()


def smiley(ctx, cx, cy, r, color=MUSTARD, lw=ak.LINE_ITEM, mood=1.0):
    circle(ctx, cx, cy, r)
    fill_stroke(ctx, color, lw, (cx - r, cy - r, cx + r, cy + r))
    for sx in (-1, 1):
        ellipse(ctx, cx + sx * r * 0.33, cy - r * 0.22, r * 0.1, r * 0.16)
        set_rgb(ctx, OUT)
        ctx.fill()
        circle(ctx, cx + sx * r * 0.33 - r * 0.03, cy - r * 0.28, r * 0.04)
        set_rgb(ctx, WHITE)
        ctx.fill()
    ctx.new_path()
    ctx.arc(cx, cy + r * 0.02, r * 0.52, math.radians(25), math.radians(155))
    ctx.set_line_width(max(1.2, r * 0.11))
    set_rgb(ctx, OUT)
    ctx.stroke()
    ak.highlight(ctx, cx - r * 0.45, cy - r * 0.5, r * 0.2, r * 0.12, 0.5)


def coin(ctx, cx, cy, r, lw=ak.LINE_ITEM):
    circle(ctx, cx, cy, r)
    fill_stroke(ctx, GOLD, lw, (cx - r, cy - r, cx + r, cy + r), dark=-0.3, light=0.35)
    circle(ctx, cx, cy, r * 0.72)
    set_rgb(ctx, GOLD_DARK)
    ctx.set_line_width(max(0.8, lw * 0.5))
    ctx.stroke()
    text_path(ctx, "$", r * 1.1, 0, 0)
    ctx.new_path()
    s, ox, oy = fit_text("$", r * 1.0, r * 1.1)
    text_path(ctx, "$", s, cx - r * 0.5 + ox, cy - r * 0.55 + oy)
    set_rgb(ctx, GOLD_DARK)
    ctx.fill()


def radial_burst(w, h, color, n=16, alpha=0.85):
    surf, ctx = new(w, h)
    cx, cy = w / 2, h / 2
    r = math.hypot(w, h) / 2
    g = cairo.RadialGradient(cx, cy, 0, cx, cy, min(w, h) / 2)
    g.add_color_stop_rgba(0, *color, alpha)
    g.add_color_stop_rgba(0.7, *color, alpha * 0.6)
    g.add_color_stop_rgba(1, *color, 0)
    for i in range(n):
        a0 = 2 * math.pi * i / n
        ctx.move_to(cx, cy)
        ctx.arc(cx, cy, r, a0, a0 + math.pi / n)
        ctx.close_path()
    ctx.set_source(g)
    ctx.fill()
    return surf


def person_icon(ctx, cx, top, h, color=TEAL, lw=1.25):
    """Head-and-shoulders pictogram of a customer."""
    r = h * 0.22
    ctx.new_path()
    ctx.arc(cx, top + h - 0.02 * h, h * 0.42, math.pi, 2 * math.pi)
    ctx.close_path()
    fill_stroke(ctx, color, lw, (cx - h * 0.4, top + h * 0.5, cx + h * 0.4, top + h))
    circle(ctx, cx, top + r + lw, r)
    fill_stroke(ctx, ak.hex_rgb("#f2c9a0"), lw, (cx - r, top, cx + r, top + 2 * r))
