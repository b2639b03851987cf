"""Drawing pieces of the story pictures: the cast (the young owner, the old
owner, the ringmaster and the helper robot Bolt at panel scale), customers
borrowed from the play field, buildings borrowed from the map, and the
scenery the panels share (skies, hills, sea, counters, walls, props).

Every function draws into a cairo context in panel coordinates.
"""
import math

import cairo
import numpy as np

import artkit as ak
import board_common as bc
import board_customers as cu
import ui_map

hx = ak.hex_rgb
OUT = ak.OUTLINE
LW = ak.LINE_BIG

W, H = 475, 318


def canvas(w=W, h=H):
    return ak.surface(w, h)


def paint(ctx, rgb, lw=LW, dark=-0.25, light=0.25):
    bc.paint(ctx, rgb, lw=lw, dark=dark, light=light)


def flat(ctx, rgb, alpha=1.0):
    ctx.set_source_rgba(*rgb, alpha)
    ctx.fill()


def circle(ctx, x, y, r):
    ctx.new_sub_path()
    ctx.arc(x, y, r, 0, 2 * math.pi)


def stroke(ctx, rgb=OUT, lw=LW, alpha=1.0):
    ctx.set_source_rgba(*rgb, alpha)
    ctx.set_line_width(lw)
    ctx.stroke()


def thick_line(ctx, pts, rgb, width, lw=2.5):
    """A line drawn as an outlined band (outline colour under a narrower body)."""
    for col, wd in ((OUT, width + 2 * lw), (rgb, width)):
        ctx.move_to(*pts[0])
        for p in pts[1:]:
            ctx.line_to(*p)
        stroke(ctx, col, wd)


# ---------------------------------------------------------------- scenery


def sky(ctx, top, bottom, y1=H, w=W):
    g = cairo.LinearGradient(0, 0, 0, y1)
    g.add_color_stop_rgb(0, *hx(top))
    g.add_color_stop_rgb(1, *hx(bottom))
    ctx.rectangle(0, 0, w, y1)
    ctx.set_source(g)
    ctx.fill()


def sun(ctx, x, y, r, rgb="#fff1b0"):
    for k, a in ((2.0, 0.18), (1.5, 0.25)):
        circle(ctx, x, y, r * k)
        flat(ctx, hx(rgb), a)
    circle(ctx, x, y, r)
    flat(ctx, hx(rgb))


def moon(ctx, x, y, r):
    circle(ctx, x, y, r * 1.6)
    flat(ctx, hx("#fff6d0"), 0.15)
    circle(ctx, x, y, r)
    paint(ctx, hx("#fbf0c8"), lw=2)
    circle(ctx, x + r * 0.3, y + r * 0.2, r * 0.22)
    flat(ctx, hx("#e6d8a8"))


def stars(ctx, seed, n, y1, x0=0, x1=W):
    rnd = np.random.RandomState(seed)
    for _ in range(n):
        x, y = x0 + rnd.rand() * (x1 - x0), rnd.rand() * y1
        r = 0.8 + rnd.rand() * 1.4
        circle(ctx, x, y, r)
        flat(ctx, hx("#fff8dc"), 0.5 + 0.5 * rnd.rand())


def cloud(ctx, x, y, s, rgb="#ffffff", alpha=1.0):
    ctx.new_path()
    for dx, dy, r in ((0, 0, 16), (18, -8, 20), (40, 0, 16), (20, 6, 16)):
        circle(ctx, x + dx * s, y + dy * s, r * s)
    ctx.set_source_rgba(*hx(rgb), alpha)
    ctx.fill()


def hills(ctx, y, rgb, amp=14, phase=0.0, n=3, y1=H, w=W):
    ctx.move_to(0, y1)
    for i in range(0, w + 11, 10):
        ctx.line_to(i, y - amp * math.sin(i / w * n * math.pi + phase))
    ctx.line_to(w, y1)
    ctx.close_path()
    ak.fill_shaded(ctx, hx(rgb), 0, y - amp, 0, y1, -0.15, 0.1)
    ctx.new_path()


def ground(ctx, y, rgb, y1=H, w=W):
    ctx.rectangle(0, y, w, y1 - y)
    ak.fill_shaded(ctx, hx(rgb), 0, y, 0, y1, -0.2, 0.1)
    ctx.new_path()
    bc.line(ctx, 0, y, w, y, OUT, 2)


def sea(ctx, y, rgb="#3aa0d8", y1=H, w=W, night=False):
    ctx.rectangle(0, y, w, y1 - y)
    ak.fill_shaded(ctx, hx(rgb), 0, y, 0, y1, -0.3, 0.15)
    ctx.new_path()
    for row in range(4):
        yy = y + 8 + row * 12
        for i in range(6):
            x = (i * 83 + row * 41) % w
            ctx.move_to(x, yy)
            ctx.curve_to(x + 6, yy - 3, x + 12, yy - 3, x + 18, yy)
        stroke(ctx, (1, 1, 1), 1.6, 0.25 if night else 0.5)


