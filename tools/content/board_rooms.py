"""The restaurant rooms behind the play field (800 x 600, opaque) in morning,
noon and evening light, and the sky pieces drawn over them (drifting clouds;
a window strip with a boat for the two seaside places).

Layout of every room (the stations stand on it at fixed places):
  y   0- 80  window band (the live sky strip; clouds drift across it)
  y  80- 92  window sill
  y  92-160  back counter where the drink, fryer and ice-cream cabinets stand
  y 178-325  back wall under it, the restaurant's theme in low contrast
  y 325-440  the front work counter (condiments, tip meter, work table)
  y 440-600  the counter's front panel; the customers stand before it
The belt track is painted along the shelf's front edge, on the line the
belt's items ride (their ground line is 30 px below the path).
"""
import math

import cairo
import numpy as np

import artkit as ak
import board_common as bc

W, H = 800, 600
SHELF_TOP, SHELF_FRONT, SPLASH_TOP, COUNTER_TOP, COUNTER_FRONT = 92, 160, 178, 325, 440

# Path points of the shared belt (the level data's spline); the painted track
# runs 30 px below them.
BELT_POINTS = [(100, 110), (170, 152), (300, 160), (450, 160), (600, 165), (700, 200), (740, 250)]
BELT_GROUND = 30

RESTAURANTS = ["diner", "boardwalk", "saloon", "deli", "circus", "sportsbar", "beachhut", "pagoda"]
TIMES = {"b": "morning", "l": "noon", "d": "evening"}
SEASIDE = ("boardwalk", "beachhut")  # boats pass behind a window strip
CLOUDY = ("diner", "saloon", "circus", "pagoda")  # clouds drift over the sky strip

THEMES = {
    # wall, wall pattern, accent 1, accent 2, counter top, counter front
    "diner": dict(wall="#f3e6cf", pat="#e6d2b2", a1="#3aa6a0", a2="#d8402f", top="#dfe6ea", front="#3aa6a0"),
    "boardwalk": dict(wall="#dceaf0", pat="#c8dbe4", a1="#2f7fb5", a2="#f2b632", top="#e8d9bd", front="#5d9cc7"),
    "saloon": dict(wall="#d9b68a", pat="#c9a171", a1="#8a4b2a", a2="#e0a040", top="#c98c55", front="#8a5632"),
    "deli": dict(wall="#eef0ea", pat="#dde2d8", a1="#2f7a52", a2="#c9503c", top="#e3e3e0", front="#2f7a52"),
    "circus": dict(wall="#f6e3d3", pat="#ecc9b4", a1="#d8402f", a2="#f2b632", top="#efe0c4", front="#c8453a"),
    "sportsbar": dict(wall="#cfd8c8", pat="#bccab3", a1="#2e5d3e", a2="#f2b632", top="#b98a5e", front="#3c6a4a"),
    "beachhut": dict(wall="#efdcb0", pat="#e2c991", a1="#3aa6a0", a2="#f07a4a", top="#d9b27a", front="#b07a44"),
    "pagoda": dict(wall="#f0ddc8", pat="#e4c7aa", a1="#b8322c", a2="#d9a53a", top="#c99a6a", front="#9c2f2a"),
}

SKIES = {
    # top colour, horizon colour, sun colour, sun height (y), cloud tint
    "b": ("#9fcbe8", "#fde7b8", "#fff4c8", 58, "#fff6ea"),
    "l": ("#5aa9e6", "#bfe3f7", "#fffbe0", 18, "#ffffff"),
    "d": ("#4a4f8c", "#f59a5c", "#ffd27a", 66, "#f7c6b0"),
}

# Interior light per time: multiply and warm shift.
GRADE = {
    "b": ((1.0, 0.95, 0.86), (14, 8, 0)),
    "l": ((1.02, 1.02, 1.02), (0, 0, 0)),
    "d": ((0.82, 0.72, 0.66), (18, 6, 0)),
}


def hx(t):
    return ak.hex_rgb(t)


