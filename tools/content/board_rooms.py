"""The restaurant rooms behind the play field (800 x 600, opaque) in morning,
noon and evening light, and the sky pieces drawn over them (drifting clouds;
a window strip with a boat for the two seaside places).

Layout of every room (the stations stand on it at fixed places):
  y   0- 80  window band (the live sky strip; clouds drift across it)
  y  80- 92  window sill
  y  92-160  back counter where the drink, fryer and ice-cream cabinets stand
  y 178-325  back wall under it, the restaurant's theme in low contrast
  y 325-440  the front work counter (condiments, tip meter, work table)
  y 440-600  the counter's front panel and a strip of floor; the customers
             stand before it
The belt track is painted along the shelf's front edge, on the line the
belt's items ride (their ground line is 30 px below the path).

Each restaurant has its own materials (window, shelf, wall, counter, front
and floor) and fittings; the fittings hang where no station stands: the wall
under the belt (x 225-505, y 205-325), the counter between the toaster and
the work table (x 400-480) and, in the rooms without clouds, the window right
of the drinks (x 590-625). The times of
day differ in the sky (sun, moon, stars, lit windows far off), in the light
through the windows (its colour and slant), in the shadows the fittings and
the belt cast (their direction, length and softness) and in the lamps, which
are lit in the evening.
"""
import math

import cairo
import numpy as np

import artkit as ak
import board_common as bc
import board_room_props as rp

W, H = 800, 600
SHELF_TOP, SHELF_FRONT, SPLASH_TOP, COUNTER_TOP, COUNTER_FRONT = 92, 160, 178, 325, 440
FLOOR_TOP = 582

# Path points of the shared belt (the level data's spline); the painted track
# runs 30 px below them.
BELT_POINTS = [(100, 110), (170, 152), (300, 160), (450, 160), (600, 165), (700, 200), (740, 250)]
BELT_GROUND = 30

RESTAURANTS = ["diner", "boardwalk", "saloon", "deli", "circus", "sportsbar", "beachhut", "pagoda"]
TIMES = {"b": "morning", "l": "noon", "d": "evening"}
SEASIDE = ("boardwalk", "beachhut")  # boats pass behind a window strip
CLOUDY = ("diner", "saloon", "circus", "pagoda")  # clouds drift over the sky strip
SEA_WINDOW_X = 540  # the window strip's left edge (its picture is 260 px wide)
PANE_RIGHT = 88  # in the strip: the sea pane ends here, the boarded wall begins
RAIL_Y = 34  # in the strip: top of the rail the soft-serve heads hang from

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

# Materials of each room beyond its theme colours: the back counter's top,
# the floor strip and the frame colour of windows and fittings.
MATERIALS = {
    "diner": dict(shelf="#c9d2d8", floor=("#2f3a44", "#f3ede0"), frame="#b8c2cc", wood="#b8c2cc"),
    "boardwalk": dict(shelf="#d8c29a", floor=("#c9a66e", "#b48d58"), frame="#f4f1e8", wood="#b48d58"),
    "saloon": dict(shelf="#9c6438", floor=("#7a4a2a", "#6a3f22"), frame="#6a3f22", wood="#7a4a2a"),
    "deli": dict(shelf="#cfd3cf", floor=("#ffffff", "#2f4a3c"), frame="#2f7a52", wood="#8a5a36"),
    "circus": dict(shelf="#f1dcc0", floor=("#e2c28a", "#d2ad70"), frame="#d9a53a", wood="#d9a53a"),
    "sportsbar": dict(shelf="#8a6040", floor=("#3f7a45", "#377040"), frame="#2e3a30", wood="#6a4a30"),
    "beachhut": dict(shelf="#d8b37a", floor=("#f1dcae", "#e6cd98"), frame="#a8794a", wood="#a8794a"),
    "pagoda": dict(shelf="#6e3a2a", floor=("#d9c98e", "#c9b87c"), frame="#3b2a20", wood="#5a3424"),
}

# Light of each time of day.
#   sky: top and horizon colours; sun: (x, y, radius, colour) or None;
#   ambient: multiply of the room's colours; shadow: (dx, dy, blur, strength)
#   of the cast shadows; beams: (colour, strength, slant dx per 100 px down).
LIGHT = {
    "b": dict(sky=("#a9d2ec", "#ffe3b8"), sun=(700, 62, 15, "#fff2c4"), ambient=(1.0, 0.95, 0.86),
              shadow=(-11, 5, 3, 0.30), beams=("#ffe2a0", 0.22, -45), outside=(1.0, 0.95, 0.88)),
    "l": dict(sky=("#4fa3e3", "#c4e6f8"), sun=(596, 16, 12, "#fffdf0"), ambient=(1.05, 1.05, 1.05),
              shadow=(1, 7, 2, 0.34), beams=("#ffffff", 0.10, 0), outside=(1.0, 1.0, 1.0)),
    "d": dict(sky=("#33386e", "#f08a5a"), sun=None, ambient=(0.80, 0.70, 0.68),
              shadow=(9, 6, 5, 0.22), beams=("#ffab6a", 0.12, 60), outside=(0.66, 0.56, 0.70)),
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
    light = LIGHT[time]
    top, hor = light["sky"]
    g = cairo.LinearGradient(0, 0, 0, 92)
    g.add_color_stop_rgb(0, *hx(top))
    g.add_color_stop_rgb(1, *hx(hor))
    ctx.rectangle(0, 0, W, 92)
    ctx.set_source(g)
    ctx.fill()
    if time == "d":
        # the sun has gone down on the left: a glow there, first stars and
        # a thin moon on the right
        rg = cairo.RadialGradient(80, 96, 10, 80, 96, 520)
        rg.add_color_stop_rgba(0, *hx("#ffcf7a"), 0.55)
        rg.add_color_stop_rgba(1, *hx("#ffcf7a"), 0.0)
        ctx.set_source(rg)
        ctx.rectangle(0, 0, W, 92)
        ctx.fill()
        rnd = np.random.RandomState(41)
        for _ in range(26):
            x, y = rnd.uniform(300, 800), rnd.uniform(4, 44)
            bc.ellipse(ctx, x, y, 1.1, 1.1)
            ctx.set_source_rgba(1, 1, 0.9, rnd.uniform(0.5, 0.95))
            ctx.fill()
        ctx.new_path()  # under the top bar's right panel, over the dinner pots
        ctx.arc(690, 52, 10, 0, 2 * math.pi)
        ctx.new_sub_path()
        ctx.arc_negative(685, 49, 9, 2 * math.pi, 0)
        ctx.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)
        ctx.set_source_rgb(*hx("#fff3c8"))
        ctx.fill()
        ctx.set_fill_rule(cairo.FILL_RULE_WINDING)
    else:
        sx, sy, sr, sun = light["sun"]
        rg = cairo.RadialGradient(sx, sy, sr * 0.4, sx, sy, sr * 4.5)
        rg.add_color_stop_rgba(0, *hx(sun), 0.85)
        rg.add_color_stop_rgba(1, *hx(sun), 0.0)
        ctx.set_source(rg)
        ctx.rectangle(0, 0, W, 92)
        ctx.fill()
        bc.ellipse(ctx, sx, sy, sr, sr)
        ctx.set_source_rgb(*hx(sun))
        ctx.fill()
    far = ak.mix(hx(hor), hx(top), 0.35)
    far = ak.shade(far, -0.18)
    near = ak.shade(far, -0.15)
    if time == "d":
        far, near = ak.mix(far, hx("#4a3f6a"), 0.35), ak.mix(near, hx("#3a3058"), 0.45)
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
        if time != "d":
            sx = light["sun"][0]
            for k in range(6):  # the sun's track on the water
                bc.line(ctx, sx - 16 + k * 3, 56 + k * 6, sx + 12 - k * 2, 56 + k * 6, hx("#fff6d8"), 2, 0.6)
        if name == "beachhut":
            _island(ctx, 250, 52, far)
            _island(ctx, 640, 54, ak.mix(far, hx(hor), 0.3))
        else:
            _pier(ctx, 60, 52, near, time)
            if time == "d":
                for x in range(64, 264, 40):  # lamps along the pier
                    bc.ellipse(ctx, x, 44, 2.2, 2.2)
                    ctx.set_source_rgb(*hx("#ffe08a"))
                    ctx.fill()
        return
    rnd = np.random.RandomState(len(name) * 7 + 3)
    if name == "diner":
        _hills(ctx, far, near, rnd)
        _roadside(ctx, near)
        _far_sign(ctx, 660, 40, near, time)
    elif name == "saloon":
        _mesas(ctx, far, near)
    elif name == "deli":
        _skyline(ctx, far, near, rnd, time)
    elif name == "circus":
        _hills(ctx, far, near, rnd)
        _tents(ctx, near)
        _far_wheel(ctx, 690, 44, near, time)
    elif name == "sportsbar":
        _skyline(ctx, far, near, rnd, time, low=True)
        _stadium(ctx, near, time)
    elif name == "pagoda":
        _mountains(ctx, far, near)