def building(ctx, name, x, base, scale, grey=0.0, lit=False):
    """A map building, its bottom centre at (x, base); the diner's sign is
    lit when `lit`."""
    bw, bh = ui_map.BUILDING_SIZES[name]
    sub, sctx = canvas(int(bw * scale) + 4, int(bh * scale) + 4)
    sctx.translate(2, 2)
    sctx.scale(scale, scale)
    ui_map.draw_building(sctx, name, bw, bh)
    img = ak.to_rgba(sub)
    if grey:
        g = img[:, :, :3].astype(np.float32).mean(axis=2, keepdims=True)
        img[:, :, :3] = np.clip(img[:, :, :3] * (1 - grey) + g * grey, 0, 255).astype(np.uint8)
    if name == "DINER":
        # the sign's letters keep their (unlit) colours on a faded building
        sub = ak.from_rgba(img)
        _diner_sign_words(cairo.Context(sub), scale, lit)
        img = ak.to_rgba(sub)
    ctx.set_source_surface(ak.from_rgba(img), x - bw * scale / 2 - 2, base - bh * scale - 2)
    ctx.paint()


def _diner_sign_words(sctx, scale, lit=False):
    """The diner's roof sign reads "Flipwick 2", as on the map: the title is
    drawn at the building's scale where the map lights it, unlit or lit
    (with the soft glow of the map's lit words)."""
    import ui_kit
    sctx.save()
    sctx.identity_matrix()
    w, h = sctx.get_target().get_width(), sctx.get_target().get_height()
    mx, my = ui_map.DINER_POS
    sign = ui_map.DINER_SIGN
    title = ui_map.sign_render(sign, lit, (mx - 2 / scale, my - 2 / scale), (w, h), scale)
    if lit:
        title = ui_kit.with_glow(title, sign["glow"] * scale, ak.shade(ak.KETCHUP, 0.45), 1.3)
    ui_kit.paste(sctx, title, 0, 0)
    sctx.restore()


def tree(ctx, x, y, r, rgb="#6cb33f"):
    ctx.rectangle(x - r * 0.15, y - r * 0.2, r * 0.3, r * 1.2)
    paint(ctx, hx("#9a6a3a"), lw=2)
    ctx.new_path()
    for dx, dy, rr in ((0, -r * 0.6, r * 0.7), (-r * 0.5, -r * 0.2, r * 0.55), (r * 0.5, -r * 0.2, r * 0.55)):
        circle(ctx, x + dx, y + dy, rr)
    paint(ctx, hx(rgb), lw=2.5)


def palm(ctx, x, y, h, lean=0.15):
    tx, ty = x + h * lean, y - h
    ctx.move_to(x, y)
    ctx.curve_to(x, y - h * 0.5, tx - h * 0.1, ty + h * 0.3, tx, ty)
    for col, wd in ((OUT, 12), (hx("#a0703a"), 7)):
        ctx.move_to(x, y)
        ctx.curve_to(x, y - h * 0.5, tx - h * 0.1, ty + h * 0.3, tx, ty)
        stroke(ctx, col, wd)
    for i in range(6):
        a = math.radians(-175 + i * 34)
        L = h * 0.5
        pts = (tx + L * 0.4 * math.cos(a), ty + L * 0.4 * math.sin(a) - 8,
               tx + L * 0.8 * math.cos(a), ty + L * 0.8 * math.sin(a) - 4,
               tx + L * math.cos(a), ty + L * math.sin(a) + 10)
        for col, wd in ((OUT, 10), (hx("#4f9a3a"), 6)):
            ctx.move_to(tx, ty)
            ctx.curve_to(*pts)
            stroke(ctx, col, wd)
    for sx in (-1, 1):
        circle(ctx, tx + sx * 5, ty + 5, 4)
        paint(ctx, hx("#8a5a2a"), lw=1.5)


def cactus(ctx, x, y, h):
    col = hx("#5e9e4a")
    bc.rrect(ctx, x - 8, y - h, 16, h, 8)
    paint(ctx, col, lw=2.5)
    for s, yy in ((-1, 0.55), (1, 0.4)):
        ax = x + s * 18
        bc.rrect(ctx, ax - 5, y - h * yy - 22, 10, 28, 5)
        paint(ctx, col, lw=2.5)
        ctx.rectangle(min(x, ax), y - h * yy, abs(ax - x), 8)
        paint(ctx, col, lw=2.5)


def mesas(ctx, y, rgb="#d08a5a"):
    for x0, w, h in ((-20, 150, 50), (300, 200, 38), (140, 90, 28)):
        bc.poly(ctx, [(x0, y), (x0 + 18, y - h), (x0 + w - 18, y - h), (x0 + w, y)])
        paint(ctx, hx(rgb), lw=2.5)