def belt_track(n=160):
    """Points of the painted track (Catmull-Rom through the belt path, moved
    down to the items' ground line)."""
    pts = BELT_POINTS
    out = []
    for i in range(1, len(pts) - 1):
        p0 = pts[max(0, i - 1)]
        p1, p2 = pts[i], pts[i + 1]
        p3 = pts[min(len(pts) - 1, i + 2)]
        for k in range(n // len(pts)):
            t = k / (n // len(pts))
            t2, t3 = t * t, t * t * t
            x = 0.5 * (2 * p1[0] + (-p0[0] + p2[0]) * t + (2 * p0[0] - 5 * p1[0] + 4 * p2[0] - p3[0]) * t2
                       + (-p0[0] + 3 * p1[0] - 3 * p2[0] + p3[0]) * t3)
            y = 0.5 * (2 * p1[1] + (-p0[1] + p2[1]) * t + (2 * p0[1] - 5 * p1[1] + 4 * p2[1] - p3[1]) * t2
                       + (-p0[1] + 3 * p1[1] - 3 * p2[1] + p3[1]) * t3)
            out.append((x, y + BELT_GROUND))
    out.append((pts[-1][0], pts[-1][1] + BELT_GROUND))
    return out


def draw_sky(ctx, name, time):
    top, hor, sun, sun_y, _ = SKIES[time]
    g = cairo.LinearGradient(0, 0, 0, 92)
    g.add_color_stop_rgb(0, *hx(top))
    g.add_color_stop_rgb(1, *hx(hor))
    ctx.rectangle(0, 0, W, 92)
    ctx.set_source(g)
    ctx.fill()
    # the sun
    sx = {"b": 120, "l": 420, "d": 640}[time]
    rg = cairo.RadialGradient(sx, sun_y, 4, sx, sun_y, 46)
    rg.add_color_stop_rgba(0, *hx(sun), 0.9)
    rg.add_color_stop_rgba(1, *hx(sun), 0.0)
    ctx.set_source(rg)
    ctx.rectangle(0, 0, W, 92)
    ctx.fill()
    bc.ellipse(ctx, sx, sun_y, 13, 13)
    ctx.set_source_rgb(*hx(sun))
    ctx.fill()
    far = ak.mix(hx(hor), hx(top), 0.35)
    far = ak.shade(far, -0.18)
    near = ak.shade(far, -0.15)
    if name in SEASIDE:
        # sea with a soft horizon; boats sail on it in the window strip
        sea = ak.mix(hx("#3f8fc0"), hx(hor), 0.25)
        if time == "d":
            sea = ak.mix(sea, hx("#6a4f7a"), 0.5)
        ctx.rectangle(0, 52, W, 40)
        g = cairo.LinearGradient(0, 52, 0, 92)
        g.add_color_stop_rgb(0, *ak.shade(sea, 0.2))
        g.add_color_stop_rgb(1, *ak.shade(sea, -0.1))
        ctx.set_source(g)
        ctx.fill()
        for i in range(40):
            x = (i * 97) % W
            y = 58 + (i * 37) % 30
            bc.line(ctx, x, y, x + 14, y, ak.shade(sea, 0.35), 1.2, 0.7)
        if name == "beachhut":
            _island(ctx, 250, 52, far)
        else:
            _pier(ctx, 60, 52, near)
        return
    rnd = np.random.RandomState(len(name) * 7 + 3)
    if name == "diner":
        _hills(ctx, far, near, rnd)
        _roadside(ctx, near)
    elif name == "saloon":
        _mesas(ctx, far, near)
    elif name == "deli":
        _skyline(ctx, far, near, rnd, time)
    elif name == "circus":
        _hills(ctx, far, near, rnd)
        _tents(ctx, near)
    elif name == "sportsbar":
        _skyline(ctx, far, near, rnd, time, low=True)
        _stadium(ctx, near, time)
    elif name == "pagoda":
        _mountains(ctx, far, near)


def _hills(ctx, far, near, rnd):
    for col, base, amp, off in ((far, 62, 10, 0.3), (near, 74, 8, 1.7)):
        ctx.move_to(0, 92)
        for x in range(0, W + 20, 20):
            ctx.line_to(x, base - amp * (0.5 + 0.5 * math.sin(x / 90.0 + off)) - amp * 0.4 * math.sin(x / 37.0))
        ctx.line_to(W, 92)
        ctx.close_path()
        ctx.set_source_rgb(*col)
        ctx.fill()


def _roadside(ctx, col):
    for x in (250, 520, 700):
        ctx.rectangle(x, 52, 3, 26)
        ctx.set_source_rgb(*ak.shade(col, -0.2))
        ctx.fill()
        bc.ellipse(ctx, x + 1, 50, 10, 7)
        ctx.set_source_rgb(*ak.shade(col, -0.1))
        ctx.fill()


def _mesas(ctx, far, near):
    ctx.rectangle(0, 70, W, 22)
    ctx.set_source_rgb(*ak.mix(far, hx("#e0a060"), 0.4))
    ctx.fill()
    for x0, w, h, col in ((40, 140, 30, far), (330, 200, 22, far), (600, 120, 36, near), (230, 60, 18, near)):
        bc.poly(ctx, [(x0, 92), (x0 + 10, 70 - h + 30), (x0 + w - 10, 70 - h + 30), (x0 + w, 92)])
        ctx.set_source_rgb(*ak.mix(col, hx("#c87a4a"), 0.45))
        ctx.fill()
    for x in (520, 720):  # cactus
        rr = ak.mix(near, hx("#4a7a3a"), 0.5)
        bc.rrect(ctx, x, 50, 7, 40, 3.5)
        bc.rrect(ctx, x - 8, 60, 5, 14, 2.5)
        bc.rrect(ctx, x + 10, 56, 5, 14, 2.5)
        bc.rrect(ctx, x - 8, 70, 12, 5, 2.5)
        bc.rrect(ctx, x + 4, 66, 11, 5, 2.5)
        ctx.set_source_rgb(*rr)
        ctx.fill()


def _skyline(ctx, far, near, rnd, time, low=False):
    x = 0
    while x < W:
        w = int(rnd.randint(30, 70))
        h = int(rnd.randint(14, 34 if low else 60))
        col = far if rnd.rand() < 0.5 else near
        ctx.rectangle(x, 92 - h - 8, w - 4, h + 8)
        ctx.set_source_rgb(*col)
        ctx.fill()
        for wy in range(92 - h - 2, 86, 8):
            for wx in range(x + 4, x + w - 8, 8):
                if rnd.rand() < (0.55 if time == "d" else 0.25):
                    ctx.rectangle(wx, wy, 4, 4)
                    c = hx("#ffe08a") if time == "d" else ak.shade(col, 0.25)
                    ctx.set_source_rgb(*c)
                    ctx.fill()
        x += w


def _stadium(ctx, col, time):
    for x in (90, 700):
        ctx.rectangle(x, 18, 4, 60)
        ctx.set_source_rgb(*ak.shade(col, -0.2))
        ctx.fill()
        bc.rrect(ctx, x - 14, 10, 32, 12, 3)
        ctx.set_source_rgb(*(hx("#fff3b0") if time == "d" else ak.shade(col, 0.2)))
        ctx.fill()


def _tents(ctx, col):
    for x0, w, h in ((120, 120, 40), (560, 150, 48)):
        cx = x0 + w / 2
        bc.poly(ctx, [(x0, 92), (x0, 92 - h * 0.45), (cx, 92 - h), (x0 + w, 92 - h * 0.45), (x0 + w, 92)])
        ctx.set_source_rgb(*ak.mix(col, hx("#d8402f"), 0.35))
        ctx.fill()
        for k in range(1, 6, 2):
            bc.poly(ctx, [(cx, 92 - h), (x0 + w * k / 6, 92), (x0 + w * (k + 1) / 6, 92)])
            ctx.set_source_rgb(*ak.mix(col, hx("#fbf1dc"), 0.35))
            ctx.fill()
        bc.line(ctx, cx, 92 - h, cx, 92 - h - 10, ak.shade(col, -0.2), 1.5)
        bc.poly(ctx, [(cx, 92 - h - 10), (cx + 9, 92 - h - 7), (cx, 92 - h - 4)])
        ctx.set_source_rgb(*ak.mix(col, hx("#f2b632"), 0.5))
        ctx.fill()


def _mountains(ctx, far, near):
    for col, peaks in ((far, ((120, 30), (330, 22), (560, 34), (760, 26))), (near, ((230, 48), (470, 52), (680, 46)))):
        ctx.move_to(0, 92)
        for px, py in peaks:
            ctx.line_to(px - 90, 92)
            ctx.line_to(px, py)
            ctx.line_to(px + 90, 92)
        ctx.line_to(W, 92)
        ctx.close_path()
        ctx.set_source_rgb(*col)
        ctx.fill()
    # a small far pagoda roofline
    x, y = 420, 60
    for k, w in enumerate((34, 26, 18)):
        yy = y - k * 9
        bc.poly(ctx, [(x - w, yy), (x + w, yy), (x + w * 0.6, yy - 6), (x - w * 0.6, yy - 6)])
        ctx.set_source_rgb(*ak.shade(near, -0.15))
        ctx.fill()
    ctx.rectangle(x - 14, y, 28, 32)
    ctx.fill()


def _island(ctx, x, y, col):
    bc.ellipse(ctx, x, y + 4, 60, 8)
    ctx.set_source_rgb(*col)
    ctx.fill()
    for dx, lean in ((-10, -0.3), (12, 0.25)):
        bx, by = x + dx, y
        tx, ty = bx + lean * 30, y - 30
        bc.line(ctx, bx, by, tx, ty, ak.shade(col, -0.1), 3)
        for a in range(5):
            ang = -math.pi + a * math.pi / 4
            bc.line(ctx, tx, ty, tx + 16 * math.cos(ang), ty + 8 * math.sin(ang) + 6, ak.shade(col, -0.1), 3)


def _pier(ctx, x, y, col):
    ctx.rectangle(x, y - 6, 200, 5)
    ctx.set_source_rgb(*col)
    ctx.fill()
    for k in range(9):
        ctx.rectangle(x + k * 24, y - 2, 3, 12)
        ctx.fill()
    # a ferris wheel far off
    cx, cy, r = 760, 40, 26
    ctx.set_line_width(2)
    ctx.set_source_rgb(*col)
    bc.ellipse(ctx, cx, cy, r, r)
    ctx.stroke()
    for k in range(8):
        a = k * math.pi / 4
        ctx.move_to(cx, cy)
        ctx.line_to(cx + r * math.cos(a), cy + r * math.sin(a))
    ctx.stroke()
    bc.poly(ctx, [(cx - 16, 92), (cx, cy), (cx + 16, 92)], close=False)
    ctx.stroke()


def _window_frame(ctx, name, t):
    """The sill under the window band, and mullions where no clouds drift
    over the band (clouds are drawn over the whole strip, so the rooms with
    clouds show open sky there)."""
    frame = hx(t["a1"])
    for x in (range(0, W + 1, 160) if name not in CLOUDY else ()):
        ctx.rectangle(x - 5, 0, 10, 88)
        ctx.set_source_rgb(*frame)
        ctx.fill_preserve()
        ctx.set_source_rgba(*bc.OUT, 0.5)
        ctx.set_line_width(1.5)
        ctx.stroke()
    if name not in CLOUDY:
        ctx.rectangle(0, 0, W, 6)
        ctx.set_source_rgb(*frame)
        ctx.fill()
    ctx.rectangle(-2, 80, W + 4, 14)
    bc.paint(ctx, ak.shade(hx(t["wall"]), 0.25), lw=2)
    ctx.rectangle(0, 92, W, 4)
    ctx.set_source_rgba(0, 0, 0, 0.12)
    ctx.fill()


def fill_rects(ctx, rects):
    for r in rects:
        ctx.rectangle(*r)
    ctx.fill()


def _wall_pattern(ctx, name, t, y0, y1):
    wall, pat = hx(t["wall"]), hx(t["pat"])
    ctx.rectangle(0, y0, W, y1 - y0)
    ctx.set_source_rgb(*wall)
    ctx.fill()
    ctx.save()
    ctx.rectangle(0, y0, W, y1 - y0)
    ctx.clip()
    ctx.set_source_rgb(*pat)
    if name == "diner":
        s = 24
        for yy in range(y0, y1, s):
            for xx in range(0, W, s):
                if ((xx // s) + (yy // s)) % 2 == 0:
                    ctx.rectangle(xx, yy, s, s)
        ctx.fill()
    elif name in ("boardwalk",):
        fill_rects(ctx, [(0, yy, W, 2) for yy in range(y0, y1, 14)])
        fill_rects(ctx, [(xx, yy, 2, 14) for yy in range(y0, y1, 14) for xx in range((yy * 7) % 90, W, 150)])
    elif name == "saloon":
        fill_rects(ctx, [(xx, y0, 2, y1 - y0) for xx in range(0, W, 26)])
        for xx in range(0, W, 26):
            for yy in (y0 + 10, y1 - 12):
                bc.ellipse(ctx, xx + 13, yy, 1.6, 1.6)
        ctx.fill()
    elif name == "deli":
        for yy in range(y0, y1, 12):
            off = 0 if ((yy - y0) // 12) % 2 == 0 else 12
            ctx.rectangle(0, yy, W, 1.5)
            for xx in range(off, W, 24):
                ctx.rectangle(xx, yy, 1.5, 12)
        ctx.fill()
    elif name == "circus":
        fill_rects(ctx, [(xx, y0, 20, y1 - y0) for xx in range(0, W, 40)])
    elif name == "sportsbar":
        fill_rects(ctx, [(xx + 1, yy + 1, 28, 8) for yy in range(y0, y1, 10)
                         for xx in range(-30 + (15 if ((yy - y0) // 10) % 2 else 0), W, 30)])
    elif name == "beachhut":
        fill_rects(ctx, [(xx, y0, 3, y1 - y0) for xx in range(0, W, 18)])
        fill_rects(ctx, [(xx + 3, yy, 15, 2) for xx in range(0, W, 18) for yy in range(y0 + 20, y1, 36)])
    elif name == "pagoda":
        s = 28
        ctx.set_line_width(2)
        for yy in range(y0, y1 + s, s):
            for xx in range(0, W + s, s):
                ctx.rectangle(xx + 5, yy + 5, s - 10, s - 10)
        ctx.stroke()
    ctx.restore()


def _decor(ctx, name, t):
    """Theme pieces on the lower back wall where no station stands
    (x 250-490, y 228-318) and on the counter front."""
    a1, a2 = hx(t["a1"]), hx(t["a2"])
    low = lambda c: ak.mix(c, hx(t["wall"]), 0.45)
    if name == "diner":
        # a round wall clock and a little burger sign
        bc.ellipse(ctx, 300, 262, 24, 24)
        bc.paint(ctx, low(hx("#fbf1dc")), lw=3)
        bc.ellipse(ctx, 300, 262, 24, 24)
        ctx.set_source_rgb(*low(a1))
        ctx.set_line_width(4)
        ctx.stroke()
        bc.line(ctx, 300, 262, 300, 247, lw=2.5)
        bc.line(ctx, 300, 262, 311, 266, lw=2.5)
        _burger_sign(ctx, 420, 266, low)
    elif name == "boardwalk":
        _lifebuoy(ctx, 300, 266, low(a2), low(hx("#ffffff")))
        _fish(ctx, 420, 262, low(a1))
    elif name == "saloon":
        _horseshoe(ctx, 300, 262, low(hx("#9aa4ad")))
        bc.rrect(ctx, 385, 236, 74, 60, 4)
        bc.paint(ctx, low(hx("#f3dfb5")), lw=3)
        bc.ellipse(ctx, 422, 262, 14, 16)
        ctx.set_source_rgb(*low(hx("#8a5632")))
        ctx.fill()
        bc.rrect(ctx, 400, 282, 44, 5, 2)
        ctx.fill()
    elif name == "deli":
        _salami(ctx, 300, 240, low)
        _cheese(ctx, 420, 268, low)
    elif name == "circus":
        _bunting(ctx, 240, 232, 500, low(a1), low(a2))
        _balloons(ctx, 372, 275, low)
    elif name == "sportsbar":
        _pennant(ctx, 270, 240, low(a1), low(a2))
        _ball(ctx, 440, 268, low)
    elif name == "beachhut":
        _surfboard(ctx, 300, 268, low(a2), low(hx("#fbf1dc")))
        _shell(ctx, 420, 270, low(hx("#f7b39a")))
    elif name == "pagoda":
        _lantern(ctx, 300, 248, low(a1), low(a2))
        _lantern(ctx, 440, 248, low(a1), low(a2))
        _fan(ctx, 372, 272, low(a2), low(a1))


def _burger_sign(ctx, x, y, low):
    bc.ellipse(ctx, x, y - 8, 26, 16)
    ctx.rectangle(x - 26, y - 8, 52, 8)
    bc.paint(ctx, low(ak.BUN), lw=3)
    bc.rrect(ctx, x - 29, y, 58, 9, 4)
    bc.paint(ctx, low(hx("#7a4428")), lw=3)
    bc.rrect(ctx, x - 27, y + 10, 54, 11, 5)
    bc.paint(ctx, low(ak.BUN), lw=3)


def _lifebuoy(ctx, x, y, c1, c2):
    for k in range(4):
        ctx.new_path()
        ctx.arc(x, y, 26, k * math.pi / 2, (k + 1) * math.pi / 2)
        ctx.arc_negative(x, y, 14, (k + 1) * math.pi / 2, k * math.pi / 2)
        ctx.close_path()
        ctx.set_source_rgb(*(c1 if k % 2 == 0 else c2))
        ctx.fill()
    bc.ellipse(ctx, x, y, 26, 26)
    bc.ellipse(ctx, x, y, 14, 14)
    ak.stroke_outline(ctx, 3)


def _fish(ctx, x, y, c):
    bc.ellipse(ctx, x, y, 30, 15)
    bc.poly(ctx, [(x + 24, y), (x + 46, y - 15), (x + 46, y + 15)])
    bc.paint(ctx, c, lw=3)
    bc.ellipse(ctx, x - 16, y - 3, 3, 3)
    ctx.set_source_rgb(*bc.OUT)
    ctx.fill()


def _horseshoe(ctx, x, y, c):
    ctx.new_path()
    ctx.arc_negative(x, y, 22, math.pi * 0.85, math.pi * 0.15)
    ctx.arc(x, y, 12, math.pi * 0.15, math.pi * 0.85)
    ctx.close_path()
    bc.paint(ctx, c, lw=3)


def _salami(ctx, x, y, low):
    for k, dx in enumerate((-20, 10, 36)):
        bc.line(ctx, x + dx, 226, x + dx, y + 4, lw=2)
        bc.rrect(ctx, x + dx - 8, y + 4, 16, 44 - k * 6, 8)
        bc.paint(ctx, low(hx("#a3463a") if k != 1 else hx("#e0b060")), lw=3)


def _cheese(ctx, x, y, low):
    bc.poly(ctx, [(x - 34, y + 20), (x + 34, y + 20), (x + 34, y - 4), (x - 20, y - 18)])
    bc.paint(ctx, low(hx("#f2c94c")), lw=3)
    for hxp, hyp, r in ((-10, 4, 5), (12, 10, 4), (20, -2, 3)):
        bc.ellipse(ctx, x + hxp, y + hyp, r, r)
        ctx.set_source_rgb(*low(hx("#d9a53a")))
        ctx.fill()


def _bunting(ctx, x0, y, x1, c1, c2):
    bc.line(ctx, x0, y, x1, y, lw=2)
    for k, x in enumerate(range(x0 + 6, x1 - 10, 26)):
        bc.poly(ctx, [(x, y), (x + 20, y), (x + 10, y + 20)])
        bc.paint(ctx, c1 if k % 2 == 0 else c2, lw=2)


def _balloons(ctx, x, y, low):
    for dx, dy, c in ((-40, 6, "#3aa6a0"), (0, -6, "#f2b632"), (40, 8, "#9b59b6")):
        bc.line(ctx, x + dx, y + dy + 18, x, y + 44, lw=1.5)
        bc.ellipse(ctx, x + dx, y + dy, 14, 18)
        bc.paint(ctx, low(hx(c)), lw=3)


def _pennant(ctx, x, y, c1, c2):
    bc.poly(ctx, [(x, y), (x + 80, y + 18), (x, y + 36)])
    bc.paint(ctx, c1, lw=3)
    bc.poly(ctx, [(x + 8, y + 12), (x + 40, y + 18), (x + 8, y + 24)])
    ctx.set_source_rgb(*c2)
    ctx.fill()
    bc.line(ctx, x, y - 6, x, y + 56, lw=3)


def _ball(ctx, x, y, low):
    bc.ellipse(ctx, x, y, 24, 24)
    bc.paint(ctx, low(hx("#ffffff")), lw=3)
    ctx.set_line_width(2)
    ctx.set_source_rgb(*low(ak.KETCHUP))
    ctx.new_path()
    ctx.arc(x - 30, y, 22, -0.8, 0.8)
    ctx.stroke()
    ctx.new_path()
    ctx.arc(x + 30, y, 22, math.pi - 0.8, math.pi + 0.8)
    ctx.stroke()


def _surfboard(ctx, x, y, c1, c2):
    ctx.save()
    ctx.translate(x, y)
    ctx.rotate(-0.35)
    bc.ellipse(ctx, 0, 0, 15, 44)
    bc.paint(ctx, c1, lw=3)
    ctx.rectangle(-2.5, -40, 5, 80)
    ctx.set_source_rgb(*c2)
    ctx.fill()
    ctx.restore()


def _shell(ctx, x, y, c):
    ctx.new_path()
    ctx.move_to(x, y + 18)
    for k in range(7):
        a = math.pi + k * math.pi / 6
        ctx.line_to(x + 28 * math.cos(a), y + 18 + 30 * math.sin(a))
    ctx.close_path()
    bc.paint(ctx, c, lw=3)
    for k in range(1, 6):
        a = math.pi + k * math.pi / 6
        bc.line(ctx, x, y + 18, x + 22 * math.cos(a), y + 18 + 24 * math.sin(a), lw=1.5)


def _lantern(ctx, x, y, c1, c2):
    bc.line(ctx, x, 226, x, y - 16, lw=2)
    bc.rrect(ctx, x - 9, y - 18, 18, 5, 2)
    bc.paint(ctx, c2, lw=2)
    bc.ellipse(ctx, x, y + 4, 19, 21)
    bc.paint(ctx, c1, lw=3)
    bc.rrect(ctx, x - 9, y + 24, 18, 5, 2)
    bc.paint(ctx, c2, lw=2)
    for dx in (-8, 0, 8):
        bc.line(ctx, x + dx * 1.4, y - 14, x + dx * 1.4, y + 22, ak.shade(c1, -0.25), 1.2)


def _fan(ctx, x, y, c1, c2):
    ctx.new_path()
    ctx.move_to(x, y + 22)
    ctx.arc(x, y + 22, 40, math.pi * 1.15, math.pi * 1.85)
    ctx.close_path()
    bc.paint(ctx, c1, lw=3)
    for k in range(7):
        a = math.pi * (1.15 + 0.7 * k / 6)
        bc.line(ctx, x, y + 22, x + 38 * math.cos(a), y + 22 + 38 * math.sin(a), c2, 1.5)


def _belt(ctx):
    pts = belt_track()
    pts = [p for p in pts if p[0] >= 300]
    # brackets holding the belt to the wall
    for k in range(8, len(pts), 24):
        x, y = pts[k]
        bc.poly(ctx, [(x - 6, y + 10), (x + 6, y + 10), (x + 2, y + 30), (x - 2, y + 30)])
        bc.paint(ctx, bc.STEEL_DARK, lw=2)
    # side rail (thick band) under the surface
    def band(off, width, rgb, lw):
        ctx.new_path()
        ctx.move_to(*pts[0])
        for p in pts[1:]:
            ctx.line_to(p[0], p[1] + off)
        ctx.set_line_width(width)
        ctx.set_source_rgb(*bc.OUT)
        ctx.stroke()
        ctx.new_path()
        ctx.move_to(*pts[0])
        for p in pts[1:]:
            ctx.line_to(p[0], p[1] + off)
        ctx.set_line_width(width - 2 * lw)
        ctx.set_source_rgb(*rgb)
        ctx.stroke()
    band(9, 22, bc.STEEL, 3)
    band(0, 20, hx("#4a4440"), 3)
    # belt slats
    ctx.set_line_width(1.5)
    ctx.set_source_rgba(1, 1, 1, 0.22)
    for k in range(0, len(pts) - 1, 3):
        x0, y0 = pts[k]
        x1, y1 = pts[k + 1]
        dx, dy = x1 - x0, y1 - y0
        n = math.hypot(dx, dy) or 1
        nx, ny = -dy / n, dx / n
        ctx.move_to(x0 - nx * 5, y0 - ny * 5)
        ctx.line_to(x0 + nx * 5, y0 + ny * 5)
    ctx.stroke()
    # rail highlight
    ctx.new_path()
    ctx.move_to(pts[0][0], pts[0][1] + 12)
    for p in pts[1:]:
        ctx.line_to(p[0], p[1] + 12)
    ctx.set_source_rgba(1, 1, 1, 0.5)
    ctx.set_line_width(2)
    ctx.stroke()
    # end cap
    x, y = pts[-1]
    bc.ellipse(ctx, x, y + 4, 11, 11)
    bc.paint(ctx, bc.STEEL, lw=3)


def interior(name):
    """The room without its sky, transparent in the window panes."""
    t = THEMES[name]
    surf, ctx = bc.canvas(W, H)
    wall, a1 = hx(t["wall"]), hx(t["a1"])
    _window_frame(ctx, name, t)
    # the back shelf: top surface and front face
    ctx.rectangle(0, SHELF_TOP, W, SHELF_FRONT - SHELF_TOP)
    g = cairo.LinearGradient(0, SHELF_TOP, 0, SHELF_FRONT)
    top = hx(t["top"])
    g.add_color_stop_rgb(0, *ak.shade(top, -0.12))
    g.add_color_stop_rgb(1, *ak.shade(top, 0.15))
    ctx.set_source(g)
    ctx.fill()
    ctx.rectangle(-3, SHELF_FRONT, W + 6, SPLASH_TOP - SHELF_FRONT)
    bc.paint(ctx, ak.mix(a1, wall, 0.35), lw=3)
    _shelf_trim(ctx, name, t)
    # lower back wall (splash)
    _wall_pattern(ctx, name, t, SPLASH_TOP + 2, COUNTER_TOP)
    ctx.rectangle(0, SPLASH_TOP + 1, W, 6)
    ctx.set_source_rgba(0, 0, 0, 0.12)
    ctx.fill()
    _decor(ctx, name, t)
    # the front work counter
    ctx.rectangle(0, COUNTER_TOP, W, COUNTER_FRONT - COUNTER_TOP)
    g = cairo.LinearGradient(0, COUNTER_TOP, 0, COUNTER_FRONT)
    g.add_color_stop_rgb(0, *ak.shade(top, -0.18))
    g.add_color_stop_rgb(0.6, *top)
    g.add_color_stop_rgb(1, *ak.shade(top, 0.2))
    ctx.set_source(g)
    ctx.fill()
    ctx.set_source_rgba(*bc.OUT, 0.08)
    ctx.set_line_width(1)
    for x in range(-400, W + 400, 48):  # boards / tiles seen in perspective
        ctx.move_to(400 + (x - 400) * 0.8, COUNTER_TOP)
        ctx.line_to(400 + (x - 400) * 1.15, COUNTER_FRONT)
    ctx.stroke()
    _counter_texture(ctx, name, top)
    ctx.rectangle(0, COUNTER_TOP, W, 3)
    ctx.set_source_rgba(*bc.OUT, 0.35)
    ctx.fill()
    # counter edge and front panel
    ctx.rectangle(-3, COUNTER_FRONT - 6, W + 6, 16)
    bc.paint(ctx, ak.shade(top, 0.1) if name not in ("diner", "deli") else bc.STEEL, lw=3)
    front = hx(t["front"])
    ctx.rectangle(0, COUNTER_FRONT + 10, W, H - COUNTER_FRONT - 10)
    g = cairo.LinearGradient(0, COUNTER_FRONT + 10, 0, H)
    g.add_color_stop_rgb(0, *ak.shade(front, -0.25))
    g.add_color_stop_rgb(0.15, *front)
    g.add_color_stop_rgb(1, *ak.shade(front, -0.15))
    ctx.set_source(g)
    ctx.fill()
    _front_pattern(ctx, name, t, front)
    _belt(ctx)
    return ak.to_rgba(surf)


def _shelf_trim(ctx, name, t):
    """A themed trim along the back counter's front edge."""
    y0, y1 = SHELF_FRONT + 2, SPLASH_TOP - 2
    a1, a2 = hx(t["a1"]), hx(t["a2"])
    ctx.save()
    ctx.rectangle(0, y0, W, y1 - y0)
    ctx.clip()
    if name == "diner":
        ctx.rectangle(0, y0 + 5, W, 5)
        ctx.set_source_rgb(*ak.mix(a2, a1, 0.2))
        ctx.fill()
    elif name == "boardwalk":
        for x in range(0, W, 14):
            bc.ellipse(ctx, x + 7, (y0 + y1) / 2, 7, 3.5)
        ctx.set_source_rgb(*hx("#d9b98a"))
        ctx.fill()
    elif name == "saloon":
        for x in range(10, W, 40):
            bc.ellipse(ctx, x, (y0 + y1) / 2, 2, 2)
        ctx.set_source_rgb(*bc.OUT)
        ctx.fill()
    elif name == "circus":
        for x in range(0, W, 24):
            ctx.new_sub_path()
            ctx.arc(x + 12, y0, 12, 0, math.pi)
        ctx.set_source_rgb(*a2)
        ctx.fill()
    elif name == "sportsbar":
        for x in range(8, W, 22):
            bc.ellipse(ctx, x, (y0 + y1) / 2, 3, 3)
        ctx.set_source_rgb(*hx("#ffe680"))
        ctx.fill()
    elif name == "beachhut":
        for x in range(0, W, 10):
            ctx.rectangle(x, y0, 3, y1 - y0)
        ctx.set_source_rgba(*hx("#b07a44"), 0.6)
        ctx.fill()
    elif name == "pagoda":
        for x in range(0, W, 20):
            bc.poly(ctx, [(x, y0 + 8), (x + 10, y0 + 2), (x + 20, y0 + 8), (x + 10, y0 + 14)])
        ctx.set_source_rgb(*a2)
        ctx.fill()
    elif name == "deli":
        ctx.rectangle(0, y0 + 4, W, 3)
        ctx.rectangle(0, y1 - 7, W, 3)
        ctx.set_source_rgb(*ak.CREAM)
        ctx.fill()
    ctx.restore()


def _counter_texture(ctx, name, top):
    y0, y1 = COUNTER_TOP, COUNTER_FRONT - 6
    ctx.save()
    ctx.rectangle(0, y0, W, y1 - y0)
    ctx.clip()
    if name in ("saloon", "beachhut", "sportsbar", "pagoda"):
        rnd = np.random.RandomState(5)
        ctx.set_line_width(1.2)
        for y in range(y0 + 6, y1, 9):
            ctx.move_to(0, y)
            for x in range(0, W + 40, 40):
                ctx.line_to(x, y + rnd.uniform(-1.5, 1.5))
            ctx.set_source_rgba(*ak.shade(top, -0.3), 0.35)
            ctx.stroke()
    elif name in ("diner", "deli"):
        for x0 in range(-200, W, 260):
            bc.poly(ctx, [(x0, y1), (x0 + 60, y0), (x0 + 90, y0), (x0 + 30, y1)])
        ctx.set_source_rgba(1, 1, 1, 0.22)
        ctx.fill()
    elif name == "boardwalk":
        for x in range(0, W, 120):
            ctx.rectangle(x, y0, 2, y1 - y0)
        ctx.set_source_rgba(*ak.shade(top, -0.3), 0.4)
        ctx.fill()
    elif name == "circus":
        for x in range(0, W, 60):
            ctx.rectangle(x, y0, 30, y1 - y0)
        ctx.set_source_rgba(1, 1, 1, 0.18)
        ctx.fill()
    ctx.restore()


def _front_pattern(ctx, name, t, front):
    y0 = COUNTER_FRONT + 10
    lite = ak.mix(front, (1, 1, 1), 0.12)
    dark = ak.shade(front, -0.12)
    ctx.save()
    ctx.rectangle(0, y0, W, H - y0)
    ctx.clip()
    if name == "diner":
        s = 20
        for yy in range(y0 + 16, y0 + 16 + 2 * s, s):
            for xx in range(0, W, s):
                if ((xx // s) + (yy // s)) % 2 == 0:
                    ctx.rectangle(xx, yy, s, s)
        ctx.set_source_rgb(*ak.mix(front, (1, 1, 1), 0.32))
        ctx.fill()
        ctx.rectangle(0, y0 + 2, W, 8)
        ctx.set_source_rgb(*ak.mix(hx(t["a2"]), front, 0.3))
        ctx.fill()
    elif name in ("boardwalk", "beachhut", "saloon"):
        step = 16 if name != "beachhut" else 12
        ctx.set_source_rgb(*dark)
        for xx in range(0, W, step):
            ctx.rectangle(xx, y0, 2, H - y0)
        ctx.fill()
        if name == "saloon":
            for xx in range(0, W, 160):
                bc.poly(ctx, [(xx + 20, y0 + 20), (xx + 140, y0 + 20), (xx + 140, y0 + 120), (xx + 20, y0 + 120)])
                ctx.set_source_rgba(*bc.OUT, 0.18)
                ctx.set_line_width(3)
                ctx.stroke()
        if name == "boardwalk":
            ctx.rectangle(0, y0 + 10, W, 6)
            ctx.set_source_rgb(*ak.mix(hx(t["a2"]), front, 0.35))
            ctx.fill()
    elif name == "deli":
        for xx in range(0, W, 100):
            bc.rrect(ctx, xx + 8, y0 + 14, 84, 140, 6)
            ctx.set_source_rgb(*lite)
            ctx.fill()
    elif name == "circus":
        for xx in range(0, W, 40):
            ctx.rectangle(xx, y0, 20, H - y0)
        ctx.set_source_rgb(*ak.mix(front, hx("#fbf1dc"), 0.18))
        ctx.fill()
        for xx in range(0, W, 40):
            bc.ellipse(ctx, xx + 20, y0 + 4, 7, 7)
        ctx.set_source_rgb(*ak.mix(hx(t["a2"]), front, 0.2))
        ctx.fill()
    elif name == "sportsbar":
        for xx in range(0, W, 60):
            ctx.rectangle(xx, y0 + 8, 30, 8)
        ctx.set_source_rgb(*ak.mix(hx(t["a2"]), front, 0.4))
        ctx.fill()
        ctx.set_source_rgb(*dark)
        for yy in range(y0 + 24, H, 22):
            ctx.rectangle(0, yy, W, 2)
        ctx.fill()
    elif name == "pagoda":
        ctx.set_source_rgb(*ak.mix(hx(t["a2"]), front, 0.45))
        ctx.set_line_width(3)
        for xx in range(0, W, 40):
            ctx.rectangle(xx + 6, y0 + 14, 28, 28)
        ctx.stroke()
        ctx.rectangle(0, y0 + 4, W, 4)
        ctx.fill()
    ctx.restore()


def grade(rgba, time):
    mul, add = GRADE[time]
    out = rgba.astype(np.float32)
    for i in range(3):
        out[:, :, i] = out[:, :, i] * mul[i] + add[i]
    out[:, :, :3] = np.clip(out[:, :, :3], 0, 255)
    return out.astype(np.uint8)


def room(name, time, inner=None):
    inner = interior(name) if inner is None else inner
    surf, ctx = bc.canvas(W, H)
    draw_sky(ctx, name, time)
    base = ak.to_rgba(surf)
    base[:, :, 3] = 255
    lit = grade(inner, time)
    out = bc.blit(base, lit, 0, 0)
    if time == "d":
        # lamps glow on the back wall in the evening
        surf = ak.from_rgba(out)
        ctx = cairo.Context(surf)
        for x in (120, 372, 640):
            rg = cairo.RadialGradient(x, 250, 5, x, 250, 120)
            rg.add_color_stop_rgba(0, 1.0, 0.85, 0.55, 0.28)
            rg.add_color_stop_rgba(1, 1.0, 0.85, 0.55, 0.0)
            ctx.set_source(rg)
            ctx.rectangle(x - 130, 100, 260, 340)
            ctx.fill()
        out = ak.to_rgba(surf)
    out[:, :, 3] = 255
    return out


def clouds(w, h, seed, tint="#ffffff"):
    """A drifting cloud layer (alpha): a few puffy clouds."""
    surf, ctx = bc.canvas(w, h)
    rnd = np.random.RandomState(seed)
    n = max(2, w // 130)
    for k in range(n):
        cx = (k + 0.5) * w / n + rnd.randint(-15, 15)
        cy = h * 0.55 + rnd.randint(-6, 6)
        s = rnd.uniform(0.75, 1.0)
        puffs = [(-34, 6, 18), (-14, -6, 22), (10, -10, 24), (32, 2, 18), (0, 8, 22)]
        ctx.new_path()
        for dx, dy, r in puffs:
            bc.ellipse(ctx, cx + dx * s, cy + dy * s, r * s, r * s * 0.9)
        ctx.set_source_rgb(*ak.shade(ak.hex_rgb(tint), -0.12))
        ctx.fill()
        for dx, dy, r in puffs:
            bc.ellipse(ctx, cx + dx * s - 2, cy + dy * s - 3, r * s * 0.92, r * s * 0.8)
        ctx.set_source_rgb(*ak.hex_rgb(tint))
        ctx.fill()
    return ak.to_rgba(surf)


def window_strip(w=260, h=120):
    """The seaside window frame at the top right: a wooden frame with a clear
    pane through which boats pass."""
    surf, ctx = bc.canvas(w, h)
    frame = ak.hex_rgb("#8a5a36")
    ctx.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)
    ctx.rectangle(0, 0, w, h)
    bc.rrect(ctx, 16, 12, w - 32, h - 36, 8)
    bc.paint(ctx, frame, lw=3)
    ctx.set_fill_rule(cairo.FILL_RULE_WINDING)
    ctx.rectangle(w / 2 - 4, 12, 8, h - 36)
    bc.paint(ctx, ak.shade(frame, -0.1), lw=2)
    ctx.rectangle(6, h - 22, w - 12, 12)
    bc.paint(ctx, ak.shade(frame, 0.2), lw=2.5)
    # a plant on the sill
    bc.rrect(ctx, 24, h - 40, 20, 20, 4)
    bc.paint(ctx, ak.hex_rgb("#d0703c"), lw=2)
    for a in (-0.6, 0, 0.6):
        bc.ellipse(ctx, 34 + 10 * math.sin(a), h - 46 - 6 * math.cos(a), 5, 9)
        bc.paint(ctx, ak.LETTUCE, lw=1.5)
    return ak.to_rgba(surf)


def boat(w=120, h=60):
    surf, ctx = bc.canvas(w, h)
    bc.poly(ctx, [(10, 40), (w - 8, 40), (w - 24, h - 6), (22, h - 6)])
    bc.paint(ctx, ak.hex_rgb("#d8402f"), lw=2.5)
    ctx.rectangle(14, 36, w - 26, 6)
    bc.paint(ctx, ak.CREAM, lw=2)
    bc.line(ctx, 58, 36, 58, 4, lw=3)
    bc.poly(ctx, [(60, 6), (100, 34), (60, 34)])
    bc.paint(ctx, ak.CREAM, lw=2.5)
    bc.poly(ctx, [(56, 10), (26, 34), (56, 34)])
    bc.paint(ctx, ak.hex_rgb("#f2b632"), lw=2.5)
    return ak.to_rgba(surf)


def draw_all():
    """{relative path: rgba} of every room and sky picture."""
    out = {}
    for name in RESTAURANTS:
        inner = interior(name)
        for t in TIMES:
            out[f"images/diners/{name}_{t}.png"] = room(name, t, inner)
    out["images/diners/clouds1.png"] = clouds(400, 80, 11)
    out["images/diners/clouds2.png"] = clouds(300, 70, 23, "#f4f7fb")
    out["images/diners/window.png"] = window_strip()
    out["images/diners/boat.png"] = boat()
    return out