def _far_sign(ctx, x, y, col, time):
    """A roadside sign on a pole far off; its bulbs are lit in the evening."""
    ctx.rectangle(x - 2, y, 4, 40)
    ctx.set_source_rgb(*ak.shade(col, -0.2))
    ctx.fill()
    bc.rrect(ctx, x - 24, y - 16, 48, 18, 4)
    ctx.set_source_rgb(*(hx("#ff8a7a") if time == "d" else ak.shade(col, 0.15)))
    ctx.fill()
    for k in range(6):
        bc.ellipse(ctx, x - 20 + k * 8, y - 7, 1.6, 1.6)
        ctx.set_source_rgb(*(hx("#fff3b0") if time == "d" else ak.shade(col, 0.35)))
        ctx.fill()


def _far_wheel(ctx, cx, cy, col, time, r=24, leg=14):
    ctx.set_line_width(2)
    ctx.set_source_rgb(*col)
    bc.ellipse(ctx, cx, cy, r, r)
    ctx.stroke()
    for k in range(8):
        a = k * math.pi / 4
        ctx.move_to(cx, cy)
        ctx.line_to(cx + r * math.cos(a), cy + r * math.sin(a))
    ctx.stroke()
    bc.poly(ctx, [(cx - leg, 92), (cx, cy), (cx + leg, 92)], close=False)
    ctx.stroke()
    if time == "d":
        for k in range(8):
            a = k * math.pi / 4 + 0.2
            bc.ellipse(ctx, cx + r * math.cos(a), cy + r * math.sin(a), 2, 2)
            ctx.set_source_rgb(*hx("#ffe08a"))
            ctx.fill()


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


def _pier(ctx, x, y, col, time):
    ctx.rectangle(x, y - 6, 200, 5)
    ctx.set_source_rgb(*col)
    ctx.fill()
    for k in range(9):
        ctx.rectangle(x + k * 24, y - 2, 3, 12)
        ctx.fill()
    _far_wheel(ctx, 760, 40, col, time, r=26, leg=16)  # a ferris wheel far off


def fill_rects(ctx, rects):
    for r in rects:
        ctx.rectangle(*r)
    ctx.fill()


def _window_band(ctx, name, t, m):
    """The top of the window band and its mullions. Where clouds drift over
    the band (they cover all of it) the sky stays open under a valance along
    the top; the others have framed panes. The sill runs under all."""
    frame = hx(m["frame"])
    a1, a2 = hx(t["a1"]), hx(t["a2"])
    if name == "diner":  # chrome strip with a red line
        ctx.rectangle(-2, -2, W + 4, 8)
        bc.paint(ctx, bc.STEEL, lw=2)
        ctx.rectangle(0, 2, W, 2)
        ctx.set_source_rgb(*a2)
        ctx.fill()
    elif name == "saloon":  # a rough beam with pegs
        ctx.rectangle(-2, -2, W + 4, 9)
        bc.paint(ctx, frame, lw=2)
        for x in range(30, W, 120):
            bc.ellipse(ctx, x, 3, 2, 2)
            ctx.set_source_rgb(*bc.OUT)
            ctx.fill()
    elif name == "circus":  # scalloped tent edge
        ctx.rectangle(-2, -2, W + 4, 6)
        bc.paint(ctx, a1, lw=0)
        for k, x in enumerate(range(0, W, 32)):
            ctx.new_path()
            ctx.arc(x + 16, 3, 16, 0, math.pi)
            ctx.close_path()
            ctx.set_source_rgb(*(a1 if k % 2 == 0 else hx("#fbf1dc")))
            ctx.fill_preserve()
            ak.stroke_outline(ctx, 1.5)
    elif name == "pagoda":  # lacquered beam with gold studs
        ctx.rectangle(-2, -2, W + 4, 8)
        bc.paint(ctx, a1, lw=2)
        for x in range(20, W, 40):
            bc.ellipse(ctx, x, 3, 2, 2)
            ctx.set_source_rgb(*a2)
            ctx.fill()
    elif name in ("deli", "sportsbar"):
        step = 200 if name == "deli" else 160
        ctx.rectangle(-2, -2, W + 4, 10)
        bc.paint(ctx, frame, lw=2)
        for x in range(0, W + 1, step):
            ctx.rectangle(x - 6, 0, 12, 86)
            bc.paint(ctx, frame, lw=2)
        if name == "deli":
            # a striped awning edge seen through the glass, and half-drawn blinds
            for k, x in enumerate(range(0, W, 25)):
                ctx.new_path()
                ctx.move_to(x, 8)
                ctx.line_to(x + 25, 8)
                ctx.line_to(x + 25, 16)
                ctx.arc(x + 12.5, 16, 12.5, 0, math.pi)
                ctx.close_path()
                ctx.set_source_rgb(*(a1 if k % 2 == 0 else hx("#f4f1e8")))
                ctx.fill()
            for x0 in (206, 606):
                for y in range(26, 46, 5):
                    ctx.rectangle(x0, y, 188, 3.5)
                ctx.set_source_rgba(*hx("#f4f1e8"), 0.9)
                ctx.fill()
        else:
            # sports bar: a banner of team colours along the top
            for k, x in enumerate(range(0, W, 40)):
                bc.poly(ctx, [(x, 8), (x + 40, 8), (x + 20, 24)])
                ctx.set_source_rgb(*(a2 if k % 2 == 0 else hx("#2e5d3e")))
                ctx.fill_preserve()
                ak.stroke_outline(ctx, 1.2)
    elif name in SEASIDE:
        # panes left of the window strip, then open to the strip's frame
        for x in (0, 180, 360, SEA_WINDOW_X):
            ctx.rectangle(x - 6, 0, 12, 86)
            bc.paint(ctx, frame, lw=2)
        if name == "beachhut":  # thatch fringe
            ctx.rectangle(-2, -2, W + 4, 8)
            bc.paint(ctx, hx("#c9a05a"), lw=0)
            rnd = np.random.RandomState(9)
            for x in range(-4, W, 7):
                ln = 12 + rnd.randint(0, 8)
                bc.poly(ctx, [(x, 0), (x + 9, 0), (x + 4.5, ln)])
                ctx.set_source_rgb(*ak.shade(hx("#d8b46a"), rnd.uniform(-0.12, 0.08)))
                ctx.fill_preserve()
                ctx.set_source_rgba(*bc.OUT, 0.5)
                ctx.set_line_width(1)
                ctx.stroke()
        else:  # boardwalk: striped awning edge
            for k, x in enumerate(range(0, W, 30)):
                bc.poly(ctx, [(x, -2), (x + 30, -2), (x + 30, 10), (x + 15, 16), (x, 10)])
                ctx.set_source_rgb(*(a1 if k % 2 == 0 else hx("#ffffff")))
                ctx.fill_preserve()
                ak.stroke_outline(ctx, 1.2)
    # the sill
    ctx.rectangle(-2, 80, W + 4, 14)
    sill = hx(m["frame"]) if name not in ("diner", "deli") else ak.shade(hx(t["wall"]), 0.25)
    bc.paint(ctx, ak.mix(sill, hx(t["wall"]), 0.3), lw=2)