def skyline(ctx, y, rgb="#8aa0c0", seed=3, lit=False):
    rnd = np.random.RandomState(seed)
    x = -10
    while x < W:
        w = 30 + rnd.rand() * 30
        h = 50 + rnd.rand() * 90
        ctx.rectangle(x, y - h, w, h)
        paint(ctx, hx(rgb), lw=2, dark=-0.1, light=0.05)
        for wy in range(int(y - h + 8), int(y - 8), 14):
            for wx in range(int(x + 6), int(x + w - 8), 10):
                ctx.rectangle(wx, wy, 5, 7)
        flat(ctx, hx("#ffe9a0") if lit else hx("#c8d8ea"), 0.8)
        x += w + 4


def wall(ctx, theme, y1=H, stripe_y=None):
    """A restaurant's back wall in its theme colours, with a trim stripe."""
    t = ui_theme(theme)
    ctx.rectangle(0, 0, W, y1)
    ak.fill_shaded(ctx, hx(t["wall"]), 0, 0, W, y1, -0.08, 0.08)
    ctx.new_path()
    for i in range(0, W, 36):
        ctx.rectangle(i, 0, 18, y1)
    flat(ctx, hx(t["pat"]), 0.5)
    sy = stripe_y if stripe_y is not None else y1 * 0.55
    ctx.rectangle(0, sy, W, 10)
    paint(ctx, hx(t["a1"]), lw=2)
    ctx.rectangle(0, sy + 10, W, 5)
    paint(ctx, hx(t["a2"]), lw=2)


def ui_theme(name):
    import board_rooms
    return board_rooms.THEMES[name]


def counter(ctx, y, theme, y1=H, w=W, x0=0):
    """The counter seen from the kitchen: a top strip and its front."""
    t = ui_theme(theme)
    ctx.rectangle(x0, y + 12, w, y1 - y - 12)
    paint(ctx, hx(t["front"]), lw=LW)
    ctx.rectangle(x0 + 0, y + 12, w, 8)
    flat(ctx, ak.shade(hx(t["front"]), -0.3))
    bc.rrect(ctx, x0 - 6, y, w + 12, 14, 4)
    paint(ctx, hx(t["top"]), lw=LW)


def window(ctx, x, y, w, h, top, bottom, frame="#ffffff", draw_view=None):
    bc.rrect(ctx, x, y, w, h, 6)
    ctx.save()
    ctx.clip_preserve()
    ctx.new_path()
    g = cairo.LinearGradient(0, y, 0, y + h)
    g.add_color_stop_rgb(0, *hx(top))
    g.add_color_stop_rgb(1, *hx(bottom))
    ctx.rectangle(x, y, w, h)
    ctx.set_source(g)
    ctx.fill()
    if draw_view:
        draw_view(ctx)
    ctx.restore()
    bc.rrect(ctx, x, y, w, h, 6)
    stroke(ctx, OUT, 9)
    bc.rrect(ctx, x, y, w, h, 6)
    stroke(ctx, hx(frame), 5)
    bc.line(ctx, x + w / 2, y, x + w / 2, y + h, hx(frame), 4)


def floor(ctx, y, a="#e9dcc6", b="#d6c4a8", y1=H, size=28):
    ctx.rectangle(0, y, W, y1 - y)
    flat(ctx, hx(a))
    for j, yy in enumerate(range(int(y), int(y1), size)):
        for i in range(0, W + size, size * 2):
            ctx.rectangle(i + (size if j % 2 else 0), yy, size, size)
    flat(ctx, hx(b))
    bc.line(ctx, 0, y, W, y, OUT, 2)


def bunting(ctx, x0, x1, y, sag, cols):
    n = int((x1 - x0) / 22)
    ctx.move_to(x0, y)
    ctx.curve_to(x0 + (x1 - x0) / 3, y + sag, x0 + 2 * (x1 - x0) / 3, y + sag, x1, y)
    stroke(ctx, OUT, 2)
    for i in range(n):
        t = (i + 0.5) / n
        px = x0 + (x1 - x0) * t
        py = y + sag * 4 * t * (1 - t) * 0.75
        bc.poly(ctx, [(px - 8, py), (px + 8, py), (px, py + 16)])
        paint(ctx, hx(cols[i % len(cols)]), lw=1.8)


