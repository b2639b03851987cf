"""Drawing helpers shared by the play-field pictures (rooms, machines,
customers, fills): chunky outlined shapes, soft shadows, lamp gauges,
platforms with their power-up looks, bolts and liquid streams.

Everything returns straight-alpha RGBA arrays (numpy, h x w x 4) so that the
family module can join cels into strips and check sizes in one place.
"""
import math

import cairo
import numpy as np

import artkit as ak

OUT = ak.OUTLINE
LW = ak.LINE_BIG  # machines and customers
LWS = ak.LINE_ITEM  # small parts
STEEL = ak.CHROME
STEEL_DARK = ak.shade(ak.CHROME, -0.35)
AMBER = ak.hex_rgb("#ffb52e")
LAMP_OFF = ak.hex_rgb("#6b5a4c")
LAMP_GREEN = ak.hex_rgb("#5fd35a")
GLOW = ak.hex_rgb("#fff3a0")
CHOC = ak.hex_rgb("#6b3b24")
STRAWB = ak.hex_rgb("#f28fb0")
VANILLA = ak.hex_rgb("#fbf0d0")
COLA = ak.hex_rgb("#5a2e1c")
ORANGE = ak.hex_rgb("#f7931e")
LIME = ak.hex_rgb("#b5e26a")
MILK = ak.hex_rgb("#fbfbf4")
WARM_RED = ak.KETCHUP


def canvas(w, h):
    return ak.surface(w, h)


def rgba(surf):
    return ak.to_rgba(surf)


def cel_strip(n, w, h, draw):
    """n cels of w x h pixels; draw(ctx, c) paints cel c."""
    out = []
    for c in range(n):
        surf, ctx = canvas(w, h)
        draw(ctx, c)
        out.append(rgba(surf))
    return out


def paint(ctx, rgb, lw=LW, dark=-0.28, light=0.3, alpha=None):
    """Fills the current path with the two-tone look over its own extents and
    outlines it. lw 0 leaves the outline off."""
    x0, y0, x1, y1 = ctx.fill_extents()
    if alpha is None:
        ak.fill_shaded(ctx, rgb, x0, y0, x1, y1, dark, light)
    else:
        ctx.set_source_rgba(*rgb, alpha)
        ctx.fill_preserve()
    if lw > 0:
        ak.stroke_outline(ctx, lw)
    else:
        ctx.new_path()


def flat(ctx, rgb, alpha=1.0):
    ctx.set_source_rgba(*rgb, alpha)
    ctx.fill()


def rrect(ctx, x, y, w, h, r):
    ak.rounded_rect(ctx, x, y, w, h, r)


def ellipse(ctx, cx, cy, rx, ry):
    ak.ellipse(ctx, cx, cy, rx, ry)


def poly(ctx, pts, close=True):
    ctx.move_to(*pts[0])
    for p in pts[1:]:
        ctx.line_to(*p)
    if close:
        ctx.close_path()


def shine(ctx, x, y, w, h, alpha=0.45):
    """A light streak on the upper left of a shape."""
    rrect(ctx, x, y, w, h, min(w, h) / 2)
    ctx.set_source_rgba(1, 1, 1, alpha)
    ctx.fill()


def line(ctx, x0, y0, x1, y1, rgb=OUT, lw=LW, alpha=1.0):
    ctx.move_to(x0, y0)
    ctx.line_to(x1, y1)
    ctx.set_source_rgba(*rgb, alpha)
    ctx.set_line_width(lw)
    ctx.stroke()


def blur_alpha(a, radius):
    """Box blur (three passes, about gaussian) of a float alpha plane."""
    if radius <= 0:
        return a
    out = a.astype(np.float32)
    k = 2 * radius + 1
    for _ in range(3):
        for axis in (0, 1):
            pad = [(0, 0), (0, 0)]
            pad[axis] = (radius + 1, radius)
            p = np.pad(out, pad, mode="constant")
            c = np.cumsum(p, axis=axis)
            if axis == 0:
                out = (c[k:, :] - c[:-k, :]) / k
            else:
                out = (c[:, k:] - c[:, :-k]) / k
    return out