def _shelf(ctx, name, t, m):
    """The back counter's top (where the cabinets stand) and its front trim."""
    top = hx(m["shelf"])
    ctx.rectangle(0, SHELF_TOP, W, SHELF_FRONT - SHELF_TOP)
    g = cairo.LinearGradient(0, SHELF_TOP, 0, SHELF_FRONT)
    g.add_color_stop_rgb(0, *ak.shade(top, -0.14))
    g.add_color_stop_rgb(1, *ak.shade(top, 0.12))
    ctx.set_source(g)
    ctx.fill()
    ctx.save()
    ctx.rectangle(0, SHELF_TOP, W, SHELF_FRONT - SHELF_TOP)
    ctx.clip()
    if name in ("diner", "deli"):  # brushed steel
        for y in range(SHELF_TOP + 3, SHELF_FRONT, 4):
            ctx.rectangle(0, y, W, 1)
        ctx.set_source_rgba(1, 1, 1, 0.18)
        ctx.fill()
    elif name in ("saloon", "boardwalk", "sportsbar"):  # planks
        for y in range(SHELF_TOP + 16, SHELF_FRONT, 17):
            ctx.rectangle(0, y, W, 1.5)
        ctx.set_source_rgba(*bc.OUT, 0.22)
        ctx.fill()
        for k, y in enumerate(range(SHELF_TOP, SHELF_FRONT, 17)):
            for x in range((k * 131) % 260, W, 260):
                ctx.rectangle(x, y, 1.5, 16)
        ctx.set_source_rgba(*bc.OUT, 0.18)
        ctx.fill()
    elif name == "beachhut":  # bamboo slats
        for y in range(SHELF_TOP + 6, SHELF_FRONT, 10):
            ctx.rectangle(0, y, W, 1.5)
        ctx.set_source_rgba(*bc.OUT, 0.18)
        ctx.fill()
        for k, y in enumerate(range(SHELF_TOP, SHELF_FRONT, 10)):
            for x in range((k * 47) % 90, W, 90):
                ctx.rectangle(x, y + 1, 2, 6)
        ctx.set_source_rgba(*bc.OUT, 0.15)
        ctx.fill()
    elif name == "circus":
        for x in range(0, W, 60):
            ctx.rectangle(x, SHELF_TOP, 30, SHELF_FRONT - SHELF_TOP)
        ctx.set_source_rgba(*hx(t["a1"]), 0.12)
        ctx.fill()
    elif name == "pagoda":  # dark lacquer with a sheen
        for x0 in range(-100, W, 220):
            bc.poly(ctx, [(x0, SHELF_FRONT), (x0 + 50, SHELF_TOP), (x0 + 70, SHELF_TOP), (x0 + 20, SHELF_FRONT)])
        ctx.set_source_rgba(1, 1, 1, 0.10)
        ctx.fill()
    ctx.restore()
    ctx.rectangle(-3, SHELF_FRONT, W + 6, SPLASH_TOP - SHELF_FRONT)
    bc.paint(ctx, ak.mix(hx(t["a1"]), hx(t["wall"]), 0.35), lw=3)
    _shelf_trim(ctx, name, t)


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
        for x in range(0, W, 14):  # a rope
            ctx.save()
            ctx.translate(x + 7, (y0 + y1) / 2)
            ctx.rotate(0.5)
            bc.ellipse(ctx, 0, 0, 7, 3.5)
            ctx.restore()
        ctx.set_source_rgb(*hx("#d9b98a"))
        ctx.fill_preserve()
        ctx.set_source_rgba(*bc.OUT, 0.45)
        ctx.set_line_width(1)
        ctx.stroke()
    elif name == "saloon":
        ctx.rectangle(0, y0 + 4, W, 3)
        ctx.set_source_rgb(*hx("#d9a53a"))
        ctx.fill()
        for x in range(10, W, 40):
            bc.ellipse(ctx, x, (y0 + y1) / 2 + 3, 2, 2)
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