def lantern(ctx, x, y, r, rgb="#d8402f", glow=True):
    if glow:
        g = cairo.RadialGradient(x, y, r * 0.5, x, y, r * 3)
        g.add_color_stop_rgba(0, 1, 0.85, 0.5, 0.45)
        g.add_color_stop_rgba(1, 1, 0.85, 0.5, 0)
        ctx.set_source(g)
        ctx.rectangle(x - r * 3, y - r * 3, r * 6, r * 6)
        ctx.fill()
    bc.line(ctx, x, y - r * 1.6, x, y - r, OUT, 1.5)
    ak.ellipse(ctx, x, y, r, r * 0.85)
    paint(ctx, hx(rgb), lw=2)
    for s in (-1, 1):
        ctx.move_to(x + s * r * 0.45, y - r * 0.8)
        ctx.curve_to(x + s * r * 0.7, y, x + s * r * 0.7, y, x + s * r * 0.45, y + r * 0.8)
    stroke(ctx, ak.shade(hx(rgb), -0.35), 1.2)
    for yy in (-1, 1):
        ctx.rectangle(x - r * 0.45, y + yy * r * 0.85 - (3 if yy < 0 else 0), r * 0.9, 3)
        paint(ctx, ak.MUSTARD, lw=1.2)


def sign(ctx, x, y, w, h, word, bg, fg="#ffffff", size=None, rot=0.0):
    """A board with a word painted on it (signs belong to the buildings)."""
    ctx.save()
    ctx.translate(x + w / 2, y + h / 2)
    ctx.rotate(rot)
    bc.rrect(ctx, -w / 2, -h / 2, w, h, 6)
    paint(ctx, hx(bg) if isinstance(bg, str) else bg, lw=2.5)
    bc.text_path(ctx, word, 0, size * 0.36 if size else h * 0.2, size or h * 0.55)
    ctx.set_source_rgb(*(hx(fg) if isinstance(fg, str) else fg))
    ctx.fill()
    ctx.restore()


def plate(ctx, x, y, r, food=None):
    ak.ellipse(ctx, x, y, r, r * 0.35)
    paint(ctx, hx("#ffffff"), lw=2)
    ak.ellipse(ctx, x, y, r * 0.6, r * 0.2)
    stroke(ctx, ak.CHROME, 1.2)
    if food:
        food(ctx, x, y - r * 0.15, r * 0.5)


def burger(ctx, x, y, r):
    """A little burger, bottom centre at (x, y)."""
    bc.rrect(ctx, x - r, y - r * 0.35, 2 * r, r * 0.35, r * 0.12)
    paint(ctx, ak.BUN, lw=1.8)
    bc.rrect(ctx, x - r * 1.05, y - r * 0.62, 2.1 * r, r * 0.3, r * 0.14)
    paint(ctx, hx("#7a4426"), lw=1.8)
    ctx.move_to(x - r * 1.1, y - r * 0.62)
    for i in range(6):
        ctx.line_to(x - r * 1.1 + (i + 0.5) * r * 0.37, y - r * 0.5 + (i % 2) * 2)
    ctx.line_to(x + r * 1.1, y - r * 0.62)
    stroke(ctx, ak.LETTUCE, 3)
    ctx.new_path()
    ctx.move_to(x - r, y - r * 0.62)
    ctx.curve_to(x - r, y - r * 1.6, x + r, y - r * 1.6, x + r, y - r * 0.62)
    ctx.close_path()
    paint(ctx, ak.BUN, lw=1.8)
    for dx, dy in ((-0.4, -1.0), (0.1, -1.15), (0.5, -0.95)):
        ak.ellipse(ctx, x + dx * r, y + dy * r, 1.6, 1)
        flat(ctx, ak.CREAM)


def fries(ctx, x, y, r):
    for i in range(5):
        ctx.rectangle(x - r * 0.6 + i * r * 0.28, y - r * 1.6 - (i % 2) * 4, r * 0.2, r)
        paint(ctx, ak.MUSTARD, lw=1.2)
    bc.poly(ctx, [(x - r * 0.75, y - r * 0.9), (x + r * 0.75, y - r * 0.9), (x + r * 0.55, y), (x - r * 0.55, y)])
    paint(ctx, ak.KETCHUP, lw=1.8)


def soda(ctx, x, y, r, rgb=ak.KETCHUP):
    bc.poly(ctx, [(x - r * 0.55, y - r * 1.6), (x + r * 0.55, y - r * 1.6), (x + r * 0.42, y), (x - r * 0.42, y)])
    paint(ctx, rgb, lw=1.8)
    ak.ellipse(ctx, x, y - r * 1.6, r * 0.6, r * 0.18)
    paint(ctx, ak.WHITE, lw=1.5)
    bc.line(ctx, x + 2, y - r * 1.6, x + r * 0.4, y - r * 2.3, OUT, 4)
    bc.line(ctx, x + 2, y - r * 1.6, x + r * 0.4, y - r * 2.3, hx("#f07a8a"), 2)


def coin(ctx, x, y, r):
    circle(ctx, x, y, r)
    paint(ctx, ak.MUSTARD, lw=1.6)
    circle(ctx, x, y, r * 0.55)
    stroke(ctx, ak.shade(ak.MUSTARD, -0.3), 1.2)


def sparkle(ctx, x, y, r, rgb="#fff3a0"):
    bc.star_path(ctx, x, y, r, r * 0.35, 4, 0)
    paint(ctx, hx(rgb), lw=1.5)