def shadow(w, h, shapes, soft=4, rgb=(0.12, 0.08, 0.06), alpha=1.0):
    """A shadow picture: solid dark shapes (ellipses (cx, cy, rx, ry) or
    rounded boxes ('box', x, y, w, h, r)) with soft edges, alpha 255 in the
    core. The code multiplies it by the level's shadow colour."""
    # The blur reaches 3 * soft pixels beyond the shapes: the shapes are kept
    # that far inside the picture so the shadow fades to nothing before its
    # edge (small pictures get a smaller blur).
    soft = max(1, min(soft, (min(w, h) - 10) // 8))
    margin = 3 * soft + 1
    surf, ctx = canvas(w, h)
    ctx.rectangle(margin, margin, w - 2 * margin, h - 2 * margin)
    ctx.clip()
    for s in shapes:
        if s[0] == "box":
            rrect(ctx, *s[1:])
        else:
            ellipse(ctx, *s)
        ctx.set_source_rgb(1, 1, 1)
        ctx.fill()
    a = rgba(surf)[:, :, 3].astype(np.float32)
    a = blur_alpha(a, soft)
    # Keep the core solid: stretch the blurred edge; the outermost ring is
    # clear whatever the shapes.
    a = np.clip(a * 1.6, 0, 255) * alpha
    a[[0, -1], :] = 0
    a[:, [0, -1]] = 0
    out = np.zeros((h, w, 4), np.uint8)
    out[:, :, 0] = int(rgb[0] * 255)
    out[:, :, 1] = int(rgb[1] * 255)
    out[:, :, 2] = int(rgb[2] * 255)
    out[:, :, 3] = np.rint(a).astype(np.uint8)
    return out


def soft_patch(w, h, alpha=110):
    """A translucent dark patch (drawn as a plain image, not as a shadow)."""
    img = shadow(w, h, [(w / 2, h / 2, w / 2 - 5, h / 2 - 6)], soft=4)
    img[:, :, 3] = (img[:, :, 3].astype(np.float32) * alpha / 255).astype(np.uint8)
    return img


def lamp(ctx, cx, cy, r, rgb, lit):
    ellipse(ctx, cx, cy, r, r)
    if lit:
        ctx.set_source_rgb(*rgb)
        ctx.fill_preserve()
        ak.stroke_outline(ctx, 1.25)
        ellipse(ctx, cx - r * 0.35, cy - r * 0.35, r * 0.35, r * 0.3)
        ctx.set_source_rgba(1, 1, 1, 0.8)
        ctx.fill()
    else:
        ctx.set_source_rgb(*LAMP_OFF)
        ctx.fill_preserve()
        ak.stroke_outline(ctx, 1.25)


def gauge(w, h, lamps=3):
    """4 cels of a lamp bar: 1, 2, 3 lamps lit amber while filling, all green
    when done."""
    cels = []
    for c in range(4):
        surf, ctx = canvas(w, h)
        rrect(ctx, 0.75, 0.75, w - 1.5, h - 1.5, (h - 1.5) / 2)
        ctx.set_source_rgb(*ak.shade(STEEL, -0.45))
        ctx.fill_preserve()
        ak.stroke_outline(ctx, 1.25)
        r = max(1.6, (h - 3.5) / 2)
        step = (w - 2 * r - 4) / max(1, lamps - 1)
        for i in range(lamps):
            cx = 2 + r + i * step
            if c == 3:
                lamp(ctx, cx, h / 2, r, LAMP_GREEN, True)
            else:
                lamp(ctx, cx, h / 2, r, AMBER, i <= c)
        cels.append(rgba(surf))
    return cels


def bolt_path(ctx, x, y, w, h):
    poly(ctx, [(x + w * 0.62, y), (x + w * 0.08, y + h * 0.58), (x + w * 0.45, y + h * 0.58),
               (x + w * 0.3, y + h), (x + w * 0.92, y + h * 0.36), (x + w * 0.55, y + h * 0.36),
               (x + w * 0.8, y)])


def bolt(w, h):
    """2 cels: a dim bolt (blink frame) and the steady bright one."""
    cels = []
    for c in range(2):
        surf, ctx = canvas(w, h)
        bolt_path(ctx, 1.5, 1.5, w - 3, h - 3)
        if c == 1:
            paint(ctx, ak.hex_rgb("#ffe14a"), lw=1.5, light=0.5)
        else:
            paint(ctx, ak.hex_rgb("#b39a55"), lw=1.5, light=0.2)
        cels.append(rgba(surf))
    return cels


SHADOW_RGB = (0.12, 0.08, 0.06)


def contact_shadow(w, h, ellipses, alpha=0.6):
    """A shadow picture of soft ellipses (cx, cy, rx, ry), darkest at their
    centres: the contact shadows right under the feet of a machine. An
    ellipse centred on the top edge gives the half-ellipse under a foot that
    ends at the picture's top."""
    yy = np.arange(h, dtype=np.float32)[:, None] + 0.5
    xx = np.arange(w, dtype=np.float32)[None, :] + 0.5
    a = np.zeros((h, w), np.float32)
    for cx, cy, rx, ry in ellipses:
        d = ((xx - cx) / rx) ** 2 + ((yy - cy) / ry) ** 2
        a = np.maximum(a, np.clip(1 - d, 0, 1))
    out = np.zeros((h, w, 4), np.uint8)
    out[:, :, :3] = (np.array(SHADOW_RGB) * 255).astype(np.uint8)
    out[:, :, 3] = np.rint(a * 255 * alpha).astype(np.uint8)
    return out


def foot_shadow(w, h, cx, rx, ry, alpha=0.6):
    """One soft half-ellipse at the top edge, centred on x = cx (see
    contact_shadow)."""
    return contact_shadow(w, h, [(cx, 0, rx, ry)], alpha)


def platform(w, h, rgb=STEEL, shape="tray", foot=None, foot_w=22):
    """3 cels of a cup platform: normal, the blink frame of the speed
    power-up, and its steady charged look (a yellow lit rim). With `foot`,
    the cel is that many pixels high and the tray stands on a short column
    whose foot plate ends at the cel's bottom (the tray keeps its h)."""
    cels = []
    for c in range(3):
        surf, ctx = canvas(w, foot or h)
        if foot:
            rrect(ctx, w / 2 - 6, h - 6, 12, foot - h + 2, 3)
            paint(ctx, STEEL_DARK, lw=2, light=0.4)
            rrect(ctx, w / 2 - foot_w / 2, foot - 6, foot_w, 6, 3)
            paint(ctx, ak.shade(STEEL_DARK, -0.15), lw=2, light=0.3)
        top = h * 0.42
        # the tray seen a little from above: a lid ellipse on a short body
        rrect(ctx, 2, top, w - 4, h - top - 2, (h - top) / 2.5)
        body = rgb if c == 0 else (ak.mix(rgb, ak.hex_rgb("#ffd84a"), 0.35 if c == 1 else 0.6))
        paint(ctx, ak.shade(body, -0.2), lw=2)
        ellipse(ctx, w / 2, top + 1, w / 2 - 2, top - 1)
        paint(ctx, body, lw=2, light=0.45)
        # drip grid
        ctx.save()
        ellipse(ctx, w / 2, top + 1, w / 2 - 6, max(1.0, top - 4))
        ctx.clip()
        ctx.set_source_rgba(*OUT, 0.35)
        ctx.set_line_width(1)
        for gx in range(int(-h), int(w + h), 5):
            ctx.move_to(gx, 0)
            ctx.line_to(gx + h, h)
        ctx.stroke()
        ctx.restore()
        if c == 2:
            ellipse(ctx, w / 2, top + 1, w / 2 - 2, top - 1)
            ctx.set_source_rgba(1, 0.95, 0.4, 0.9)
            ctx.set_line_width(1.5)
            ctx.stroke()
        cels.append(rgba(surf))
    return cels


def stream(w, h, ncel, rgb, start, loop_end, thick=None, wobble=1.0, drops=True, kind="pour"):
    """A liquid stream strip: cels [0, start) the stream reaching down from the
    top, [start, loop_end) the full stream (a loop: highlights run down),
    [loop_end, ncel) the tail leaving the top and falling out at the bottom.
    `thick` is the stream width in px."""
    thick = thick or max(3.0, w * 0.45)
    cx = w / 2
    cels = []
    nstart = max(1, start)
    nend = max(1, ncel - loop_end)
    for c in range(ncel):
        if c < start:
            top, bot = 0.0, h * (c + 1) / nstart
        elif c < loop_end:
            top, bot = 0.0, float(h)
        else:
            f = (c - loop_end + 1) / (nend + 1)
            top, bot = h * f, float(h)
        surf, ctx = canvas(w, h)
        if bot - top > 1:
            phase = (c % 8) / 8.0
            ctx.new_path()
            n = 12
            ys = np.linspace(top, bot, n)
            pts_l, pts_r = [], []
            for y in ys:
                t = y / h
                ww = thick * (1.0 - 0.25 * t)
                dx = wobble * math.sin((t * 3 + phase) * 2 * math.pi)
                pts_l.append((cx - ww / 2 + dx, y))
                pts_r.append((cx + ww / 2 + dx, y))
            poly(ctx, pts_l + pts_r[::-1])
            ctx.set_source_rgb(*rgb)
            ctx.fill_preserve()
            ctx.set_source_rgb(*ak.shade(rgb, -0.45))
            ctx.set_line_width(1.2)
            ctx.stroke()
            # running highlight
            hy = top + ((phase * (h + 20)) % (h + 20)) - 10
            for k in range(2):
                y0 = max(top, hy - 6 + k * h / 2)
                y1 = min(bot, y0 + 8)
                if y1 > y0 + 1 and y0 < bot:
                    rrect(ctx, cx - thick * 0.22, y0, max(1.0, thick * 0.18), y1 - y0, 1)
                    ctx.set_source_rgba(1, 1, 1, 0.55)
                    ctx.fill()
            if bot >= h - 0.5 and drops:
                ellipse(ctx, cx, h - 2, thick * 0.6, 2)
                ctx.set_source_rgb(*rgb)
                ctx.fill()
        cels.append(rgba(surf))
    return cels


def text_path(ctx, text, x, y, size, bold=True, serif=False, centre=True):
    """Adds the outline path of a text (for signs and banners)."""
    ctx.select_font_face("DejaVu Serif" if serif else "DejaVu Sans", cairo.FONT_SLANT_NORMAL,
                         cairo.FONT_WEIGHT_BOLD if bold else cairo.FONT_WEIGHT_NORMAL)
    ctx.set_font_size(size)
    xb, yb, tw, th, xa, ya = ctx.text_extents(text)
    if centre:
        x = x - tw / 2 - xb
    ctx.move_to(x, y)
    ctx.text_path(text)
    return tw


def star_path(ctx, cx, cy, r_out, r_in, points=5, rot=-math.pi / 2):
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = rot + i * math.pi / points
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    poly(ctx, pts)


def star(w, h, rgb, lw=1.25):
    surf, ctx = canvas(w, h)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    r = min(w, h) / 2 - lw
    star_path(ctx, w / 2, h / 2 + r * 0.06, r, r * 0.48)
    paint(ctx, rgb, lw=lw, light=0.45)
    return rgba(surf)


def band(ctx, width, rgb, lw=LW):
    """Strokes the current path as an outlined band `width` px wide."""
    ctx.set_line_width(width + 2 * lw)
    ctx.set_source_rgb(*OUT)
    ctx.stroke_preserve()
    ctx.set_line_width(width)
    ctx.set_source_rgb(*rgb)
    ctx.stroke()


def dark_hole(ctx, x0, y0, x1, y1, far):
    """Fills the current path as a dark opening: near black at (x0, y0)
    warming to `far` at (x1, y1). Keeps the path."""
    g = cairo.LinearGradient(x0, y0, x1, y1)
    g.add_color_stop_rgb(0, 0.16, 0.11, 0.09)
    g.add_color_stop_rgb(1, *far)
    ctx.set_source(g)
    ctx.fill_preserve()


def curl(ctx, x, y, turns=20, step=0.6, grow=0.28, width=2.0, rgb=(0.91, 0.63, 0.25)):
    """A curly fry: an outlined spiral around (x, y)."""
    ctx.new_path()
    for k in range(turns):
        a = k * step
        ctx.line_to(x + (1 + k * grow) * math.cos(a), y + (1 + k * grow) * math.sin(a))
    ctx.set_source_rgb(*OUT)
    ctx.set_line_width(width + 1.5)
    ctx.stroke_preserve()
    ctx.set_source_rgb(*rgb)
    ctx.set_line_width(width)
    ctx.stroke()


def blit(dst, src, x, y, alpha=1.0):
    """Composites an RGBA array onto another (straight alpha, 'over')."""
    h, w = src.shape[:2]
    H, W = dst.shape[:2]
    x0, y0 = max(0, x), max(0, y)
    x1, y1 = min(W, x + w), min(H, y + h)
    if x1 <= x0 or y1 <= y0:
        return dst
    s = src[y0 - y:y1 - y, x0 - x:x1 - x].astype(np.float32) / 255
    d = dst[y0:y1, x0:x1].astype(np.float32) / 255
    sa = s[:, :, 3:4] * alpha
    da = d[:, :, 3:4]
    oa = sa + da * (1 - sa)
    rgb = (s[:, :, :3] * sa + d[:, :, :3] * da * (1 - sa)) / np.maximum(oa, 1e-6)
    dst[y0:y1, x0:x1, :3] = np.rint(rgb * 255).astype(np.uint8)
    dst[y0:y1, x0:x1, 3:4] = np.rint(oa * 255).astype(np.uint8)
    return dst


def empty(w, h):
    return np.zeros((h, w, 4), np.uint8)