def _wall(ctx, name, t, y0, y1):
    """The back wall's surface, and its dado rail or wainscot."""
    wall, pat = hx(t["wall"]), hx(t["pat"])
    ctx.rectangle(0, y0, W, y1 - y0)
    ctx.set_source_rgb(*wall)
    ctx.fill()
    ctx.save()
    ctx.rectangle(0, y0, W, y1 - y0)
    ctx.clip()
    ctx.set_source_rgb(*pat)
    if name == "diner":  # checker tiles over a teal band
        s = 24
        fill_rects(ctx, [(xx, yy, s, s) for yy in range(y0, y1, s) for xx in range(0, W, s)
                         if ((xx // s) + (yy // s)) % 2 == 0])
        ctx.rectangle(0, y1 - 34, W, 34)
        ctx.set_source_rgb(*ak.mix(hx(t["a1"]), wall, 0.55))
        ctx.fill()
        ctx.rectangle(0, y1 - 38, W, 5)
        bc.paint(ctx, bc.STEEL, lw=1.5)
    elif name == "boardwalk":  # ship-lap boards
        for k, yy in enumerate(range(y0, y1, 16)):
            ctx.rectangle(0, yy, W, 2)
            for xx in range((k * 97) % 210, W, 210):
                ctx.rectangle(xx, yy, 2, 16)
        ctx.set_source_rgb(*pat)
        ctx.fill()
        for yy in range(y0 + 2, y1, 16):
            ctx.rectangle(0, yy, W, 2)
        ctx.set_source_rgba(1, 1, 1, 0.35)
        ctx.fill()
    elif name == "saloon":  # vertical planks, knots, dark wainscot
        fill_rects(ctx, [(xx, y0, 2, y1 - y0) for xx in range(0, W, 26)])
        for k, xx in enumerate(range(0, W, 26)):
            bc.ellipse(ctx, xx + 13, y0 + 20 + (k * 53) % 70, 3, 1.6)
        ctx.fill()
        ctx.rectangle(0, y1 - 30, W, 30)
        ctx.set_source_rgb(*ak.shade(hx(t["front"]), 0.1))
        ctx.fill()
        ctx.rectangle(0, y1 - 33, W, 5)
        bc.paint(ctx, hx("#6a3f22"), lw=1.5)
    elif name == "deli":  # subway tiles with a green band
        for yy in range(y0, y1, 12):
            off = 0 if ((yy - y0) // 12) % 2 == 0 else 12
            ctx.rectangle(0, yy, W, 1.5)
            for xx in range(off, W, 24):
                ctx.rectangle(xx, yy, 1.5, 12)
        ctx.fill()
        ctx.rectangle(0, y0 + 96, W, 8)
        ctx.set_source_rgb(*ak.mix(hx(t["a1"]), wall, 0.25))
        ctx.fill()
    elif name == "circus":  # tent stripes
        fill_rects(ctx, [(xx, y0, 20, y1 - y0) for xx in range(0, W, 40)])
        for xx in range(0, W, 40):
            ctx.rectangle(xx, y0, 20, y1 - y0)
        ctx.set_source_rgba(*hx(t["a1"]), 0.10)
        ctx.fill()
    elif name == "sportsbar":  # brick over a green wainscot
        fill_rects(ctx, [(xx + 1, yy + 1, 28, 8) for yy in range(y0, y1, 10)
                         for xx in range(-30 + (15 if ((yy - y0) // 10) % 2 else 0), W, 30)])
        ctx.rectangle(0, y1 - 36, W, 36)
        ctx.set_source_rgb(*ak.mix(hx(t["a1"]), wall, 0.3))
        ctx.fill()
        ctx.rectangle(0, y1 - 40, W, 5)
        bc.paint(ctx, hx("#8a6040"), lw=1.5)
    elif name == "beachhut":  # bamboo poles with lashings, a woven band
        fill_rects(ctx, [(xx, y0, 3, y1 - y0) for xx in range(0, W, 18)])
        fill_rects(ctx, [(xx + 3, yy, 15, 2) for xx in range(0, W, 18) for yy in range(y0 + 20, y1, 36)])
        ctx.rectangle(0, y1 - 30, W, 30)
        ctx.set_source_rgb(*ak.mix(hx("#c9a05a"), wall, 0.4))
        ctx.fill()
        ctx.set_source_rgba(*bc.OUT, 0.18)
        for k, xx in enumerate(range(0, W, 12)):
            ctx.rectangle(xx, y1 - 30 + (k % 2) * 8, 6, 6)
            ctx.rectangle(xx + 6, y1 - 22 - (k % 2) * 8 + 8, 6, 6)
        ctx.fill()
    elif name == "pagoda":  # lattice panels over a lacquer skirting
        s = 28
        ctx.set_line_width(2)
        for yy in range(y0, y1 + s, s):
            for xx in range(0, W + s, s):
                ctx.rectangle(xx + 5, yy + 5, s - 10, s - 10)
        ctx.stroke()
        ctx.rectangle(0, y1 - 26, W, 26)
        ctx.set_source_rgb(*ak.mix(hx(t["a1"]), wall, 0.25))
        ctx.fill()
        ctx.rectangle(0, y1 - 28, W, 4)
        ctx.set_source_rgb(*hx(t["a2"]))
        ctx.fill()
    ctx.restore()
    ctx.rectangle(0, y0 - 1, W, 6)
    ctx.set_source_rgba(0, 0, 0, 0.12)
    ctx.fill()


def _counter(ctx, name, t):
    top = hx(t["top"])
    ctx.rectangle(0, COUNTER_TOP, W, COUNTER_FRONT - COUNTER_TOP)
    g = cairo.LinearGradient(0, COUNTER_TOP, 0, COUNTER_FRONT)
    g.add_color_stop_rgb(0, *ak.shade(top, -0.18))
    g.add_color_stop_rgb(0.6, *top)
    g.add_color_stop_rgb(1, *ak.shade(top, 0.2))
    ctx.set_source(g)
    ctx.fill()
    y0, y1 = COUNTER_TOP, COUNTER_FRONT - 6
    ctx.save()
    ctx.rectangle(0, y0, W, y1 - y0)
    ctx.clip()
    if name in ("saloon", "sportsbar", "pagoda", "boardwalk"):  # boards with grain
        rnd = np.random.RandomState(5)
        step = {"saloon": 14, "sportsbar": 18, "pagoda": 22, "boardwalk": 16}[name]
        for k, y in enumerate(range(y0 + step, y1, step)):
            ctx.rectangle(0, y, W, 1.5)
            ctx.set_source_rgba(*ak.shade(top, -0.35), 0.55)
            ctx.fill()
            for x in range((k * 173) % 330, W, 330):
                ctx.rectangle(x, y - step, 1.5, step)
                ctx.set_source_rgba(*ak.shade(top, -0.35), 0.45)
                ctx.fill()
        ctx.set_line_width(1)
        for y in range(y0 + 5, y1, 6):
            ctx.move_to(0, y)
            for x in range(0, W + 60, 60):
                ctx.line_to(x, y + rnd.uniform(-1.2, 1.2))
            ctx.set_source_rgba(*ak.shade(top, -0.25), 0.18)
            ctx.stroke()
        if name == "sportsbar":  # coaster rings
            for x, y in ((445, 372), (470, 410), (150, 420)):
                bc.ellipse(ctx, x, y, 11, 5)
                ctx.set_source_rgba(*ak.shade(top, -0.35), 0.35)
                ctx.set_line_width(1.5)
                ctx.stroke()
        if name == "pagoda":
            for x0 in range(-200, W, 300):
                bc.poly(ctx, [(x0, y1), (x0 + 60, y0), (x0 + 80, y0), (x0 + 20, y1)])
            ctx.set_source_rgba(1, 1, 1, 0.10)
            ctx.fill()
    elif name == "diner":  # laminate with little boomerangs
        for x0 in range(-200, W, 260):
            bc.poly(ctx, [(x0, y1), (x0 + 60, y0), (x0 + 90, y0), (x0 + 30, y1)])
        ctx.set_source_rgba(1, 1, 1, 0.22)
        ctx.fill()
        rnd = np.random.RandomState(8)
        for _ in range(70):
            x, y = rnd.uniform(0, W), rnd.uniform(y0 + 6, y1 - 6)
            a = rnd.uniform(0, math.pi)
            ctx.save()
            ctx.translate(x, y)
            ctx.rotate(a)
            ctx.move_to(-6, 2)
            ctx.line_to(0, -2)
            ctx.line_to(6, 2)
            ctx.restore()
            ctx.set_source_rgba(*(hx(t["a1"]) if rnd.rand() < 0.5 else hx(t["a2"])), 0.35)
            ctx.set_line_width(1.6)
            ctx.stroke()
    elif name == "deli":  # marble veins
        rnd = np.random.RandomState(12)
        for _ in range(14):
            x, y = rnd.uniform(-50, W), rnd.uniform(y0, y1)
            ctx.move_to(x, y)
            for _k in range(6):
                x += rnd.uniform(15, 40)
                y += rnd.uniform(-10, 10)
                ctx.line_to(x, y)
            ctx.set_source_rgba(*ak.shade(top, -0.35), rnd.uniform(0.25, 0.5))
            ctx.set_line_width(rnd.uniform(0.8, 1.8))
            ctx.stroke()
        for x0 in range(-200, W, 260):
            bc.poly(ctx, [(x0, y1), (x0 + 60, y0), (x0 + 90, y0), (x0 + 30, y1)])
        ctx.set_source_rgba(1, 1, 1, 0.18)
        ctx.fill()
    elif name == "circus":  # cream with red diamonds
        for x in range(0, W + 60, 60):
            bc.poly(ctx, [(x, y0 + 20), (x + 14, y0 + 57), (x, y0 + 94), (x - 14, y0 + 57)])
        ctx.set_source_rgba(*hx(t["a1"]), 0.18)
        ctx.fill()
    elif name == "beachhut":  # bamboo slats
        for y in range(y0 + 10, y1, 11):
            ctx.rectangle(0, y, W, 1.5)
        ctx.set_source_rgba(*ak.shade(top, -0.35), 0.5)
        ctx.fill()
        for k, y in enumerate(range(y0, y1, 11)):
            for x in range((k * 53) % 110, W, 110):
                ctx.rectangle(x, y + 2, 2.5, 7)
        ctx.set_source_rgba(*ak.shade(top, -0.35), 0.4)
        ctx.fill()
    ctx.restore()
    ctx.rectangle(0, COUNTER_TOP, W, 3)
    ctx.set_source_rgba(*bc.OUT, 0.35)
    ctx.fill()
    # the counter's front edge
    ctx.rectangle(-3, COUNTER_FRONT - 6, W + 6, 16)
    edge = {"diner": bc.STEEL, "deli": bc.STEEL, "saloon": hx("#d9a53a"), "pagoda": hx(t["a2"])}
    bc.paint(ctx, edge.get(name, ak.shade(top, 0.1)), lw=3)


def _front(ctx, name, t, m):
    """The counter's front panel, its kick plate and the floor strip."""
    front = hx(t["front"])
    y0 = COUNTER_FRONT + 10
    ctx.rectangle(0, y0, W, FLOOR_TOP - y0)
    g = cairo.LinearGradient(0, y0, 0, FLOOR_TOP)
    g.add_color_stop_rgb(0, *ak.shade(front, -0.25))
    g.add_color_stop_rgb(0.15, *front)
    g.add_color_stop_rgb(1, *ak.shade(front, -0.15))
    ctx.set_source(g)
    ctx.fill()
    lite = ak.mix(front, (1, 1, 1), 0.12)
    dark = ak.shade(front, -0.12)
    ctx.save()
    ctx.rectangle(0, y0, W, FLOOR_TOP - y0)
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
        for yy in (y0 + 66, y0 + 70):
            ctx.rectangle(0, yy, W, 2)
        ctx.set_source_rgb(*bc.STEEL)
        ctx.fill()
    elif name in ("boardwalk", "beachhut", "saloon"):
        step = 16 if name != "beachhut" else 12
        ctx.set_source_rgb(*dark)
        for xx in range(0, W, step):
            ctx.rectangle(xx, y0, 2, FLOOR_TOP - y0)
        ctx.fill()
        if name == "saloon":
            for xx in range(0, W, 160):
                ctx.rectangle(xx + 20, y0 + 20, 120, 90)
                ctx.set_source_rgba(*bc.OUT, 0.18)
                ctx.set_line_width(3)
                ctx.stroke()
            ctx.rectangle(0, y0 + 12, W, 3)  # brass foot rail
            ctx.set_source_rgb(*hx("#d9a53a"))
            ctx.fill()
        if name == "boardwalk":
            ctx.rectangle(0, y0 + 10, W, 6)
            ctx.set_source_rgb(*ak.mix(hx(t["a2"]), front, 0.35))
            ctx.fill()
            for xx in range(40, W, 200):  # rope loops
                ctx.new_path()
                ctx.arc(xx + 50, y0 + 16, 50, 0.15 * math.pi, 0.85 * math.pi)
                ctx.set_source_rgb(*hx("#d9b98a"))
                ctx.set_line_width(4)
                ctx.stroke()
        if name == "beachhut":  # a grass skirt along the top
            rnd = np.random.RandomState(3)
            for x in range(-4, W, 6):
                ln = 30 + rnd.randint(0, 14)
                bc.poly(ctx, [(x, y0), (x + 8, y0), (x + 4 + rnd.uniform(-2, 2), y0 + ln)])
                ctx.set_source_rgb(*ak.shade(hx("#c9a05a"), rnd.uniform(-0.15, 0.1)))
                ctx.fill()
    elif name == "deli":
        for xx in range(0, W, 100):
            bc.rrect(ctx, xx + 8, y0 + 14, 84, 112, 6)
            ctx.set_source_rgb(*lite)
            ctx.fill()
        for xx in range(0, W, 16):  # a row of small white tiles at the foot
            ctx.rectangle(xx + 1, FLOOR_TOP - 10, 14, 8)
        ctx.set_source_rgb(*ak.mix(front, (1, 1, 1), 0.6))
        ctx.fill()
    elif name == "circus":
        for xx in range(0, W, 40):
            ctx.rectangle(xx, y0, 20, FLOOR_TOP - y0)
        ctx.set_source_rgb(*ak.mix(front, hx("#fbf1dc"), 0.18))
        ctx.fill()
        for xx in range(0, W, 40):
            bc.ellipse(ctx, xx + 20, y0 + 4, 7, 7)
        ctx.set_source_rgb(*ak.mix(hx(t["a2"]), front, 0.2))
        ctx.fill()
    elif name == "sportsbar":
        # a playing field: mown stripes and white lines under a fan's scarf
        # of the team colours along the top
        for xx in range(0, W, 80):
            ctx.rectangle(xx, y0, 40, FLOOR_TOP - y0)
        ctx.set_source_rgb(*lite)
        ctx.fill()
        chalk = ak.mix(hx("#ffffff"), front, 0.25)
        top, bot = y0 + 26, FLOOR_TOP - 14
        mid = (top + bot) / 2
        ctx.set_source_rgb(*chalk)
        ctx.set_line_width(3)
        ctx.rectangle(-10, top, W + 20, bot - top)  # the touch lines
        ctx.move_to(W / 2, top)
        ctx.line_to(W / 2, bot)
        ctx.stroke()
        ctx.arc(W / 2, mid, 34, 0, 2 * math.pi)
        ctx.stroke()
        for side in (0, 1):  # the goal areas and their spots
            bx = 0 if side == 0 else W - 78
            ctx.rectangle(bx - 10 if side == 0 else bx, mid - 42, 88, 84)
            ctx.stroke()
            ctx.new_sub_path()
            ctx.arc(78 if side == 0 else W - 78, mid, 20, -math.pi / 2 if side == 0 else math.pi / 2,
                    math.pi / 2 if side == 0 else 3 * math.pi / 2)
            ctx.stroke()
            bc.ellipse(ctx, 52 if side == 0 else W - 52, mid, 2.5, 2.5)
            ctx.fill()
        bc.ellipse(ctx, W / 2, mid, 3, 3)
        ctx.fill()
        for k, xx in enumerate(range(0, W, 24)):  # the scarf
            ctx.rectangle(xx, y0 + 4, 24, 12)
            ctx.set_source_rgb(*(hx(t["a2"]) if k % 2 == 0 else ak.CREAM))
            ctx.fill()
        for yy in (y0 + 4, y0 + 16):
            bc.line(ctx, 0, yy, W, yy, bc.OUT, 1.5, alpha=0.5)
    elif name == "pagoda":
        ctx.set_source_rgb(*ak.mix(hx(t["a2"]), front, 0.45))
        ctx.set_line_width(3)
        for xx in range(0, W, 40):
            ctx.rectangle(xx + 6, y0 + 14, 28, 28)
        ctx.stroke()
        ctx.rectangle(0, y0 + 4, W, 4)
        ctx.fill()
    ctx.restore()
    # kick plate and floor
    ctx.rectangle(-3, FLOOR_TOP - 6, W + 6, 7)
    bc.paint(ctx, ak.shade(front, -0.35) if name not in ("diner", "deli") else bc.STEEL_DARK, lw=2)
    _floor(ctx, name, m, FLOOR_TOP)


def _floor(ctx, name, m, y0):
    c1, c2 = hx(m["floor"][0]), hx(m["floor"][1])
    ctx.rectangle(0, y0, W, H - y0)
    ctx.set_source_rgb(*c1)
    ctx.fill()
    ctx.set_source_rgb(*c2)
    if name in ("diner", "deli"):  # checker tiles in perspective
        s = 9
        for k in range(0, W // 18 + 2):
            for j in range(2):
                x = k * 18 + (9 if j else 0)
                ctx.rectangle(x, y0 + j * s, 9, s)
        ctx.fill()
    elif name in ("boardwalk", "saloon", "sportsbar"):
        for x in range(0, W, 90 if name != "sportsbar" else 200):
            ctx.rectangle(x, y0, 2, H - y0)
        ctx.rectangle(0, y0 + 8, W, 1.5)
        ctx.fill()
        if name == "sportsbar":  # a white line on the turf
            ctx.rectangle(0, y0 + 10, W, 2)
            ctx.set_source_rgba(1, 1, 1, 0.7)
            ctx.fill()
    elif name in ("beachhut", "circus"):  # sand or sawdust
        rnd = np.random.RandomState(4)
        for _ in range(160):
            bc.ellipse(ctx, rnd.uniform(0, W), rnd.uniform(y0 + 2, H), 1.2, 0.8)
        ctx.fill()
    elif name == "pagoda":  # tatami mats
        for x in range(0, W, 120):
            ctx.rectangle(x, y0, 3, H - y0)
        ctx.fill()
        ctx.rectangle(0, y0 + 1, W, 3)
        ctx.set_source_rgb(*hx("#2f3a36"))
        ctx.fill()
    ctx.rectangle(0, y0, W, 3)
    ctx.set_source_rgba(0, 0, 0, 0.25)
    ctx.fill()


def structure(name):
    """Everything fixed of the room, without its sky (transparent in the
    window panes) and without the fittings."""
    t, m = THEMES[name], MATERIALS[name]
    surf, ctx = bc.canvas(W, H)
    _window_band(ctx, name, t, m)
    _shelf(ctx, name, t, m)
    _wall(ctx, name, t, SPLASH_TOP + 2, COUNTER_TOP)
    _counter(ctx, name, t)
    _front(ctx, name, t, m)
    return ak.to_rgba(surf)


# ---- fittings -------------------------------------------------------------
# Each draws on the wall between x 225 and 505 (y 205-325; left of x 275 only
# above y 250, where the lunch and dinner sauce bottles stand) and on the
# counter at x 400-480.

COUNTER_BASE = 420


def _fit_diner(ctx, t, m, lamps):
    a1, a2 = hx(t["a1"]), hx(t["a2"])
    rp.clock(ctx, 256, 252, 24, a1, ak.CREAM, 8, 5)
    rp.menu_board(ctx, 292, 214, 134, 100, bc.STEEL, ak.CREAM, a2,
                  [rp.icon_egg, rp.icon_burger, rp.icon_pie], rows=3, title="MENU")
    rp.neon_sign(ctx, "EAT", 468, 246, 22, hx("#ff5a7a"), hx("#2c3e66"), lamps)
    rp.cake_dome(ctx, 440, COUNTER_BASE, bc.STEEL, hx("#f28fb0"))


def _fit_boardwalk(ctx, t, m, lamps):
    a1 = hx(t["a1"])
    rp.lifebuoy(ctx, 256, 258, 26, ak.KETCHUP, hx("#ffffff"))
    rp.fishing_net(ctx, 296, 214, 500, 246, hx("#b8906a"), hx("#e0a040"))
    rp.catch_plaque(ctx, 304, 268, 116, 50, hx(m["wood"]), hx("#5f9cc4"), hx("#e6eef0"), hx("#f2b632"))
    rp.oil_lamp(ctx, 462, 290, hx("#d9a53a"), lamps)
    rp.jar(ctx, 440, COUNTER_BASE, 30, 36, hx("#dff0f6"), hx("#f28fb0"), a1)


def _fit_saloon(ctx, t, m, lamps):
    rp.wanted_poster(ctx, 232, 220, 52, 66, hx("#f1dfb2"), hx("#5a3a22"))
    rp.mirror(ctx, 300, 208, 96, 112, hx("#8a5632"), hx("#c9dbe0"))
    rp.horseshoe(ctx, 450, 226, 16, hx("#9aa4ad"))
    rp.wall_shelf(ctx, 414, 300, 90, hx("#8a5632"))
    for k, (c, lab) in enumerate((("#6b3b24", "#f3dfb5"), ("#4a7a3a", "#f2b632"), ("#8a4b2a", "#fbf1dc"))):
        rp.bottle(ctx, 430 + k * 28, 300, 38 - (k % 2) * 6, hx(c), hx(lab))
    rp.oil_lamp(ctx, 486, 262, hx("#d9a53a"), lamps)
    rp.jar(ctx, 440, COUNTER_BASE, 30, 38, hx("#e8f0e0"), hx("#9ab84a"), hx("#8a5632"))


def _fit_deli(ctx, t, m, lamps):
    low = lambda c: c
    rp.salamis(ctx, 268, 210, 220, low)
    rp.chalk_board(ctx, 340, 214, 122, 96, hx(m["wood"]), title="TODAY")
    rp.wall_shelf(ctx, 228, 300, 100, hx(m["wood"]))
    for k, (c, lid) in enumerate((("#9ab84a", "#c9503c"), ("#e0a040", "#2f7a52"), ("#c9503c", "#f2b632"))):
        rp.jar(ctx, 246 + k * 32, 300, 24, 28 + (k % 2) * 6, hx("#e8f0e0"), hx(c), hx(lid))
    rp.cheese_wheel(ctx, 486, 300, 18, low)
    rp.sconce(ctx, 486, 256, bc.STEEL, hx(t["a1"]), lamps, glow_r=80)
    rp.pendant(ctx, 607, 8, 44, hx(t["a1"]), lamps)  # in the window, right of the drinks
    rp.bread_basket(ctx, 440, COUNTER_BASE)


def _fit_circus(ctx, t, m, lamps):
    a1, a2 = hx(t["a1"]), hx(t["a2"])
    rp.string_lights(ctx, 226, 212, 504, 212, 18, [a2, hx("#ffffff"), a1, hx("#3aa6a0")], lamps, step=26)
    rp.hoop(ctx, 262, 280, 26, a1, ak.CREAM)

    def poster(c, x, y, w, h):
        ctx.rectangle(x, y, w, h)
        ctx.set_source_rgb(*hx("#2c3e66"))
        ctx.fill()
        for k in range(9):
            a = k * 2 * math.pi / 9
            bc.poly(ctx, [(x + w / 2, y + h * 0.55), (x + w / 2 + 90 * math.cos(a), y + h * 0.55 + 90 * math.sin(a)),
                          (x + w / 2 + 90 * math.cos(a + 0.33), y + h * 0.55 + 90 * math.sin(a + 0.33))])
            c.set_source_rgba(*a2, 0.35)
            c.fill()
        rp.star(c, x + w / 2, y + h * 0.55, 22, a2)
        bc.text_path(c, "BIG TOP", x + w / 2, y + 18, 13, bold=True)
        c.set_source_rgb(*ak.CREAM)
        c.fill()
    rp.framed_picture(ctx, 306, 232, 112, 86, a2, poster)
    rp.wall_shelf(ctx, 432, 304, 70, hx(m["wood"]))  # the drum stands on a shelf
    rp.drum(ctx, 466, 280, 54, 40, a1, a2)
    rp.popcorn_box(ctx, 440, COUNTER_BASE)


def _fit_sportsbar(ctx, t, m, lamps):
    a2 = hx(t["a2"])
    rp.pennant(ctx, 234, 222, 60, ak.KETCHUP, ak.CREAM)
    rp.pennant(ctx, 240, 262, 50, hx("#3a6fc8"), a2)
    rp.scoreboard(ctx, 306, 212, 130, 64, hx(m["frame"]), lamps)
    rp.wall_shelf(ctx, 318, 312, 104, hx(m["wood"]))
    cup = hx("#e8b83a")  # a trophy cup
    ctx.new_path()
    ctx.move_to(356, 282)
    ctx.curve_to(356, 300, 384, 300, 384, 282)
    ctx.close_path()
    bc.paint(ctx, cup, lw=2)
    ctx.rectangle(366, 298, 8, 8)
    bc.paint(ctx, cup, lw=1.5)
    ctx.rectangle(360, 305, 20, 7)
    bc.paint(ctx, hx("#6a4a30"), lw=1.5)
    bc.ellipse(ctx, 404, 302, 10, 10)  # a ball beside it
    bc.paint(ctx, hx("#ffffff"), lw=2)
    bc.line(ctx, 396, 302, 412, 302, ak.KETCHUP, 1.2)
    rp.dartboard(ctx, 474, 262, 22)
    rp.pendant(ctx, 607, 8, 44, hx(m["frame"]), lamps)  # in the window, right of the drinks
    rp.snack_bowl(ctx, 440, COUNTER_BASE, hx("#c9503c"), hx("#e8b062"))


def _fit_beachhut(ctx, t, m, lamps):
    a1, a2 = hx(t["a1"]), hx(t["a2"])
    rp.surfboard(ctx, 254, 266, 104, -0.28, a2, ak.CREAM)
    rp.string_lights(ctx, 292, 212, 504, 216, 16, [hx("#f07a4a"), hx("#f2b632"), hx("#3aa6a0"), hx("#f28fb0")],
                     lamps, step=30, r=6)
    rp.wall_shelf(ctx, 300, 300, 120, hx(m["wood"]))
    rp.pineapple(ctx, 326, 300, 0.9)
    rp.coconut_cup(ctx, 366, 300)
    rp.shell(ctx, 402, 282, 0.6, hx("#f7b39a"))
    rp.tiki_mask(ctx, 472, 276, hx("#a8794a"), a1)
    rp.coconut_cup(ctx, 440, COUNTER_BASE)


def _fit_pagoda(ctx, t, m, lamps):
    a1, a2 = hx(t["a1"]), hx(t["a2"])
    rp.moon_window(ctx, 364, 264, 46, hx(m["wood"]), hx("#f3e4c8") if not lamps.lit else hx("#3a3a66"),
                   hx("#6cb33f"))
    rp.paper_lantern(ctx, 262, 244, a1, a2, lamps, r=18, hang_from=SPLASH_TOP + 2)
    rp.paper_lantern(ctx, 470, 244, a1, a2, lamps, r=18, hang_from=SPLASH_TOP + 2)
    rp.fan(ctx, 268, 318, 30, hx("#f3e4c8"), a1)
    rp.teapot(ctx, 432, COUNTER_BASE, hx("#3a8a7a"), a2)


FITTINGS = {
    "diner": _fit_diner, "boardwalk": _fit_boardwalk, "saloon": _fit_saloon, "deli": _fit_deli,
    "circus": _fit_circus, "sportsbar": _fit_sportsbar, "beachhut": _fit_beachhut, "pagoda": _fit_pagoda,
}


def fittings(name, lit):
    """The fittings layer (alpha) and the glows of its lamps."""
    t, m = THEMES[name], MATERIALS[name]
    lamps = rp.Lamps(lit)
    surf, ctx = bc.canvas(W, H)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    FITTINGS[name](ctx, t, m, lamps)
    out = ak.to_rgba(surf)
    # the back wall keeps low contrast: the fittings lean towards its colour
    wall = np.array(hx(t["wall"]), np.float32) * 255
    out[:, :, :3] = np.rint(out[:, :, :3] * 0.82 + wall * 0.18).astype(np.uint8)
    return out, lamps.glows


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


def _belt_layer():
    surf, ctx = bc.canvas(W, H)
    _belt(ctx)
    return ak.to_rgba(surf)


def _over(img, layer):
    a = layer[:, :, 3:4].astype(np.float32) / 255
    return img * (1 - a) + layer[:, :, :3].astype(np.float32) / 255 * a


def _shifted(a, dx, dy):
    out = np.zeros_like(a)
    h, w = a.shape
    out[max(0, dy):h + min(0, dy), max(0, dx):w + min(0, dx)] = \
        a[max(0, -dy):h - max(0, dy), max(0, -dx):w - max(0, dx)]
    return out


def _beams(name, time):
    """The light through the windows: slanted shafts from the sill down
    across the wall and counter, fading as they go."""
    colour, strength, slant = LIGHT[time]["beams"]
    surf, ctx = bc.canvas(W, H)
    depth = 150 if time == "l" else 340
    if name in SEASIDE:
        panes = [(12, 168), (192, 348), (372, 528), (556, 784)]
    elif name == "deli":
        panes = [(10, 190), (210, 390), (410, 590), (610, 790)]
    elif name == "sportsbar":
        panes = [(10, 150), (170, 310), (330, 470), (490, 630), (650, 790)]
    else:
        panes = [(x + 20, x + 130) for x in range(-40, W, 160)]
    for x0, x1 in panes:
        dx = slant * depth / 100
        g = cairo.LinearGradient(0, SHELF_TOP, 0, SHELF_TOP + depth)
        g.add_color_stop_rgba(0, *hx(colour), strength)
        g.add_color_stop_rgba(1, *hx(colour), 0)
        bc.poly(ctx, [(x0, SHELF_TOP), (x1, SHELF_TOP), (x1 + dx, SHELF_TOP + depth), (x0 + dx, SHELF_TOP + depth)])
        ctx.set_source(g)
        ctx.fill()
    out = ak.to_rgba(surf)
    out[:, :, 3] = np.rint(bc.blur_alpha(out[:, :, 3], 6)).astype(np.uint8)
    return out


def _glows(glows):
    out = np.zeros((H, W, 3), np.float32)
    for x, y, r, rgb, strength in glows:
        x0, x1 = max(0, int(x - 2.5 * r)), min(W, int(x + 2.5 * r) + 1)
        y0, y1 = max(0, int(y - 2.5 * r)), min(H, int(y + 2.5 * r) + 1)
        yy, xx = np.mgrid[y0:y1, x0:x1].astype(np.float32)
        d = np.sqrt((xx - x) ** 2 + (yy - y) ** 2) / r
        f = (np.clip(1 - d, 0, 1) ** 2 * 1.4 + np.clip(1 - d / 2.5, 0, 1) * 0.12) * strength
        out[y0:y1, x0:x1] += f[:, :, None] * np.array(rgb, np.float32)[None, None, :]
    return out


def _room_light(rgb, time, solid):
    """The room's own light on colours (floats 0..1, H x W x 3) where `solid`
    (0..1) covers them: the time of day's ambient colour and the soft morning
    haze. Every picture of the room's fittings takes it, so that a piece drawn
    over the room (the seaside window strip) is lit as the room around it."""
    amb = np.array(LIGHT[time]["ambient"], np.float32)
    rgb = rgb * (1 - solid[:, :, None]) + rgb * amb * solid[:, :, None]
    if time == "b":  # a soft morning haze
        rgb = rgb * 0.93 + np.array([1.0, 0.94, 0.85], np.float32) * 0.07 * solid[:, :, None]
    return rgb


def room(name, time, parts=None):
    """One room picture: the sky, the room, the shadows its fittings and the
    belt cast for this time of day, the light through the windows, and the
    lamps (lit in the evening)."""
    struct, belt = parts if parts is not None else (structure(name), _belt_layer())
    light = LIGHT[time]
    props, glows = fittings(name, time == "d")
    surf, ctx = bc.canvas(W, H)
    draw_sky(ctx, name, time)
    img = ak.to_rgba(surf)[:, :, :3].astype(np.float32) / 255
    img = _over(img, struct)
    # cast shadows on the room below the sill
    dx, dy, blur, strength = light["shadow"]
    casters = np.maximum(props[:, :, 3], belt[:, :, 3]).astype(np.float32)
    shade = bc.blur_alpha(_shifted(casters, dx, dy), blur) / 255 * strength
    shade[:SHELF_TOP] = 0
    shade *= struct[:, :, 3] / 255
    tint = np.array([0.35, 0.24, 0.30], np.float32)
    img = img * (1 - shade[:, :, None] * (1 - tint))
    img = _over(img, props)
    img = _over(img, belt)
    # the room's own light; the sky through the windows keeps its colours
    solid = np.maximum(np.maximum(struct[:, :, 3], props[:, :, 3]), belt[:, :, 3]).astype(np.float32) / 255
    img = _room_light(img, time, solid)
    beams = _beams(name, time).astype(np.float32) / 255
    b = beams[:, :, :3] * beams[:, :, 3:4] * solid[:, :, None]
    img = 1 - (1 - img) * (1 - b)
    if glows:
        img = img + _glows(glows) * solid[:, :, None]
    out = np.empty((H, W, 4), np.uint8)
    out[:, :, :3] = np.rint(np.clip(img, 0, 1) * 255)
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
        # a lilac underside: the same clouds pass over morning, noon and dusk skies
        ctx.set_source_rgb(*ak.mix(ak.shade(ak.hex_rgb(tint), -0.12), ak.hex_rgb("#c9c2e0"), 0.45))
        ctx.fill()
        for dx, dy, r in puffs:
            bc.ellipse(ctx, cx + dx * s - 2, cy + dy * s - 3, r * s * 0.92, r * s * 0.8)
        ctx.set_source_rgb(*ak.hex_rgb(tint))
        ctx.fill()
    return ak.to_rgba(surf)


def window_strip(time, w=260, h=120):
    """The seaside window frame at the top right: a wooden frame with a clear
    pane at the left through which boats pass, and right of it a boarded wall
    with a steel rail along its top. The soft-serve heads of the lunch kitchen
    hang from that rail (screen x 638-789, y 32-78), so they are seen in front
    of a solid wall, never against the sea. The strip is drawn over the room
    of the level's time of day and takes that room's light."""
    surf, ctx = bc.canvas(w, h)
    frame = ak.hex_rgb("#8a5a36")
    pane_r = PANE_RIGHT
    # the boarded wall right of the pane: vertical planks in a warm driftwood tone
    board = ak.hex_rgb("#c9a06a")
    ctx.rectangle(pane_r, 10, w - pane_r, h - 30)
    bc.flat(ctx, board)
    for k, x in enumerate(range(pane_r, w, 24)):
        ctx.rectangle(x, 10, 24, h - 30)
        ctx.set_source_rgb(*ak.shade(board, (-0.06, 0.03, -0.02)[k % 3]))
        ctx.fill()
        bc.line(ctx, x, 10, x, h - 20, lw=1.5, alpha=0.55)
        for y in (20, h - 32):  # nail heads
            bc.ellipse(ctx, x + 12, y, 1.6, 1.6)
            ctx.set_source_rgba(*bc.OUT, 0.6)
            ctx.fill()
    # a soft shade under the rail and along the pane's frame
    g = cairo.LinearGradient(0, RAIL_Y + 10, 0, RAIL_Y + 30)
    g.add_color_stop_rgba(0, *bc.OUT, 0.28)
    g.add_color_stop_rgba(1, *bc.OUT, 0)
    ctx.rectangle(pane_r, RAIL_Y + 10, w - pane_r, 20)
    ctx.set_source(g)
    ctx.fill()
    # the frame, its pane and the mullion
    ctx.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)
    ctx.rectangle(0, 0, w, h)
    bc.rrect(ctx, 16, 12, pane_r - 16, h - 36, 8)
    ctx.rectangle(pane_r + 8, 12, w - 16 - pane_r - 8, h - 36)
    bc.paint(ctx, frame, lw=3)
    ctx.set_fill_rule(cairo.FILL_RULE_WINDING)
    ctx.rectangle(pane_r, 12, 8, h - 36)
    bc.paint(ctx, ak.shade(frame, -0.1), lw=2)
    # the rail the soft-serve heads hang from, on brackets bolted to the boards
    for x in (pane_r + 16, (pane_r + w) / 2, w - 22):
        bc.rrect(ctx, x - 5, RAIL_Y - 8, 10, 22, 3)
        bc.paint(ctx, bc.STEEL_DARK, lw=2)
        bc.ellipse(ctx, x, RAIL_Y + 9, 1.8, 1.8)
        ctx.set_source_rgb(*bc.OUT)
        ctx.fill()
    ctx.rectangle(pane_r + 4, RAIL_Y, w - pane_r - 4, 8)
    bc.paint(ctx, bc.STEEL, lw=2.5, light=0.5)
    ctx.rectangle(pane_r + 6, RAIL_Y + 1.5, w - pane_r - 10, 1.5)
    ctx.set_source_rgba(1, 1, 1, 0.6)
    ctx.fill()
    # the sill
    ctx.rectangle(6, h - 22, w - 12, 12)
    bc.paint(ctx, ak.shade(frame, 0.2), lw=2.5)
    # a plant on the sill
    bc.rrect(ctx, 24, h - 40, 20, 20, 4)
    bc.paint(ctx, ak.hex_rgb("#d0703c"), lw=2)
    for a in (-0.6, 0, 0.6):
        bc.ellipse(ctx, 34 + 10 * math.sin(a), h - 46 - 6 * math.cos(a), 5, 9)
        bc.paint(ctx, ak.LETTUCE, lw=1.5)
    out = ak.to_rgba(surf)
    rgb = _room_light(out[:, :, :3].astype(np.float32) / 255, time, np.ones((h, w), np.float32))
    out[:, :, :3] = np.rint(np.clip(rgb, 0, 1) * 255)
    return out


def boat(time, w=120, h=60):
    """A sailing boat out on the sea, in the daylight of the time of day
    (dimmed to the dusk's blue at evening)."""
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
    out = ak.to_rgba(surf)
    rgb = out[:, :, :3].astype(np.float32) * np.array(LIGHT[time]["outside"], np.float32)
    out[:, :, :3] = np.rint(np.clip(rgb, 0, 255))
    return out


def draw_all():
    """{relative path: rgba} of every room and sky picture."""
    out = {}
    belt = _belt_layer()
    for name in RESTAURANTS:
        parts = (structure(name), belt)
        for t in TIMES:
            out[f"images/diners/{name}_{t}.png"] = room(name, t, parts)
    out["images/diners/clouds1.png"] = clouds(400, 80, 11)
    out["images/diners/clouds2.png"] = clouds(300, 70, 23, "#f4f7fb")
    for t in TIMES:  # the level names the strip and the boat of its room's time of day
        out[f"images/diners/window_{t}.png"] = window_strip(t)
        out[f"images/diners/boat_{t}.png"] = boat(t)
    return out