def motion_lines(ctx, x, y, n, length, gap=8, rgb=(1, 1, 1)):
    for i in range(n):
        bc.line(ctx, x, y + i * gap, x - length + (i % 2) * 10, y + i * gap, rgb, 3, 0.8)


def saucer(ctx, x, y, s, lights=True):
    ak.ellipse(ctx, x, y - 10 * s, 26 * s, 20 * s)
    paint(ctx, hx("#bfeef0"), lw=2.5)
    ak.ellipse(ctx, x - 9 * s, y - 18 * s, 7 * s, 4 * s)
    flat(ctx, ak.WHITE, 0.7)
    ak.ellipse(ctx, x, y, 62 * s, 16 * s)
    paint(ctx, ak.CHROME, lw=2.5)
    ak.ellipse(ctx, x, y + 4 * s, 40 * s, 7 * s)
    flat(ctx, ak.shade(ak.CHROME, -0.25))
    if lights:
        for i in range(5):
            lx = x + (i - 2) * 22 * s
            circle(ctx, lx, y + 1 * s - abs(i - 2) * 1.5 * s, 4 * s)
            paint(ctx, (ak.MUSTARD, ak.LETTUCE, ak.KETCHUP, ak.TEAL, ak.MUSTARD)[i], lw=1.5)


def beam(ctx, x, y, w_top, w_bottom, y1, alpha=0.35):
    g = cairo.LinearGradient(0, y, 0, y1)
    g.add_color_stop_rgba(0, 1, 0.97, 0.7, alpha)
    g.add_color_stop_rgba(1, 1, 0.97, 0.7, 0.05)
    bc.poly(ctx, [(x - w_top / 2, y), (x + w_top / 2, y), (x + w_bottom / 2, y1), (x - w_bottom / 2, y1)])
    ctx.set_source(g)
    ctx.fill()


def glow(ctx, x, y, r, rgb="#fff3a0", alpha=0.6):
    c = hx(rgb)
    g = cairo.RadialGradient(x, y, 0, x, y, r)
    g.add_color_stop_rgba(0, *c, alpha)
    g.add_color_stop_rgba(1, *c, 0)
    ctx.set_source(g)
    ctx.rectangle(x - r, y - r, 2 * r, 2 * r)
    ctx.fill()


def night_tint(ctx, alpha=0.35, rgb="#1c2650"):
    ctx.rectangle(0, 0, W, H)
    flat(ctx, hx(rgb), alpha)


# ---------------------------------------------------------------- people


class Owner(cu.Fig):
    """The young owner: brown hair in a short ponytail, a red paper cap, a
    cream shirt under a teal apron with a mustard pocket."""

    def __init__(self):
        super().__init__(2, cu.SKIN["light"], r=27, body=ak.CREAM, body_w=70, sleeve=ak.CREAM)
        self.cx, self.top, self.body_w = 80, 18, 70

    def behind(self, ctx, cx, cy, r, mood, var):
        ak.ellipse(ctx, cx + r * 0.95, cy + r * 0.05, r * 0.35, r * 0.5)
        paint(ctx, hx("#8a4f2a"))

    def clothes(self, ctx, cx, sh_y, mood, var):
        bc.rrect(ctx, cx - 24, sh_y + 18, 48, 120, 8)
        paint(ctx, ak.TEAL)
        for s in (-1, 1):
            bc.line(ctx, cx + s * 20, sh_y + 20, cx + s * 12, sh_y - 1, OUT, 4)
            bc.line(ctx, cx + s * 20, sh_y + 20, cx + s * 12, sh_y - 1, ak.TEAL, 2)
        bc.rrect(ctx, cx - 10, sh_y + 44, 20, 14, 3)
        paint(ctx, ak.MUSTARD, lw=2)

    def hair(self, ctx, cx, cy, r, mood, var):
        cu.cap_hair(ctx, cx, cy, r, hx("#8a4f2a"), depth=0.5)
        bc.poly(ctx, [(cx - r * 0.7, cy - r * 0.7), (cx - r * 0.25, cy - r * 0.3), (cx + r * 0.1, cy - r * 0.8)])
        flat(ctx, hx("#8a4f2a"))

    def hat(self, ctx, cx, cy, r, mood, var):
        bc.poly(ctx, [(cx - r * 0.95, cy - r * 0.55), (cx - r * 0.75, cy - r * 1.25), (cx + r * 0.75, cy - r * 1.25),
                      (cx + r * 0.95, cy - r * 0.55)])
        paint(ctx, ak.KETCHUP, lw=2.5)
        ctx.rectangle(cx - r * 0.95, cy - r * 0.72, r * 1.9, r * 0.18)
        flat(ctx, ak.WHITE, 0.9)


class OldOwner(cu.Fig):
    """The retiring owner: white hair in a bun, round glasses, a lilac cardigan."""

    def __init__(self):
        super().__init__(2, cu.SKIN["pale"], r=26, body=hx("#a27cc4"), body_w=70)
        self.cx, self.top, self.body_w = 80, 22, 70

    def behind(self, ctx, cx, cy, r, mood, var):
        circle(ctx, cx, cy - r * 1.05, r * 0.42)
        paint(ctx, cu.hx("#eeeae2"))

    def clothes(self, ctx, cx, sh_y, mood, var):
        bc.poly(ctx, [(cx - 10, sh_y), (cx, sh_y + 22), (cx + 10, sh_y), (cx + 6, sh_y + 140), (cx - 6, sh_y + 140)])
        paint(ctx, ak.CREAM, lw=2.2)
        for k in range(3):
            circle(ctx, cx + 9, sh_y + 34 + k * 18, 2.5)
            flat(ctx, ak.MUSTARD)

    def hair(self, ctx, cx, cy, r, mood, var):
        cu.cap_hair(ctx, cx, cy, r, hx("#eeeae2"), depth=0.45)

    def faces(self, ctx, cx, cy, r, mood, var):
        cu.face(ctx, cx, cy, r, mood, self.skin)
        for s in (-1, 1):
            circle(ctx, cx + s * r * 0.36, cy + r * 0.02, r * 0.24)
            stroke(ctx, hx("#b07a3a"), 2)
        bc.line(ctx, cx - r * 0.12, cy, cx + r * 0.12, cy, hx("#b07a3a"), 2)


class Ringmaster(cu.Fig):
    """The circus director: a tall black-purple top hat, a red coat with gold
    buttons, a curly moustache."""

    def __init__(self):
        super().__init__(2, cu.SKIN["light"], r=26, body=ak.KETCHUP, body_w=76)
        self.cx, self.top, self.body_w = 80, 44, 76

    def clothes(self, ctx, cx, sh_y, mood, var):
        bc.poly(ctx, [(cx - 12, sh_y), (cx, sh_y + 30), (cx + 12, sh_y), (cx + 8, sh_y + 140), (cx - 8, sh_y + 140)])
        paint(ctx, ak.WHITE, lw=2.2)
        for s in (-1, 1):
            for k in range(3):
                circle(ctx, cx + s * 17, sh_y + 40 + k * 20, 3.2)
                paint(ctx, ak.MUSTARD, lw=1.4)
            bc.poly(ctx, [(cx + s * 12, sh_y), (cx + s * 30, sh_y + 2), (cx + s * 16, sh_y + 36)])
            paint(ctx, ak.shade(ak.KETCHUP, -0.2), lw=2.2)

    def neckwear(self, ctx, cx, sh_y, var):
        for s in (-1, 1):
            bc.poly(ctx, [(cx, sh_y + 6), (cx + s * 11, sh_y), (cx + s * 11, sh_y + 12)])
            paint(ctx, hx("#2a2a3a"), lw=2)

    def hair(self, ctx, cx, cy, r, mood, var):
        for s in (-1, 1):
            ak.ellipse(ctx, cx + s * r * 0.86, cy - r * 0.1, r * 0.24, r * 0.36)
            paint(ctx, hx("#3e2c22"), lw=2)

    def faces(self, ctx, cx, cy, r, mood, var):
        cu.face(ctx, cx, cy, r, mood, self.skin, mouth_dy=5)
        for s in (-1, 1):
            ctx.move_to(cx, cy + r * 0.32)
            ctx.curve_to(cx + s * 10, cy + r * 0.2, cx + s * 20, cy + r * 0.45, cx + s * 22, cy + r * 0.18)
        stroke(ctx, OUT, 6)
        for s in (-1, 1):
            ctx.move_to(cx, cy + r * 0.32)
            ctx.curve_to(cx + s * 10, cy + r * 0.2, cx + s * 20, cy + r * 0.45, cx + s * 22, cy + r * 0.18)
        stroke(ctx, hx("#3e2c22"), 3.5)

    def hat(self, ctx, cx, cy, r, mood, var):
        ak.ellipse(ctx, cx, cy - r * 0.7, r * 1.2, r * 0.25)
        paint(ctx, hx("#2e2440"), lw=2.5)
        bc.rrect(ctx, cx - r * 0.75, cy - r * 1.95, r * 1.5, r * 1.3, 4)
        paint(ctx, hx("#2e2440"), lw=2.5)
        ctx.rectangle(cx - r * 0.75, cy - r * 1.05, r * 1.5, r * 0.25)
        paint(ctx, ak.KETCHUP, lw=2)


LEGS = {4: "#6a5238", 5: "#4a6a9a", 11: "#f2f0ea", 13: None, 14: "#3aa6a0", 17: "#6a7a5a"}


def figure(ctx, fig, x, y, s=1.0, mood="happy", pose="down", var=0, flip=False, legs=False):
    """Draws a play-field figure (160 x 162 cel, cut below the waist) with the
    top centre of its cel at (x, y), scaled by s; `legs` stands it on its own
    legs (trousers and shoes below the cel) for scenes without a counter."""
    if isinstance(fig, int):
        fig = cu.KINDS[fig]()
    if legs:
        base = y + cu.CH * s
        trousers = hx(LEGS.get(fig.kind, "#3e4a6a") or "#3e4a6a") if not isinstance(fig, Owner) else hx("#3e4a6a")
        bw = fig.body_w * s
        for side in (-1, 1):
            lx = x + side * bw * 0.2
            bc.rrect(ctx, lx - bw * 0.17, base - 12 * s, bw * 0.34, 62 * s, 5 * s)
            paint(ctx, trousers, lw=max(2.0, 3 * s))
            ak.ellipse(ctx, lx + side * 4 * s, base + 50 * s, bw * 0.22, 8 * s)
            paint(ctx, hx("#6b3b24"), lw=max(2.0, 3 * s))
    ctx.save()
    ctx.translate(x, y)
    ctx.scale(-s if flip else s, s)
    ctx.translate(-fig.cx, 0)
    ctx.rectangle(-20, -40, cu.CW + 40, cu.CH + 40)
    ctx.clip()
    fig.draw(ctx, mood, pose, 0, var)
    ctx.restore()


# ---------------------------------------------------------------- Bolt


BOLT_EYE = hx("#7ff0e0")


def bolt(ctx, cx, cy, s=1.0, arms="down", eyes="open", hat=None, shades=False, thruster=True, flame=False,
         hold=None):
    """The helper robot at panel scale: body centre (cx, cy), body radius 15 s
    (the tip-meter robot's look: teal round body, night visor with cyan eyes,
    red antenna ball, chrome thruster skirt, mustard hands). `arms`: "down",
    "up", "wave", "out" (both forward, holding), "point"; `eyes`: "open",
    "happy", "worried", "wide", "closed"; `hold(ctx, x, y)` draws what the
    hands hold (between them)."""
    lw = LW
    sk = hx("#3b2a20")
    if flame:
        bc.poly(ctx, [(cx - 7 * s, cy + 24 * s), (cx + 7 * s, cy + 24 * s), (cx, cy + 48 * s)])
        paint(ctx, hx("#ffb52e"), lw=2)
    if thruster:
        bc.poly(ctx, [(cx - 9 * s, cy + 12 * s), (cx + 9 * s, cy + 12 * s), (cx + 6 * s, cy + 25 * s),
                      (cx - 6 * s, cy + 25 * s)])
        paint(ctx, ak.CHROME, lw=lw)
    hands = []
    for side in (-1, 1):
        sx0, sy0 = cx + side * 12 * s, cy + 4 * s
        mode = arms if isinstance(arms, str) else arms[0 if side < 0 else 1]
        if mode == "up":
            pts = [(sx0, sy0), (cx + side * 22 * s, cy - 6 * s), (cx + side * 24 * s, cy - 20 * s)]
        elif mode == "wave":
            pts = [(sx0, sy0), (cx + side * 24 * s, cy - 4 * s), (cx + side * 28 * s, cy - 20 * s)]
        elif mode == "out":
            pts = [(sx0, sy0), (cx + side * 18 * s, cy + 10 * s), (cx + side * 10 * s, cy + 14 * s)]
        elif mode == "point":
            pts = [(sx0, sy0), (cx + side * 22 * s, cy), (cx + side * 30 * s, cy - 4 * s)]
        elif mode == "side":
            pts = [(sx0, sy0), (cx + side * 22 * s, cy + 6 * s), (cx + side * 26 * s, cy + 2 * s)]
        else:
            pts = [(sx0, sy0), (cx + side * 18 * s, cy + 10 * s), (cx + side * 19 * s, cy + 18 * s)]
        hands.append(pts[-1])
        ctx.move_to(*pts[0])
        for p in pts[1:]:
            ctx.line_to(*p)
        stroke(ctx, sk, 4.6 * s * 0.5 + 5)
        ctx.move_to(*pts[0])
        for p in pts[1:]:
            ctx.line_to(*p)
        stroke(ctx, ak.CHROME, 4.6 * s * 0.5)
    # round body
    ak.ellipse(ctx, cx, cy, 15 * s, 17 * s)
    paint(ctx, ak.TEAL, lw=lw, dark=-0.35, light=0.3)
    # belly panel
    bc.rrect(ctx, cx - 6 * s, cy + 6 * s, 12 * s, 5 * s, 2 * s)
    paint(ctx, ak.CREAM, lw=2)
    for dx in (-3, 0, 3):
        circle(ctx, cx + dx * s, cy + 8.5 * s, 0.8 * s)
        flat(ctx, ak.KETCHUP)
    bc.shine(ctx, cx - 9 * s, cy - 13 * s, 5 * s, 4 * s, 0.35)
    # visor
    vx, vy = cx, cy - 4 * s
    bc.rrect(ctx, vx - 10 * s, vy - 5 * s, 20 * s, 10 * s, 5 * s)
    paint(ctx, ak.NIGHT, lw=2.5, dark=-0.2, light=0.25)
    if shades:
        bc.rrect(ctx, vx - 10 * s, vy - 5 * s, 20 * s, 10 * s, 5 * s)
        flat(ctx, hx("#1e1e2a"))
        bc.shine(ctx, vx - 7 * s, vy - 3.5 * s, 6 * s, 1.5 * s, 0.6)
    else:
        for ex in (-4, 4):
            x, y = vx + ex * s, vy
            if eyes == "happy":
                ctx.new_path()
                ctx.arc(x, y + 1.2 * s, 2.4 * s, 1.1 * math.pi, 1.9 * math.pi)
                stroke(ctx, BOLT_EYE, 1.1 * s)
            elif eyes == "closed":
                ctx.new_path()
                ctx.arc(x, y - 0.6 * s, 2.4 * s, 0.15 * math.pi, 0.85 * math.pi)
                stroke(ctx, BOLT_EYE, 1.0 * s)
            elif eyes == "worried":
                ak.ellipse(ctx, x, y + 0.6 * s, 2.0 * s, 2.2 * s)
                flat(ctx, BOLT_EYE)
                bc.line(ctx, x - 2.6 * s, y - 2.4 * s - ex * 0.25 * s, x + 2.6 * s, y - 2.4 * s + ex * 0.25 * s,
                        BOLT_EYE, 0.9 * s)
            else:
                r = 2.6 if eyes == "wide" else 2.2
                ak.ellipse(ctx, x, y, r * s, (r + 0.4) * s)
                flat(ctx, BOLT_EYE)
        bc.shine(ctx, vx - 7 * s, vy - 3.5 * s, 3 * s, 1.3 * s, 0.7)
    # antenna
    ax, ay = cx, cy - 24 * s
    bc.line(ctx, cx, cy - 17 * s, ax, ay, OUT, 1.6 * s * 0.5 + 1.5)
    if hat is None:
        circle(ctx, ax, ay, 2.6 * s)
        paint(ctx, ak.KETCHUP, lw=2)
    # hands
    for hxp, hyp in hands:
        circle(ctx, hxp, hyp, 3 * s)
        paint(ctx, ak.MUSTARD, lw=2)
    if hold:
        hold(ctx, (hands[0][0] + hands[1][0]) / 2, (hands[0][1] + hands[1][1]) / 2)
    if hat:
        hat(ctx, cx, cy - 17 * s, s)
        circle(ctx, ax, ay - 4 * s, 2.6 * s)
        paint(ctx, ak.KETCHUP, lw=2)
    return hands


def cowboy_hat(ctx, x, y, s):
    """A hat perched too high: it sits on the antenna, not the head."""
    y -= 9 * s
    ctx.save()
    ctx.translate(x, y)
    ctx.rotate(-0.12)
    ak.ellipse(ctx, 0, 0, 19 * s, 4 * s)
    paint(ctx, hx("#a0683a"), lw=2.5)
    cu.hat_crown(ctx, 0, 1, 10 * s, 0.9, 0.3, 1.4, 0.95, 1.15, hx("#a0683a"))
    ctx.rectangle(-9 * s, -4 * s, 18 * s, 2.5 * s)
    flat(ctx, ak.KETCHUP)
    ctx.restore()


def sun_hat(ctx, x, y, s):
    ak.ellipse(ctx, x, y - 1 * s, 20 * s, 4.5 * s)
    paint(ctx, hx("#f2d58a"), lw=2.5)
    ak.ellipse(ctx, x, y - 5 * s, 10 * s, 6 * s)
    paint(ctx, hx("#f2d58a"), lw=2.5)
    ctx.rectangle(x - 10 * s, y - 4 * s, 20 * s, 2.5 * s)
    flat(ctx, ak.hex_rgb("#f07a4a"))


def clock_face(ctx, x, y, r):
    """A round wall clock without hands (the game draws the hands)."""
    circle(ctx, x, y, r + 4)
    paint(ctx, ak.KETCHUP, lw=LW)
    circle(ctx, x, y, r)
    paint(ctx, ak.CREAM, lw=2, dark=-0.08, light=0.1)
    for i in range(12):
        a = i * math.pi / 6
        r0 = r * (0.72 if i % 3 == 0 else 0.8)
        bc.line(ctx, x + math.cos(a) * r0, y + math.sin(a) * r0, x + math.cos(a) * r * 0.9, y + math.sin(a) * r * 0.9,
                OUT, 2.2 if i % 3 == 0 else 1.3)
    circle(ctx, x, y, 2.2)
    flat(ctx, OUT)

